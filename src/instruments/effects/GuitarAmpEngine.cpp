/*
 * Plays a guitar through a mono amplifier and returns it in stereo. The block is handled in three
 * passes: the input filters, the valve stage, then tone stack, cabinet, modulation, reverb and
 * master level. Between the passes the left channel of the buffer carries the mono signal. The
 * model is fixed when the engine is built; it selects the voicing and decides between tremolo and
 * vibrato.
 */
#include "instruments/effects/GuitarAmpEngine.h"

#include "instruments/effects/Curves.h"

namespace corvan
{
namespace
{
using enum ToneFilter::Shape;

struct Voicing
{
    float inputCutHz;
    float leastGainDb, mostGainDb, bias;

    /** Where the middle knob acts, and what the tone stack does there with the knob at noon. */
    float middleHz, middleDb;

    std::array<ToneFilter::Design, 5> cabinet;
};

// Indexed by the model, so the rows must keep the order of its values.
constexpr Voicing voicings[] = {
    { .inputCutHz = 55.0f,
      .leastGainDb = -2.0f,
      .mostGainDb = 30.0f,
      .bias = 0.18f,
      .middleHz = 480.0f,
      .middleDb = -5.0f,
      .cabinet = { { { highPass, 78.0f, 1.2f },
                     { peak, 1300.0f, 1.8f, -2.5f },
                     { peak, 2900.0f, 1.3f, 4.0f },
                     { lowPass, 5200.0f, 1.1f },
                     { lowPass, 6200.0f, 0.6f } } } },
    { .inputCutHz = 110.0f,
      .leastGainDb = 5.0f,
      .mostGainDb = 40.0f,
      .bias = 0.32f,
      .middleHz = 820.0f,
      .middleDb = -1.0f,
      .cabinet = { { { highPass, 92.0f, 1.0f },
                     { peak, 420.0f, 1.2f, -2.0f },
                     { peak, 2300.0f, 1.1f, 4.0f },
                     { lowPass, 4600.0f, 1.3f },
                     { lowPass, 5600.0f, 0.6f } } } },
};

constexpr float boostDb = 9.0f;
constexpr float toneRangeDb = 10.0f;
// The master position that leaves the level alone. The gain is squared, so the knob at 1 gives
// about 2.04, or 6 dB more.
constexpr float unityMaster = 0.7f;
// Half the full swing, as the delay moves between zero and twice this.
constexpr float vibratoSeconds = 0.0011f;

// For knobs from 0 to 1: 0.5 is flat, and the ends cut or boost by 10 dB.
float toneDb (const Control& knob) noexcept
{
    return juce::jmap (knob.get(), -toneRangeDb, toneRangeDb);
}
} // namespace

GuitarAmpEngine::GuitarAmpEngine (Model modelToBe) : model (modelToBe)
{
    settings.ampMode.set ((float) model);
}

void GuitarAmpEngine::readState (const juce::XmlElement& element)
{
    Effect::readState (element);
    // The stored state may name the other model, so the engine's own is put back after reading.
    settings.ampMode.set ((float) model);
}

std::vector<Control*> GuitarAmpEngine::getControls()
{
    auto& s = settings;
    return { &s.ampBright, &s.ampBoost,   &s.ampDrive,    &s.ampBass,   &s.ampMid, &s.ampTreble,
             &s.ampReverb, &s.ampModRate, &s.ampModDepth, &s.ampMaster, &s.ampCab };
}

void GuitarAmpEngine::prepare (double newSampleRate, int maxBlockSize)
{
    sampleRate = sampleRateOrFallback (newSampleRate);
    const auto& voicing = voicings[(int) model];

    // These two filters and the cabinet depend only on the model and the rate, so they are
    // designed once. The tone knobs' filters are designed in setParameters().
    inputCut.set ({ highPass, voicing.inputCutHz, 0.6f }, sampleRate);
    bright.set ({ highShelf, 2200.0f, 0.6f, 5.0f }, sampleRate);

    for (std::size_t i = 0; i < cabinet.size(); ++i)
        cabinet[i].set (voicing.cabinet[i], sampleRate);

    for (auto* ramp : { &brightShare, &cabinetShare, &reverbLevel, &modulationDepth, &masterGain })
        ramp->prepare (sampleRate);

    valves.prepare (sampleRate, maxBlockSize);
    // The extra four samples cover the shortest delay of 2 and the neighbours that the cubic read
    // needs beyond the longest.
    vibratoLine.prepare (2.0 * vibratoSeconds * sampleRate + 4.0);
    springs.prepare (sampleRate);
    springs.set (2.2f, 4500.0f);
    reset();
}

void GuitarAmpEngine::reset() noexcept
{
    for (auto* filter : { &inputCut, &bright, &bass, &middle, &treble })
        filter->reset();

    for (auto& filter : cabinet)
        filter.reset();

    for (auto* ramp : { &brightShare, &cabinetShare, &reverbLevel, &modulationDepth, &masterGain })
        ramp->reset();

    valves.reset();
    vibratoLine.reset();
    springs.reset();
    lfo.reset();
}

void GuitarAmpEngine::setParameters() noexcept
{
    const auto& voicing = voicings[(int) model];
    // In the first voicing, drive at 0.5 gives 14 dB, and the boost raises that to 23. The boost
    // leaves the bias alone.
    const auto gainDb = juce::jmap (settings.ampDrive.get(), voicing.leastGainDb, voicing.mostGainDb);

    valves.set (gainDb + (settings.ampBoost.isOn() ? boostDb : 0.0f), voicing.bias);
    bass.set ({ lowShelf, 160.0f, 0.6f, toneDb (settings.ampBass) }, sampleRate);
    // At noon the knob leaves the voicing's own dip: -5 dB in the first, with a range from -15 to
    // 5.
    middle.set ({ peak, voicing.middleHz, 0.6f, voicing.middleDb + toneDb (settings.ampMid) }, sampleRate);
    treble.set ({ highShelf, 2400.0f, 0.6f, toneDb (settings.ampTreble) }, sampleRate);
    lfo.setRate (sweep (settings.ampModRate.get(), 2.0f, 12.0f), sampleRate);

    brightShare.setTarget (settings.ampBright.get());
    cabinetShare.setTarget (settings.ampCab.get());
    reverbLevel.setTarget (settings.ampReverb.get());
    modulationDepth.setTarget (settings.ampModDepth.get());
    masterGain.setTarget (juce::square (settings.ampMaster.get() / unityMaster));
}

float GuitarAmpEngine::shapeTone (float input) noexcept
{
    const auto direct = treble.process (middle.process (bass.process (input)));
    auto miked = direct;

    // Runs even when the cabinet is turned down, so its filters are up to date when the share
    // rises again.
    for (auto& filter : cabinet)
        miked = filter.process (miked);

    return std::lerp (direct, miked, cabinetShare.next());
}

float GuitarAmpEngine::modulate (float input) noexcept
{
    // Advances once per sample for both models, as does the depth ramp on either path below.
    lfo.advance();

    if (model == Model::harlow)
        return input * tremoloGain (lfo.get(), modulationDepth.next());

    // Runs from 0 to twice the depth. At no depth the delay rests at 2 samples, the least that the
    // cubic read allows.
    const auto swing = modulationDepth.next() * (1.0f + lfo.get());
    vibratoLine.push (input);
    return vibratoLine.read (2.0f + std::max (0.0f, swing) * vibratoSeconds * (float) sampleRate);
}

void GuitarAmpEngine::process (juce::AudioBuffer<float>& buffer, double) noexcept
{
    setParameters();

    const auto plugIn = [this] (Stereo input)
    {
        const auto guitar = inputCut.process (monoOf (input));
        // The right channel is only a placeholder, which playOut ignores and then overwrites.
        return Stereo { std::lerp (guitar, bright.process (guitar), brightShare.next()), 0.0f };
    };

    const auto playOut = [this] (Stereo driven)
    {
        // The springs are fed after the modulation, so the reverb carries the tremolo or vibrato
        // too.
        const auto dry = modulate (shapeTone (driven[0]));
        const auto wet = scaled (springs.process (dry), reverbLevel.next());

        return scaled ({ dry + wet[0], dry + wet[1] }, masterGain.next());
    };

    forEachFrame (buffer, plugIn);
    // Works on a whole block at a time, which is why the frames before and after it need separate
    // passes.
    valves.process (buffer.getWritePointer (0), buffer.getNumSamples());
    forEachFrame (buffer, playOut);
}
} // namespace corvan
