/*
 * Turns knob positions, menu choices and key presses into a loop length in frames, a project tempo
 * and tap delays in milliseconds. Whatever changes the loop's length goes through
 * applyLoopLength(), which alone writes it to the bench. setBpm(), and tapTempo() through it, hand
 * the tempo to the metronome and then call tick(), which works out again what hangs on the tempo.
 * The tempo is read through a reference at each use and not kept, so a change made elsewhere is
 * taken up by the next tick().
 */
#include "loopbench/BenchTempo.h"

#include "loopbench/BenchBeats.h"

#include <numeric>

namespace corvan
{
namespace
{
// Four intervals span five presses, so older ones drop out and the mean follows a player who
// changes speed.
constexpr std::size_t tapIntervalsKept = 4;
constexpr double sameDelayWithinMs = 0.5;
constexpr double secondMs = 1000.0;
} // namespace

// The knob values are read from the bench and nothing is written back, so a new object leaves the
// loop and its taps as they were. The length is not limited here: a loop shorter than 0.1 s shows
// its true length.
BenchTempo::BenchTempo (LoopBenchState& bench, Metronome& projectMetronome, const Tempo& projectTempo,
                        MillisecondClock milliseconds)
    : state (bench),
      metronome (projectMetronome),
      tempo (projectTempo),
      now (std::move (milliseconds)),
      lengthKnobSeconds (bench.loopLength / bench.getSampleRate())
{
    for (size_t head = 0; head < tapDelaysMs.size(); ++head)
        tapDelaysMs[head] = state.taps[head].gapMs;
}

const std::array<SyncLengthChoice, 12>& BenchTempo::syncLengthChoices()
{
    // An item id is the place in this list plus one, so the order matters: the starting id 3 is "1
    // bar", and a choice put in the middle would shift the ids after it.
    static const std::array<SyncLengthChoice, 12> choices { { { "1/4 bar", 0.25 },
                                                              { "1/2 bar", 0.5 },
                                                              { "1 bar", 1.0 },
                                                              { "2 bars", 2.0 },
                                                              { "3 bars", 3.0 },
                                                              { "4 bars", 4.0 },
                                                              { "6 bars", 6.0 },
                                                              { "8 bars", 8.0 },
                                                              { "12 bars", 12.0 },
                                                              { "16 bars", 16.0 },
                                                              { "24 bars", 24.0 },
                                                              { "32 bars", 32.0 } } };
    return choices;
}

void BenchTempo::setLengthKnob (double seconds)
{
    // The knob is held while DAW SYNC sets the length, and keeps what that last showed.
    if (state.dawSync)
        return;

    lengthKnobSeconds = juce::jlimit (shortestLengthKnobSeconds, state.getCapacitySeconds(), seconds);
    applyLoopLength();
}

void BenchTempo::showLengthKnob (double seconds)
{
    if (! state.dawSync)
        lengthKnobSeconds = juce::jlimit (shortestLengthKnobSeconds, state.getCapacitySeconds(), seconds);
}

void BenchTempo::setSyncLength (int itemId)
{
    // Kept even while DAW SYNC is off. The length then still comes from the knob, and the choice
    // counts once the flag is on.
    syncLengthId = itemId;
    applyLoopLength();
}

void BenchTempo::applyLoopLength()
{
    const auto longest = state.getCapacitySeconds();
    // The capacity is applied last, so it wins over the 0.05 s floor.
    auto seconds = std::min (std::max (lengthKnobSeconds, shortestLoopSeconds), longest);

    if (state.dawSync)
    {
        // With a beat of 0.5 s and four beats to the bar, a bar is 2 s. Item 4, "2 bars", is index
        // 3 and gives 4 s, or 192000 frames at 48 kHz.
        const auto bar = benchBeatSeconds (tempo) * benchBeatsPerBar (tempo);
        const auto& choices = syncLengthChoices();
        // An id outside the list takes the nearest end: 0 gives "1/4 bar" and 13 gives "32 bars".
        const auto index = juce::jlimit (0, (int) choices.size() - 1, syncLengthId - 1);
        const auto target = bar * choices[(size_t) index].bars;

        if (target < shortestLengthKnobSeconds)
        {
            lengthKnobSeconds = shortestLengthKnobSeconds;
            seconds = std::min (longest, shortestLengthKnobSeconds);
        }
        else
        {
            // A target beyond the capacity is cut to it, and the loop is then no longer the chosen
            // bars: 32 bars of 2 s on a bench that holds 60 s give 60 s, not 64 s.
            lengthKnobSeconds = std::min (longest, target);
            seconds = std::max (lengthKnobSeconds, shortestLoopSeconds);
        }
    }

    // The cast drops a part of a frame, and the floor in frames comes after every limit in
    // seconds.
    state.loopLength = std::max (minLoopFrames, (int) (seconds * state.getSampleRate()));
}

void BenchTempo::setBpm (double bpm)
{
    // The metre is passed back as it stands, so that only the BPM changes.
    metronome.setProjectTempo (bpm, tempo.meterNumerator, tempo.meterDenominator);
    tick();
}

std::optional<double> BenchTempo::tapTempo()
{
    const auto timeMs = now();
    // The first press has no interval, and its 0.0 takes the branch below that starts a series.
    // The time is stored before that test, so a press after a pause is where the next interval
    // begins.
    const auto intervalMs = lastTapMs.has_value() ? timeMs - *lastTapMs : 0.0;
    lastTapMs = timeMs;

    // A pause starts a new series with this press.
    if (intervalMs <= 0.0 || intervalMs > longestTapIntervalMs)
    {
        tapIntervalsMs.clear();
        return std::nullopt;
    }

    tapIntervalsMs.push_back (intervalMs);

    if (tapIntervalsMs.size() > tapIntervalsKept)
        tapIntervalsMs.pop_front();

    const auto meanMs = std::accumulate (tapIntervalsMs.begin(), tapIntervalsMs.end(), 0.0) / tapIntervalsMs.size();
    // Intervals of 500 and 520 ms have a mean of 510 ms, which is 117.6 and becomes 118 BPM. Taps
    // 2000 ms apart would be 30 BPM and are raised to 40.
    const auto bpm = std::nearbyint (juce::jlimit (slowestTapBpm, fastestTapBpm, 60.0 * secondMs / meanMs));

    setBpm (bpm);
    return bpm;
}

void BenchTempo::setTapSync (bool on)
{
    // Switching it off leaves the delays where they were snapped, as the earlier values are not
    // kept.
    tapSyncOn = on;
    applyTapSync();
}

double BenchTempo::setTapDelay (int head, double ms)
{
    jassert (head >= 0 && head < (int) tapDelaysMs.size());
    auto shown = juce::jlimit (shortestTapDelayMs, longestTapDelayMs, ms);

    // With a beat of 500 ms, 380 ms becomes 375 ms, the dotted eighth. A difference of up to half
    // a millisecond stays until applyTapSync() next runs, which snaps without that margin.
    if (tapSyncOn && std::abs (snapTapDelay (shown) - shown) > sameDelayWithinMs)
        shown = snapTapDelay (shown);

    tapDelaysMs[(size_t) head] = shown;
    state.taps[(size_t) head].gapMs = (float) shown;
    return shown;
}

void BenchTempo::applyTapSync()
{
    if (! tapSyncOn)
        return;

    for (size_t head = 0; head < tapDelaysMs.size(); ++head)
    {
        // Snaps the present delay, not a remembered division, so a new tempo can change the note
        // value: 500 ms is "1/4" at a beat of 500 ms, but stays 500 ms as "1/8" when the beat
        // becomes 1000 ms.
        tapDelaysMs[head] = snapTapDelay (tapDelaysMs[head]);
        state.taps[head].gapMs = (float) tapDelaysMs[head];
    }
}

const BenchTempo::Division& BenchTempo::nearestDivision (double ms) const
{
    // The bar names count four beats, whatever the project's metre.
    static constexpr std::array<Division, 12> divisions { { { 0.25, "1/16" },
                                                            { 0.5, "1/8" },
                                                            { 0.75, "1/8." },
                                                            { 1.0, "1/4" },
                                                            { 1.5, "1/4." },
                                                            { 2.0, "1/2" },
                                                            { 3.0, "1/2." },
                                                            { 4.0, "1 bar" },
                                                            { 6.0, "1.5 bar" },
                                                            { 8.0, "2 bar" },
                                                            { 12.0, "3 bar" },
                                                            { 16.0, "4 bar" } } };
    const auto* nearest = &divisions.front();

    // The list rises and the test is strict, which is what lets the shorter win a tie: at a beat
    // of 500 ms, 187.5 ms lies midway between 125 and 250 ms and stays with "1/16".
    for (const auto& division : divisions)
        if (std::abs (division.beats * beatMs() - ms) < std::abs (nearest->beats * beatMs() - ms))
            nearest = &division;

    return *nearest;
}

double BenchTempo::snapTapDelay (double ms) const
{
    // The limit comes after the snap, so the result can miss its division: at a beat of 1300 ms,
    // 5000 ms is nearest to "1 bar", 5200 ms, and is cut back to 5000 ms.
    return juce::jlimit (shortestTapDelayMs, longestTapDelayMs, nearestDivision (ms).beats * beatMs());
}

juce::String BenchTempo::describeTapDivision (double ms) const
{
    return nearestDivision (ms).name;
}

juce::String BenchTempo::formatTapDelay (double ms) const
{
    if (tapSyncOn)
        return describeTapDivision (ms);

    // The unit is chosen before rounding: 999.6 gives "1000ms", and 1000 gives "1.00s".
    return ms < secondMs ? juce::String (juce::roundToInt (ms)) + "ms" : juce::String (ms / secondMs, 2) + "s";
}

void BenchTempo::tick()
{
    if (state.dawSync)
        applyLoopLength();

    applyTapSync();
}

double BenchTempo::beatMs() const noexcept
{
    return benchBeatSeconds (tempo) * secondMs;
}
} // namespace corvan
