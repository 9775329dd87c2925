#pragma once

#include "instruments/PanelSpecs.h"
#include "instruments/keys/Keybed.h"
#include "instruments/keys/Preamp.h"
#include "instruments/keys/TremoloAmp.h"

namespace corvan
{
struct StageKeyboardParams : ControlSet
{
    /** What 1 stands for on the two tone controls. */
    static constexpr float toneRangeDb = 12.0f;

    static juce::StringArray modelNames()
    {
        return { "RHODES", "WURLI", "TACK PIANO", "FM PIANO", "TONEWHEEL", "TRANSISTOR" };
    }

    Control masterVol { *this, panel::knob ("masterVol", "VOL", "VOLUME", 1, { 0, 2 }) };

    /** A stored value that names no model silences the keyboard. */
    Control model { *this, panel::choice ("model", {}, "MODEL SELECT", 0, modelNames()) };

    Control drive { *this, panel::knob ("drive", "DRIVE", "DRIVE", 0) };
    Control bass { *this, panel::knob ("bass", "BASS", "BASS EQ", 0, { -1, 1 }, "dB") };
    Control treble { *this, panel::knob ("treble", "TREBLE", "TREB EQ", 0, { -1, 1 }, "dB") };
    Control tremRate { *this, panel::knob ("tremRate", "TREMRATE", "TREM RATE", 4, { 0.1f, 15 }, "Hz") };
    Control tremDepth { *this, panel::knob ("tremDepth", "TREMDEPTH", "TREM DEPTH", 0) };
};

/** Four pianos and two organs through one preamplifier. Held notes keep their model when another is chosen. */
class StageKeyboardEngine final : public Instrument
{
public:
    ControlSet& getControls() noexcept override { return params; }

    void prepare (double sampleRate, int maxBlockSize) override;
    void render (const InstrumentBlock&) noexcept override;
    void allNotesOff() noexcept override { keybed.silence(); }

    StageKeyboardParams params;

private:
    Keybed keybed;
    Preamp preamp;
    TremoloAmp amp;
};
} // namespace corvan
