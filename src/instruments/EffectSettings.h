#pragma once

#include "support/Control.h"

namespace corvan
{
/** The controls of all built-in effects. A reel stores every one of them with each insert, whatever its type. */
struct EffectSettings : ControlSet
{
    static ControlSpec amount (const char* attribute, const char* caption, float initial);
    static ControlSpec measure (const juce::String& attribute, const char* caption, juce::NormalisableRange<float>,
                                const char* unit, float initial);
    static ControlSpec toggle (const char* attribute, const char* caption, bool initial);
    static ControlSpec choice (const char* attribute, const char* caption, const juce::StringArray&, int initial);

    struct EqBand
    {
        Control eqFreq, eqGain, eqQ;
    };

    Control revType { *this, choice ("revType", "TYPE", { "Spring", "Plate", "Hall", "Dream" }, 1) };
    Control revDecay { *this, amount ("revDecay", "DECAY", 0.5f) };
    Control revDamp { *this, amount ("revDamp", "DAMPING", 0.5f) };
    Control revMix { *this, amount ("revMix", "MIX", 0.5f) };
    Control revPan { *this, measure ("revPan", "PAN", { -1, 1 }, "", 0) };

    Control echoTime { *this, measure ("echoTime", "TIME", { 50, 1000 }, "ms", 300) };
    Control echoFb { *this, measure ("echoFb", "FEEDBACK", { 0, 1.2f }, "", 0.4f) };
    Control echoAge { *this, choice ("echoAge", "TAPE", { "Clean", "Worn", "Old" }, 1) };
    Control echoMix { *this, amount ("echoMix", "MIX", 0.5f) };
    Control echoPan { *this, measure ("echoPan", "PAN", { -1, 1 }, "", 0) };
    Control echoSync { *this, toggle ("echoSync", "SYNC", false) };
    Control echoDrive { *this, measure ("echoDrive", "INPUT", { -24, 24 }, "dB", -6) };

    Control laGain { *this, measure ("laGain", "GAIN", { 0, 100 }, "", 50) };
    Control laReduction { *this, measure ("laReduction", "PEAK REDUCTION", { 0, 100 }, "", 0) };
    Control laMode { *this, choice ("laMode", "MODE", { "Compress", "Limit" }, 0) };

    Control fetInput { *this, measure ("fetInput", "INPUT", { -24, 24 }, "dB", 0) };
    Control fetOutput { *this, measure ("fetOutput", "OUTPUT", { -24, 24 }, "dB", 0) };
    Control fetAttack { *this, measure ("fetAttack", "ATTACK", { 0.02f, 10, 0, 0.3f }, "ms", 0.8f) };
    Control fetRelease { *this, measure ("fetRelease", "RELEASE", { 50, 1100 }, "ms", 500) };
    Control fetRatio { *this, choice ("fetRatio", "RATIO", { "4:1", "8:1", "12:1", "20:1" }, 0) };

    Control gainLevel { *this, measure ("gainLevel", "GAIN", { -100, 24, 0, 3.222f }, "dB", 0) };

    /** Only a record of which amplifier the insert is; the effect's type decides. */
    Control ampMode { *this, choice ("ampMode", "MODEL", { "Harlow", "Penmar" }, 0) };
    Control ampDrive { *this, amount ("ampDrive", "DRIVE", 0.35f) };
    Control ampBass { *this, amount ("ampBass", "BASS", 0.5f) };
    Control ampMid { *this, amount ("ampMid", "MIDDLE", 0.5f) };
    Control ampTreble { *this, amount ("ampTreble", "TREBLE", 0.6f) };
    Control ampReverb { *this, amount ("ampReverb", "REVERB", 0.25f) };
    Control ampMaster { *this, amount ("ampMaster", "MASTER", 0.7f) };
    Control ampBright { *this, toggle ("ampBright", "BRIGHT", true) };
    Control ampCab { *this, toggle ("ampCab", "CABINET", true) };
    Control ampModRate { *this, amount ("ampModRate", "SPEED", 0.4f) };
    Control ampModDepth { *this, amount ("ampModDepth", "DEPTH", 0) };
    Control ampBoost { *this, toggle ("ampBoost", "BOOST", false) };

    Control mfxType { *this, choice ("mfxType", "MODE",
                                     { "Phaser", "Flanger", "Chorus", "ADT", "Distortion", "Vibrato", "Tremolo" }, 0) };
    Control mfxP1 { *this, amount ("mfxP1", "AMOUNT", 0.5f) };
    Control mfxP2 { *this, amount ("mfxP2", "SPEED / MIX", 0.5f) };
    Control mfxSync { *this, toggle ("mfxSync", "SYNC", false) };

    /** A low shelf, three peaks and a high shelf. */
    std::array<EqBand, 5> eqBands { band (0, 60, 0.7f), band (1, 250, 1), band (2, 1000, 1), band (3, 4000, 1),
                                    band (4, 12000, 0.7f) };

private:
    EqBand band (int index, float hz, float q);
};
} // namespace corvan
