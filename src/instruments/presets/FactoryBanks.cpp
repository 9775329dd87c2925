/*
 * Turns tables of short setting strings into complete presets. A sound is applied to the controls
 * of a real instrument, which then write themselves out as XML, so a table needs to hold only what
 * differs from the defaults. The write functions save the result where a bank's file is missing,
 * and factoryPreset builds the same element in memory without looking at the disk. Both paths
 * share soundsOf and presetOf, so they cannot disagree about a sound.
 */
#include "instruments/presets/FactoryBanks.h"

#include "instruments/Catalogue.h"
#include "instruments/presets/PresetStore.h"

namespace corvan
{
namespace
{
// This number goes into the marker beside each file written. writeBank decides by the presence of
// the preset's file and does not compare versions.
constexpr int bankVersion = 1;

struct Sound
{
    // It serves as the file name too, so the store has to accept it, and factoryPreset looks the
    // sound up by it.
    const char* name;

    /** What differs from the "Default" preset. */
    const char* settings;
};

// Settings are separated by white space, and neighbouring literals join without any, so a string
// that continues on the next line must end in a space. Without the one after "synthRes=0.2" in the
// first sound, the token would be "synthRes=0.2synthEnvMod=1100": the resonance would still read
// as 0.2, but synthEnvMod would be lost.
constexpr Sound monoSounds[] {
    { "Round Bass", "globalOctave=-1 osc2Wave=2 osc2Tune=0 osc2Mix=0.8 synthGlide=0 synthCutoff=260 synthRes=0.2 "
                    "synthEnvMod=1100 fEnvA=1 fEnvD=320 fEnvS=0.15 aEnvR=70" },
    { "Rubber Bass", "globalOctave=-1 osc1Wave=1 osc2Mix=0.4 synthGlide=25 synthCutoff=180 synthRes=0.62 "
                     "synthEnvMod=2400 fEnvA=1 fEnvD=190 fEnvS=0.05 aEnvD=900 aEnvS=0.7 aEnvR=60" },
    { "Squelch", "globalOctave=-1 osc2Mix=0 synthGlide=70 synthCutoff=320 synthRes=0.9 synthEnvMod=3200 fEnvA=1 "
                 "fEnvD=260 fEnvS=0 aEnvR=40" },
    { "Deep Sub", "globalOctave=-1 osc1Wave=2 osc2Wave=1 osc2Tune=0 osc2Mix=0.6 synthGlide=0 synthCutoff=420 "
                  "synthRes=0 synthEnvMod=300 aEnvA=8 aEnvR=110" },
    { "Singing Lead", "osc2Wave=0 osc2Tune=0.08 osc2Mix=0.7 synthGlide=110 synthCutoff=2300 synthRes=0.3 "
                      "synthEnvMod=2200 fEnvA=60 fEnvS=0.5 aEnvA=14 aEnvR=220 lfoRate=5.6 lfoAmt=0.11" },
    { "Breathy Flute", "globalOctave=1 osc1Wave=2 osc2Tune=0 osc2Mix=0.45 noiseMix=0.3 synthGlide=15 synthCutoff=1900 "
                       "synthRes=0.15 synthEnvMod=2500 fEnvA=30 fEnvD=160 aEnvA=70 aEnvR=180 lfoAmt=0.1" },
    { "Wobble", "globalOctave=-1 osc2Mix=0.6 synthCutoff=520 synthRes=0.6 synthEnvMod=0 aEnvR=90 lfoRate=3 "
                "lfoAmt=0.65 lfoTarget=1" },
};

constexpr Sound polySounds[] {
    { "Warm Pad", "osc2Fine=9 synthCutoff=750 synthRes=0.15 synthEnvMod=1300 velSens=0.25 fEnvA=1100 fEnvD=2600 "
                  "fEnvS=0.5 fEnvR=2200 aEnvA=650 aEnvR=2400 lfoRate=0.25 lfoAmt=0.12 lfoTarget=1" },
    { "Brass Section", "osc2Fine=6 synthCutoff=600 synthRes=0.12 synthEnvMod=4200 velSens=0.65 fEnvA=70 fEnvD=700 "
                       "fEnvS=0.4 fEnvR=260 aEnvA=22 aEnvR=240" },
    { "String Machine", "osc1Wave=1 osc1Mix=0.7 osc2Octave=1 osc2Fine=8 osc2Mix=0.6 synthCutoff=4800 synthRes=0 "
                        "synthEnvMod=0 velSens=0.2 aEnvA=300 aEnvR=1300 lfoRate=2.4 lfoAmt=0.55 lfoTarget=2" },
    { "Plucked Wire", "osc1Wave=1 osc1PW=0.2 osc2Fine=3 osc2Mix=0.5 synthCutoff=500 synthRes=0.3 synthEnvMod=7000 "
                      "velSens=0.8 filterKeyTrack=1 fEnvA=1 fEnvD=330 fEnvS=0 aEnvA=2 aEnvD=1700 aEnvS=0 aEnvR=320" },
    { "Glass Bells", "masterVol=1.4 osc1Wave=3 osc2Wave=3 osc2Octave=2 osc2Fine=14 osc2Mix=0.35 polyModOscBFreqA=1.5 "
                     "synthCutoff=2200 synthRes=0 synthEnvMod=9000 filterKeyTrack=1 fEnvA=1 fEnvD=1200 fEnvS=0 "
                     "fEnvR=2000 aEnvA=2 aEnvD=3600 aEnvS=0 aEnvR=2600" },
    { "Synced Edge", "masterVol=1.3 syncMode=1 osc1Mix=0.3 osc2Octave=2 osc2Fine=-70 synthCutoff=900 "
                     "synthRes=0.55 synthEnvMod=8000 fEnvD=1400 fEnvS=0.15 aEnvR=260" },
    { "Hollow Organ", "masterVol=0.9 osc1Wave=1 osc1Mix=0.7 osc2Wave=3 osc2Octave=1 synthCutoff=1700 synthRes=0.1 "
                      "synthEnvMod=2500 velSens=0 filterKeyTrack=1 fEnvA=1 fEnvD=70 fEnvS=0 aEnvR=60 lfoWave=3 "
                      "lfoRate=6.2 lfoAmt=0.08" },
};

constexpr Sound slideSounds[] {
    { "Ether Voice", "osc2Mix=0.14 aEnvA=260 aEnvR=700 lfoRate=6.2 lfoAmt=0.18 lfoDelay=250 lfoAttack=600" },
    { "Pure Whistle", "globalOctave=2 osc2Mix=0 synthCutoff=9000 aEnvA=45 aEnvR=200 lfoRate=5.4 lfoAmt=0.1 "
                      "lfoDelay=350 lfoAttack=400" },
    { "Bowed Wire",
      "masterVol=0.65 globalOctave=0 waveShape=1 osc2Wave=1 osc2Tune=0 osc2Fine=7 osc2Mix=0.4 synthCutoff=1100 "
      "synthRes=0.25 synthEnvMod=1600 fEnvA=380 aEnvA=220 aEnvR=500 lfoRate=5.3 lfoAmt=0.1 lfoAttack=900" },
    { "Fretless Bass",
      "globalOctave=-2 waveShape=1 osc2Tune=0 osc2Mix=0.6 synthCutoff=260 synthRes=0.4 synthEnvMod=900 "
      "fEnvA=35 fEnvD=650 fEnvS=0.2 aEnvA=8 aEnvD=1500 aEnvS=0.6 aEnvR=140" },
    { "Saucer",
      "masterVol=0.65 waveShape=2 osc2Tune=7 osc2Mix=0.6 filterType=2 synthCutoff=700 synthRes=0.45 synthEnvMod=1200 "
      "fEnvA=1500 lfoRate=11 lfoAmt=1.2 lfoAttack=1200" },
};

constexpr Sound stageSounds[] {
    { "Ballad Tines", "model=0 bass=0.15 treble=0.2 tremRate=3.2 tremDepth=0.35" },
    { "Barking Tines", "model=0 drive=0.45 bass=-0.15 treble=0.35" },
    { "Soul Reeds", "model=1 drive=0.2 tremRate=5.6 tremDepth=0.45" },
    { "Saloon", "model=2 bass=-0.2 treble=0.25" },
    { "Crystal Keys", "model=3 bass=0.1 treble=0.4" },
    { "Late Set Organ", "model=4 drive=0.1 bass=0.2 treble=-0.2" },
    { "Roaring Organ", "masterVol=1.3 model=4 drive=0.7 treble=0.25 tremRate=6.7 tremDepth=0.3" },
    { "Garage Combo", "model=5 drive=0.25 bass=-0.3 treble=0.2" },
};

// A type without a bank gets an empty span, for which writeBank writes nothing and factoryPreset
// finds nothing. The spans point into constants, so they stay valid after the return.
std::span<const Sound> soundsOf (InstrumentType type) noexcept
{
    switch (type)
    {
        case InstrumentType::monoSynth: return monoSounds;
        case InstrumentType::polySynth: return polySounds;
        case InstrumentType::slideSynth: return slideSounds;
        case InstrumentType::stageKeyboard: return stageSounds;
        default: return {};
    }
}

// Reading the still empty element first returns the controls to the "Default" preset. That lets
// one set of controls serve a whole bank in turn, with no setting left over from the sound before.
// The controls are left holding this sound.
juce::XmlElement presetOf (const Sound& sound, ControlSet& controls)
{
    juce::XmlElement preset (PresetStore::rootTag);
    controls.readPreset (preset);

    // A token such as "bass=-0.15" splits at its first equals sign into the attribute "bass" and
    // the value -0.15. A name that matches no control is skipped without a message, so a misspelt
    // setting leaves its control at the default.
    for (const auto& setting : juce::StringArray::fromTokens (sound.settings, false))
        if (auto* control = controls.findByAttribute (setting.upToFirstOccurrenceOf ("=", false, false)))
            control->set (setting.fromFirstOccurrenceOf ("=", false, false).getFloatValue());

    // Factory files carry the attributes that a reel does, which for the slide synthesizer are not quite a preset's.
    controls.writeState (preset);
    return preset;
}

// The key picks the folder, while the type picks both the sounds and the controls that interpret
// them, so the two have to belong together.
void writeBank (const char* folderKey, InstrumentType type)
{
    const PresetStore store (folderKey);
    // One instrument serves the whole bank. Only its controls are used, so it is never prepared
    // for audio.
    const auto instrument = makeInstrument (type);

    // A name that the store refuses yields no file and is skipped. A file that exists is kept
    // whatever it contains, so a factory sound that was saved over is not restored here.
    for (const auto& sound : soundsOf (type))
        if (const auto file = store.fileOf (sound.name); file && ! file->exists())
            std::ignore = store.writeFactory (sound.name, presetOf (sound, instrument->getControls()), bankVersion);
}
} // namespace

void writeMonoBassPresets()
{
    writeBank (presetKeys::monoSynth, InstrumentType::monoSynth);
}

void writePolySynthPresets()
{
    writeBank (presetKeys::polySynth, InstrumentType::polySynth);
}

void writeSlideSynthPresets()
{
    writeBank (presetKeys::slideSynth, InstrumentType::slideSynth);
}

void writeStageKeyboardPresets()
{
    writeBank (presetKeys::stageKeyboard, InstrumentType::stageKeyboard);
}

// The name has to match exactly, including its case. The temporary instrument lives until the
// return expression is complete, long enough for presetOf to use its controls, and the element
// returned holds no reference to them.
std::optional<juce::XmlElement> factoryPreset (InstrumentType type, juce::StringRef name)
{
    for (const auto& sound : soundsOf (type))
        if (name == juce::StringRef (sound.name))
            return presetOf (sound, makeInstrument (type)->getControls());

    return std::nullopt;
}
} // namespace corvan
