#include "instruments/keys/KeyModels.h"

namespace corvan
{
namespace
{
/** How a quantity that is 1 at middle C changes along the keyboard: by `perOctave` for each octave up. */
float scaled (Strike strike, float perOctave) noexcept
{
    return std::pow (perOctave, std::log2 (std::max (strike.hz, 27.5f) / hzOfNote (middleC)));
}

/** Scattered but fixed phases, which keep many partials from adding up to a spike. */
float phaseOf (int partial) noexcept
{
    return std::fmod (0.618034f * (float) (partial * (partial - 1)), 1.0f);
}

/** A tine swings purely; its harmonics come from the pickup, and so grow with the swing and die well before it. */
void addTine (PartialBank& bank, Strike strike)
{
    const auto ringSeconds = 2.4f * scaled (strike, 0.65f);
    const auto bark = std::min (0.74f, (0.16f + 0.52f * strike.force * strike.force) * scaled (strike, 0.8f));

    bank.add (strike.hz, 0.7f, ringSeconds);
    bank.add (strike.hz, 0.3f, 0.18f * ringSeconds);

    for (int n = 2; n <= 14; ++n)
    {
        const auto order = (float) n;
        const auto level = std::pow (bark, order - 1.0f) * (n % 2 == 0 ? 1.0f : 0.7f);
        bank.add (order * strike.hz, level, ringSeconds / (0.8f * order), phaseOf (n));
    }

    // The upper modes of a clamped rod give the bell at the start of the note.
    const auto bell = (0.05f + 0.16f * strike.force) * scaled (strike, 0.85f);
    bank.add (7.1f * strike.hz, bell, 0.22f * scaled (strike, 0.7f));
    bank.add (20.3f * strike.hz, 0.4f * bell, 0.05f);
}

/** A reed passing through its comb gives a hollow tone, led by odd harmonics, that turns to a rasp when hit hard. */
void addReed (PartialBank& bank, Strike strike)
{
    const auto ringSeconds = 1.5f * scaled (strike, 0.68f);
    const auto rasp = std::min (0.9f, (0.45f + 0.45f * strike.force) * scaled (strike, 0.9f));

    for (int n = 1; n <= 24; ++n)
    {
        const auto order = (float) n;
        const auto evenLevel = 0.15f + 0.3f * strike.force;
        const auto level = std::pow (rasp, order - 1.0f) / std::pow (order, 0.35f) * (n % 2 == 0 ? evenLevel : 1.0f);
        bank.add (order * strike.hz, level, ringSeconds / (0.7f + 0.3f * order), phaseOf (n));
    }
}

/** Two stiff strings, out of tune with each other, struck near their end by something hard. */
void addTackPiano (PartialBank& bank, Strike strike)
{
    constexpr float strikePoint = 0.11f, detuneSemitones = 0.05f;
    const auto ringSeconds = 1.5f * scaled (strike, 0.62f);
    const auto stiffness = 0.0003f * scaled (strike, 2.0f);
    const auto hammerHz = (1200.0f + 5500.0f * strike.force * strike.force) * scaled (strike, 1.25f);

    for (int n = 1; n <= 24; ++n)
    {
        const auto order = (float) n;
        const auto hz = order * strike.hz * std::sqrt ((1.0f + stiffness * order * order) / (1.0f + stiffness));
        const auto comb = std::abs (std::sin (juce::MathConstants<float>::pi * strikePoint * order));
        const auto level = (0.25f + comb) / std::pow (order, 0.6f) / (1.0f + juce::square (hz / hammerHz));
        const auto seconds = ringSeconds / (1.0f + 0.12f * order + juce::square (hz / 3500.0f));

        bank.add (hz * ratioOfSemitones (0.2f * detuneSemitones), level, seconds, phaseOf (n));
        bank.add (hz * ratioOfSemitones (-1.8f * detuneSemitones), 0.6f * level, 0.4f * seconds, phaseOf (n));
    }
}

/** The sidebands of two operator pairs, a round one at 1:1 and a glassy one at 14:1, laid out one by one. A sideband
    of order n follows the nth power of the falling index.
*/
void addFmPiano (PartialBank& bank, Strike strike)
{
    constexpr float glassRatio = 14.0f, chorusSemitones = 0.015f;
    const auto ringSeconds = 2.0f * scaled (strike, 0.72f);
    const auto bodyHz = strike.hz * ratioOfSemitones (-chorusSemitones);
    const auto glassHz = strike.hz * ratioOfSemitones (3.0f * chorusSemitones);
    const auto halfBodyIndex = (0.2f + 1.1f * strike.force * strike.force) * scaled (strike, 0.85f);
    const auto halfGlassIndex = (0.08f + 0.55f * strike.force * strike.force) * scaled (strike, 0.8f);

    bank.add (bodyHz, 1.0f, ringSeconds);
    bank.add (glassHz, 0.4f, 0.6f * ringSeconds);

    auto body = 0.6f, glass = 0.5f;

    for (int n = 1; n <= 7; ++n)
    {
        const auto order = (float) n;
        body *= halfBodyIndex / order;
        glass *= halfGlassIndex / order;

        bank.add ((order + 1.0f) * bodyHz, body, 0.5f * ringSeconds / order, phaseOf (n + 1));
        bank.add ((order * glassRatio - 1.0f) * glassHz, -glass, 0.35f / order);
        bank.add ((order * glassRatio + 1.0f) * glassHz, glass, 0.35f / order);
    }
}

/** Drawbars on the tempered scale, with percussion, and fainter copies to either side for the turning speaker. */
void addTonewheel (PartialBank& bank, Strike strike)
{
    constexpr std::pair<float, float> drawbars[] { { -12, 0.65f }, { 0, 1.0f },   { 7, 0.6f },  { 12, 0.5f },
                                                   { 19, 0.16f },  { 24, 0.14f }, { 36, 0.07f } };
    constexpr float percussionSemitones = 19.0f, rotorHz = 0.8f;
    auto index = 0;

    for (const auto& [semitones, level] : drawbars)
    {
        const auto hz = strike.hz * ratioOfSemitones (semitones);

        bank.add (hz, level, PartialBank::sustained, phaseOf (++index));
        bank.add (hz + rotorHz, 0.13f * level, PartialBank::sustained, phaseOf (index + 3));
        bank.add (hz - rotorHz, 0.13f * level, PartialBank::sustained, phaseOf (index + 7));
    }

    bank.add (strike.hz * ratioOfSemitones (percussionSemitones), 0.7f, 0.22f);
}

/** Square waves from dividers at 8', 4' and 2', through the fixed filter that makes them nasal. */
void addTransistor (PartialBank& bank, Strike strike)
{
    constexpr float formantHz = 2400.0f;

    for (int n = 1; n <= 48; ++n)
    {
        const auto order = (float) n;
        const auto hz = order * strike.hz;
        const auto footage = n % 2 == 1 ? 1.0f : n % 4 == 2 ? 1.5f : n % 8 == 4 ? 1.8f : 0.0f;
        const auto colour = (1.0f + hz / formantHz) / (1.0f + std::pow (hz / (1.6f * formantHz), 3.0f));
        bank.add (hz, footage * colour / order, PartialBank::sustained, phaseOf (n));
    }
}

constexpr KeyVoicing voicings[] {
    { addTine, 0.15f, true, 2.0f, 140.0f, { 0.5f, 260.0f, 14.0f }, { 0.3f, 170.0f, 20.0f } },
    { addReed, 0.128f, true, 2.0f, 110.0f, { 0.2f, 420.0f, 9.0f }, { 0.08f, 300.0f, 12.0f } },
    { addTackPiano, 0.085f, true, 1.2f, 220.0f, { 0.9f, 3200.0f, 6.0f }, { 0.15f, 220.0f, 18.0f } },
    { addFmPiano, 0.105f, true, 1.5f, 260.0f, {}, {} },
    { addTonewheel, 0.085f, false, 3.0f, 35.0f, { 0.7f, 2200.0f, 4.0f }, { 0.3f, 1800.0f, 3.0f } },
    { addTransistor, 0.1f, false, 4.0f, 45.0f, {}, {}, 0.14f },
};
} // namespace

const KeyVoicing& voicingOf (KeyModel model) noexcept
{
    return voicings[(std::size_t) model];
}
} // namespace corvan
