/*
 * Two electric pianos on a common base, which holds the keybed and the amp and prepares both. Each
 * engine owns its control set, which its render reads anew for every block, and names the sound
 * pack that goes with it. prepare has to come before render, since the keybed and the amp get
 * their sample rate there.
 */
#pragma once

#include "instruments/PanelSpecs.h"
#include "instruments/keys/Keybed.h"
#include "instruments/keys/SoundPack.h"
#include "instruments/keys/TremoloAmp.h"

namespace corvan
{
struct ReedPianoParams : ControlSet
{
    static ControlSpec velocitySpec();

    Control volume { *this, panel::knob ("brindleVol", "VOL", "VOLUME", 1, { 0, 2 }) };
    Control vibRate { *this, panel::knob ("brindleVibRate", "VIBRATE", "VIBRATO SPEED", 5.5f, { 0.1f, 12 }, "Hz") };
    Control vibDepth { *this, panel::knob ("brindleVibDepth", "VIBAMT", "VIBRATO AMOUNT", 0, { 0, 1 }, "%") };
    Control spread { *this, panel::knob ("brindleSpread", "SPREAD", "STEREO SPREAD", 0.35f, { 0, 1 }, "%") };
    Control velocity { *this, velocitySpec() };
    Control variation { *this, panel::knob ("brindleVar", "VARIATION", "VARIATION", 0.5f, { 0, 1 }, "%") };
    Control latch { *this, panel::toggle ("brindleLatch", "SUSTAIN", false) };
};

struct TinePianoParams : ControlSet
{
    Control volume { *this, panel::knob ("tessitVol", "VOL", "VOLUME", 1, { 0, 2 }) };
    Control tremRate { *this, panel::knob ("tessitTremRate", "TREMRATE", "TREMOLO SPEED", 5.5f, { 0.1f, 12 }, "Hz") };
    Control tremDepth { *this, panel::knob ("tessitTremDepth", "TREMDEPTH", "TREMOLO DEPTH", 0, { 0, 1 }, "%") };
    // Read for two purposes in render: the keybed places the notes by it, and the amp gets it
    // along with the tremolo.
    Control spread { *this, panel::knob ("tessitSpread", "SPREAD", "STEREO SPREAD", 0.35f, { 0, 1 }, "%") };
    Control velocity { *this, panel::knob ("tessitVel", "VELSENS", "VELOCITY", 0.5f, { 0, 1 }, "%") };
    Control variation { *this, panel::knob ("tessitVar", "VARIATION", "VARIATION", 0.5f, { 0, 1 }, "%") };
    // Doubled in render: 0 silences the knocks, 0.5 gives them a level of 1, and 1 gives 2.
    Control mechanics { *this, panel::knob ("tessitMech", "MECHANICS", "MECHANICS", 0.5f, { 0, 1 }, "%") };
    Control latch { *this, panel::toggle ("tessitLatch", "SUSTAIN", false) };
};

/** What the reed and the tine piano have in common. */
class ElectricPiano : public Instrument
{
public:
    virtual const SoundPack& getPack() const noexcept = 0;

    void prepare (double sampleRate, int maxBlockSize) override;
    void allNotesOff() noexcept override { keybed.silence(); }

protected:
    Keybed keybed;
    TremoloAmp amp;
};

/** Its vibrato is mostly a pulsing of the level, as on the real instrument, with a trace of pitch. */
class ReedPianoEngine final : public ElectricPiano
{
public:
    ControlSet& getControls() noexcept override { return params; }
    const SoundPack& getPack() const noexcept override { return *pack; }
    void render (const InstrumentBlock&) noexcept override;

    ReedPianoParams params;

private:
    // The pack is one object shared by all its holders in the process, made with the first pointer
    // and deleted with the last, so a reference from getPack must not outlive them.
    juce::SharedResourcePointer<QXSamplerPack> pack;
};

/** Its tremolo swings from side to side as far as the stereo spread is turned up. */
class TinePianoEngine final : public ElectricPiano
{
public:
    ControlSet& getControls() noexcept override { return params; }
    const SoundPack& getPack() const noexcept override { return *pack; }
    void render (const InstrumentBlock&) noexcept override;

    TinePianoParams params;

private:
    juce::SharedResourcePointer<QXRhodesPack> pack;
};
} // namespace corvan
