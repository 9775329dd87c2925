/*
 * Maps the types of the built-in devices to their names and to functions that build their engines.
 * Two constant tables, one for instruments and one for effects, are searched by the same template.
 * The public functions differ in what they take from the row and in what a missing row means: the
 * makers return null, the names fall back to a fixed device. A new device needs a row here as well
 * as its enum value.
 */
#include "instruments/Catalogue.h"

#include "instruments/arp/ArpSeqEngine.h"
#include "instruments/effects/AnalogReverbEngine.h"
#include "instruments/effects/BasicTuner.h"
#include "instruments/effects/Compressors.h"
#include "instruments/effects/EqualizerEngine.h"
#include "instruments/effects/GuitarAmpEngine.h"
#include "instruments/effects/LineAmp.h"
#include "instruments/effects/MultiModulatorEngine.h"
#include "instruments/effects/TapeEchoEngine.h"
#include "instruments/keys/ElectricPianos.h"
#include "instruments/keys/StageKeyboardEngine.h"
#include "instruments/rhythm/RhythmMachineEngine.h"
#include "instruments/sampler/PadSamplerEngine.h"
#include "instruments/synths/MonoSynthEngine.h"
#include "instruments/synths/PolySynthEngine.h"
#include "instruments/synths/SlideSynthEngine.h"
#include "instruments/synths/StrumPlateEngine.h"

namespace corvan
{
namespace
{
template <typename Type, typename Device>
struct Entry
{
    Type type;
    const char* displayName;
    std::unique_ptr<Device> (*make)();
};

// A captureless lambda for each engine, which a table row can hold as a plain function pointer.
// The constructor's arguments are template arguments because a capture would rule out that
// conversion.
template <typename Engine, auto... arguments>
constexpr auto maker = []
{
    using Device = std::conditional_t<std::is_base_of_v<Effect, Engine>, Effect, Instrument>;
    // The conversion to the base happens here because the lambda's return type must match that of
    // Entry's function pointer exactly.
    return std::unique_ptr<Device> (std::make_unique<Engine> (arguments...));
};

constexpr Entry<InstrumentType, Instrument> instruments[] = {
    { InstrumentType::monoSynth, "QVZ Kestrel Mono Synthesizer", maker<MonoSynthEngine> },
    { InstrumentType::rhythmMachine, "QVZ Velloran Rhythm", maker<RhythmMachineEngine> },
    { InstrumentType::polySynth, "QVZ Osprey Poly Synthesizer", maker<PolySynthEngine> },
    { InstrumentType::slideSynth, "QVZ Sorvella", maker<SlideSynthEngine> },
    { InstrumentType::stageKeyboard, "QVZ Stage Keyboard", maker<StageKeyboardEngine> },
    { InstrumentType::padSampler, "QVZ Pad Sampler", maker<PadSamplerEngine> },
    { InstrumentType::arpSeq, "QVZ Arp / Sequencer", maker<ArpSeqEngine> },
    { InstrumentType::strumPlate, "QVZ Strum Plate", maker<StrumPlateEngine> },
    { InstrumentType::reedPiano, "QVZ Brindle Piano", maker<ReedPianoEngine> },
    { InstrumentType::tinePiano, "QVZ Tessit Piano", maker<TinePianoEngine> },
};

// Both guitar amplifiers share one engine class, and the template argument picks the model.
constexpr Entry<EffectType, Effect> effects[] = {
    { EffectType::reverb, "QVZ Analog Reverb", maker<AnalogReverbEngine> },
    { EffectType::tapeEcho, "QVZ Tape Echo", maker<TapeEchoEngine> },
    { EffectType::optoComp, "QVZ Opto Comp", maker<OptoCompEngine> },
    { EffectType::lineAmp, "QVZ Line Amp", maker<LineAmp> },
    { EffectType::equalizer, "QVZ Equalizer", maker<EqualizerEngine> },
    { EffectType::multiModulator, "QVZ Multi-Modulator", maker<MultiModulatorEngine> },
    { EffectType::fetComp, "QVZ Gannet", maker<FetCompEngine> },
    { EffectType::harlowAmp, "QVZ Harlow Amp", maker<GuitarAmpEngine, GuitarAmpEngine::Model::harlow> },
    { EffectType::penmarAmp, "QVZ Penmar Amp", maker<GuitarAmpEngine, GuitarAmpEngine::Model::penmar> },
    { EffectType::tuner, "QVZ Chromatic Tuner", maker<BasicTuner> },
};

// Compares the rows by their type member and returns a pointer into the table, which lives as long
// as the program. The type none has no row, so it gives null like any unknown number.
template <typename Type, typename Device, std::size_t size>
const Entry<Type, Device>* find (const Entry<Type, Device> (&entries)[size], Type type)
{
    const auto found = std::ranges::find (entries, type, &Entry<Type, Device>::type);
    return found != std::end (entries) ? found : nullptr;
}
} // namespace

std::unique_ptr<Instrument> makeInstrument (InstrumentType type)
{
    const auto* entry = find (instruments, type);
    return entry != nullptr && entry->make != nullptr ? entry->make() : nullptr;
}

std::unique_ptr<Effect> makeEffect (EffectType type)
{
    const auto* entry = find (effects, type);
    return entry != nullptr && entry->make != nullptr ? entry->make() : nullptr;
}

juce::String displayNameOf (InstrumentType type)
{
    const auto* entry = find (instruments, type);
    // The fallback calls this function once more with a type that has a row, so it ends there.
    // Without the poly synthesizer's row, an unknown type would recurse endlessly.
    return entry != nullptr ? entry->displayName : displayNameOf (InstrumentType::polySynth);
}

juce::String displayNameOf (EffectType type)
{
    const auto* entry = find (effects, type);
    // The tape echo's row must stay in the table for the same reason.
    return entry != nullptr ? entry->displayName : displayNameOf (EffectType::tapeEcho);
}
} // namespace corvan
