/*
 * Declares the controls of all built-in effects in one ControlSet, of which each Effect holds an
 * instance as its settings. Each control is constructed with the set and a spec from the panel
 * helpers, which gives its attribute, caption, initial value and range. Captions such as MIX and
 * PAN recur, so the attribute is what tells the controls apart. The equalizer's controls come from
 * band(), which numbers their attributes.
 */
#pragma once

#include "instruments/PanelSpecs.h"

namespace corvan
{
/** The controls of all built-in effects. A reel stores every one of them with each insert, whatever its type. */
struct EffectSettings : ControlSet
{
    // The controls of one band. They are constructed in place inside eqBands, without a copy or a
    // move on the way out of band().
    struct EqBand
    {
        Control eqFreq, eqGain, eqQ;
    };

    // The initial value of a choice is a position in its names, so 1 means Plate.
    Control revType { *this, panel::choice ("revType", {}, "TYPE", 1, { "Spring", "Plate", "Hall", "Dream" }) };
    Control revDecay { *this, panel::knob ("revDecay", {}, "DECAY", 0.5f) };
    Control revDamp { *this, panel::knob ("revDamp", {}, "DAMPING", 0.5f) };
    Control revMix { *this, panel::knob ("revMix", {}, "MIX", 0.5f) };
    Control revPan { *this, panel::knob ("revPan", {}, "PAN", 0, { -1, 1 }) };

    Control echoTime { *this, panel::knob ("echoTime", {}, "TIME", 300, { 50, 1000 }, "ms") };
    // The range goes past 1, so code that reads this can't assume a factor below unity.
    Control echoFb { *this, panel::knob ("echoFb", {}, "FEEDBACK", 0.4f, { 0, 1.2f }) };
    Control echoAge { *this, panel::choice ("echoAge", {}, "TAPE", 1, { "Clean", "Worn", "Old" }) };
    Control echoMix { *this, panel::knob ("echoMix", {}, "MIX", 0.5f) };
    Control echoPan { *this, panel::knob ("echoPan", {}, "PAN", 0, { -1, 1 }) };
    Control echoSync { *this, panel::toggle ("echoSync", "SYNC", false) };
    Control echoDrive { *this, panel::knob ("echoDrive", {}, "INPUT", -6, { -24, 24 }, "dB") };

    Control laGain { *this, panel::knob ("laGain", {}, "GAIN", 50, { 0, 100 }) };
    Control laReduction { *this, panel::knob ("laReduction", {}, "PEAK REDUCTION", 0, { 0, 100 }) };
    Control laMode { *this, panel::choice ("laMode", {}, "MODE", 0, { "Compress", "Limit" }) };

    Control fetInput { *this, panel::knob ("fetInput", {}, "INPUT", 0, { -24, 24 }, "dB") };
    Control fetOutput { *this, panel::knob ("fetOutput", {}, "OUTPUT", 0, { -24, 24 }, "dB") };
    // The skew gives short times more of the travel: halfway is 0.02 + 9.98 * 0.5^(1/0.3), about 1
    // ms.
    Control fetAttack { *this, panel::knob ("fetAttack", {}, "ATTACK", 0.8f, { 0.02f, 10, 0, 0.3f }, "ms") };
    Control fetRelease { *this, panel::knob ("fetRelease", {}, "RELEASE", 500, { 50, 1100 }, "ms") };
    Control fetRatio { *this, panel::choice ("fetRatio", {}, "RATIO", 0, { "4:1", "8:1", "12:1", "20:1" }) };

    // The skew puts unity gain at the halfway point: -100 + 124 * 0.5^(1/3.222) is about 0 dB.
    Control gainLevel { *this, panel::knob ("gainLevel", {}, "GAIN", 0, { -100, 24, 0, 3.222f }, "dB") };

    /** Only a record of which amplifier the insert is; the effect's type decides. */
    Control ampMode { *this, panel::choice ("ampMode", {}, "MODEL", 0, { "Harlow", "Penmar" }) };
    Control ampDrive { *this, panel::knob ("ampDrive", {}, "DRIVE", 0.35f) };
    Control ampBass { *this, panel::knob ("ampBass", {}, "BASS", 0.5f) };
    Control ampMid { *this, panel::knob ("ampMid", {}, "MIDDLE", 0.5f) };
    Control ampTreble { *this, panel::knob ("ampTreble", {}, "TREBLE", 0.6f) };
    Control ampReverb { *this, panel::knob ("ampReverb", {}, "REVERB", 0.25f) };
    Control ampMaster { *this, panel::knob ("ampMaster", {}, "MASTER", 0.7f) };
    Control ampBright { *this, panel::toggle ("ampBright", "BRIGHT", true) };
    Control ampCab { *this, panel::toggle ("ampCab", "CABINET", true) };
    Control ampModRate { *this, panel::knob ("ampModRate", {}, "SPEED", 0.4f) };
    Control ampModDepth { *this, panel::knob ("ampModDepth", {}, "DEPTH", 0) };
    Control ampBoost { *this, panel::toggle ("ampBoost", "BOOST", false) };

    // The value is a position in this list, from 0 for Phaser to 6 for Tremolo, so a name inserted
    // before the end renumbers those after it.
    Control mfxType { *this,
                      panel::choice ("mfxType", {}, "MODE", 0,
                                     { "Phaser", "Flanger", "Chorus", "ADT", "Distortion", "Vibrato", "Tremolo" }) };
    Control mfxP1 { *this, panel::knob ("mfxP1", {}, "AMOUNT", 0.5f) };
    Control mfxP2 { *this, panel::knob ("mfxP2", {}, "SPEED / MIX", 0.5f) };
    Control mfxSync { *this, panel::toggle ("mfxSync", "SYNC", false) };

    /** A low shelf, three peaks and a high shelf. */
    std::array<EqBand, 5> eqBands { band (0, 60, 0.7f), band (1, 250, 1), band (2, 1000, 1), band (3, 4000, 1),
                                    band (4, 12000, 0.7f) };

private:
    // Runs while eqBands is being initialized, which works because it needs only the ControlSet
    // base, complete by then. Each index must be used once, since it makes the attributes
    // distinct.
    EqBand band (int index, float hz, float q);
};
} // namespace corvan
