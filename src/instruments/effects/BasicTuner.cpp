/*
 * Finds the pitch of the incoming audio on a thread of its own. On the audio side, process()
 * filters a mono mix, keeps every few samples and writes them to a ring. The thread wakes every 50
 * ms, copies the latest window if the write count has moved, and publishes the pitch in heardHz.
 * From there getReading() turns it into a note and an error in cents. The two sides share only the
 * ring, its count and a few atomic values, so neither waits for the other.
 */
#include "instruments/effects/BasicTuner.h"

#include "instruments/effects/PitchDetector.h"
#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr double analysisRate = 12000.0;
constexpr int analysisIntervalMs = 50;

/** Keeps the rumble out, and what would fold down among the top notes once only every few samples are kept: a
    sixth-order low pass that still passes the piano's top C.
*/
constexpr ToneFilter::Design filterDesigns[] = {
    { ToneFilter::Shape::highPass, 20.0f },
    { ToneFilter::Shape::lowPass, 4600.0f, 0.518f },
    { ToneFilter::Shape::lowPass, 4600.0f, 0.707f },
    { ToneFilter::Shape::lowPass, 4600.0f, 1.932f },
};

/** A bypassed tuner is fed nothing; after this many empty rounds it stops showing its last note. */
constexpr int idleRoundsToForget = 40;

// Positions in the choices of tunMode; 0 is chromatic.
constexpr int guitarMode = 1, bassMode = 2;
constexpr int concertA = 69;

/** The open strings as MIDI notes, in the order of the controls' choices. */
const std::vector<int> guitarTunings[] = {
    { 40, 45, 50, 55, 59, 64 }, { 38, 45, 50, 55, 59, 64 }, { 39, 44, 49, 54, 58, 63 },
    { 38, 43, 50, 55, 59, 62 }, { 38, 45, 50, 55, 57, 62 },
};

const std::vector<int> bassTunings[] = { { 28, 33, 38, 43 }, { 26, 33, 38, 43 }, { 23, 28, 33, 38, 43 } };
} // namespace

BasicTuner::BasicTuner() : juce::Thread ("Tuner")
{
    // Starts before prepare() has run, which is harmless as run() analyses nothing until
    // numWritten moves from zero.
    startThread (Priority::low);
}

BasicTuner::~BasicTuner()
{
    // Waits without a time limit, and must do so here, while the members that run() uses still
    // exist.
    stopThread (-1);
}

std::vector<Control*> BasicTuner::getControls()
{
    return { params.begin(), params.end() };
}

void BasicTuner::prepare (double sampleRate, int)
{
    sampleRate = sampleRateOrFallback (sampleRate);
    // At 48 kHz every 4th sample is kept. 44.1 kHz also rounds to 4 and gives 11025 Hz, so the
    // pitch must be worked out from ringRate and not from analysisRate.
    decimation = std::max (1, juce::roundToInt (sampleRate / analysisRate));
    ringRate = sampleRate / decimation;

    static_assert (std::size (filterDesigns) == std::tuple_size_v<decltype (filters)>);

    for (std::size_t i = 0; i < filters.size(); ++i)
        filters[i].set (filterDesigns[i], sampleRate);

    reset();
}

void BasicTuner::reset() noexcept
{
    for (auto& filter : filters)
        filter.reset();

    ring.fill (0.0f);
    samplesToSkip = 0;
    heardHz = 0.0;
}

void BasicTuner::process (juce::AudioBuffer<float>& buffer, double) noexcept
{
    // Comes before the mute, so a silenced channel can still be tuned.
    pushSamples (buffer);

    if (params.mute.isOn())
        buffer.clear();
}

void BasicTuner::pushSamples (const juce::AudioBuffer<float>& buffer) noexcept
{
    auto written = numWritten.load();

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        auto sample = 0.5f * (buffer.getSample (0, i) + buffer.getSample (1, i));

        // The filters must run on every sample, including those dropped below, since they remove
        // what would otherwise alias.
        for (auto& filter : filters)
            sample = filter.process (sample);

        // The countdown carries over between blocks, which keeps the spacing even whatever the
        // block size.
        if (samplesToSkip-- == 0)
        {
            ring[written++ % ring.size()] = sample;
            samplesToSkip = decimation - 1;
        }
    }

    // Published after the samples, so the count never covers one that is not yet in the ring.
    numWritten = written;
}

void BasicTuner::run()
{
    std::vector<float> window (windowLength);
    std::size_t analysed = 0;

    for (int idleRounds = 0; ! threadShouldExit(); wait (analysisIntervalMs))
    {
        if (const auto written = numWritten.load(); std::exchange (analysed, written) != written)
        {
            // Oldest sample first. The ring holds two windows, so adding one is the same as going
            // back one: with 10000 written, reading starts at 14096 % 8192 = 5904, which is also
            // 10000 - 4096.
            for (std::size_t i = 0; i < windowLength; ++i)
                window[i] = ring[(written + windowLength + i) % ring.size()];

            heardHz = detectPitch (window, ringRate).value_or (0.0);
            idleRounds = 0;
        }
        else if (idleRounds < idleRoundsToForget && ++idleRounds == idleRoundsToForget)
        {
            // Reached once per pause, after 40 rounds of 50 ms or about two seconds, because the
            // count then stays at its limit.
            heardHz = 0.0;
        }
    }
}

int BasicTuner::targetNoteFor (double note) const
{
    // Of two strings equally far away, the one listed first wins: 47.5 in standard tuning gives
    // 45, not 50.
    const auto nearestOf = [note] (const std::vector<int>& strings)
    { return std::ranges::min (strings, {}, [note] (int string) { return std::abs (string - note); }); };

    switch (params.tunMode.getInt())
    {
        case guitarMode: return nearestOf (guitarTunings[params.tunGuitar.getInt()]);
        case bassMode: return nearestOf (bassTunings[params.tunBass.getInt()]);
        default: return juce::roundToInt (note);
    }
}

std::optional<BasicTuner::Reading> BasicTuner::getReading() const
{
    // Read once, as the thread may change it at any moment.
    const double hz = heardHz;

    if (hz <= 0.0)
        return std::nullopt;

    // With the reference at 440, 442 Hz gives about 69.08: target 69, 7.9 cents sharp. For an open
    // string the error can pass 50 cents, as the target need not be the nearest semitone.
    const auto note = concertA + 12.0 * std::log2 (hz / params.tunRefA4.get());
    const auto target = targetNoteFor (note);
    const auto name = juce::MidiMessage::getMidiNoteName (target, ! params.tunFlats.isOn(), true, 4);

    return Reading { hz, target, name, 100.0 * (note - target) };
}

void BasicTuner::writeState (juce::XmlElement& element) const
{
    // In a reel the tuner's attributes stand between the amplifier's and the modulator's.
    settings.writeState (element);

    for (const auto* control : std::ranges::subrange (std::ranges::find (settings, &settings.mfxType), settings.end()))
        element.removeAttribute (control->spec.attribute);

    params.writeState (element);
    // Attributes still present keep their places, and the removed ones are added again at the end,
    // after the tuner's.
    settings.writeState (element);
}

void BasicTuner::readState (const juce::XmlElement& element)
{
    settings.readState (element);
    params.readState (element);
    params.tunMode.set (params.tunMode.get());
}
} // namespace corvan
