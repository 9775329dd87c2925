/*
 * Records pad hits at their beats in a loop, plays them back and sounds a metronome. Requests
 * gather as bits and are carried out when a block begins. During the block `beat` stands for its
 * first sample, and `endBlock` moves it on, so that call must come last. Negative beats are the
 * wait for a bar line and the count-in.
 */
#include "instruments/sampler/PadLooper.h"

#include "instruments/StepClock.h"

namespace corvan
{
namespace
{
constexpr int beatsPerBar = 4;
constexpr double slowestTempoBpm = 40.0, standardTempoBpm = 120.0;
constexpr double never = std::numeric_limits<double>::infinity();

constexpr double accentHz = 1500.0, clickHz = 1000.0;
constexpr float clickStartLevel = 0.35f, clickDecay = 0.9994f, clickEndLevel = 1.0e-5f;

constexpr unsigned bitOf (PadLooper::Request request) noexcept
{
    return 1u << (unsigned) request;
}

double wrap (double value, double length) noexcept
{
    // Rounding down keeps negative values in the loop as well: -1 in a loop of 16 beats becomes
    // 15.
    return value - length * std::floor (value / length);
}
} // namespace

void PadLooper::request (Request newRequest) noexcept
{
    // A request made twice before the next block is carried out once.
    requests |= bitOf (newRequest);
}

double PadLooper::getTempo() const noexcept
{
    const auto synced = params.looperDawSync.isOn();

    // A tempo below 40, such as a host's 0, is replaced by 120.
    if ((synced ? hostTempoBpm.get() : params.looperTempo.getStored()) < slowestTempoBpm)
        return standardTempoBpm;

    return synced ? hostTempoBpm.get() : params.looperTempo.get();
}

void PadLooper::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    clickLevel = 0.0f;
    stop();
}

void PadLooper::followTransport (const SyncEvents& sync) noexcept
{
    if (! params.looperDawSync.isOn())
        return;

    if (sync.armed && playing)
        request (Request::stopPlaying);

    // Kept until the next block takes it. A looper without events is not launched.
    launched = launched || (sync.launched && numEvents > 0);
}

bool PadLooper::beginBlock (const MusicalTime& time, int numSamples) noexcept
{
    hostTempoBpm = time.tempoBpm;

    // The tempo is held during a recording, so that beats are measured alike throughout the take.
    if (! recording)
        tempoBpm = getTempo();

    // At 120 bpm and 48 kHz a beat lasts 24000 samples.
    beatsPerSample = tempoBpm / (60.0 * sampleRate) * (time.tapeLocked ? time.varispeed : 1.0);

    // The exchange stands first because it must run in each block, or `wasRolling` would go stale
    // while sync is off.
    if (std::exchange (wasRolling, time.rolling) && ! time.rolling && params.looperDawSync.isOn())
        request (Request::stopPlaying);

    return takeRequests (time, numSamples);
}

bool PadLooper::takeRequests (const MusicalTime& time, int numSamples) noexcept
{
    // Reads and clears in one step, so a request that arrives now waits for the next block. The
    // order below is fixed, whatever order they were made in.
    const auto taken = requests.exchange (0);
    const auto asked = [taken] (Request wanted) { return (taken & bitOf (wanted)) != 0; };
    const auto wasPlaying = playing.get();
    const auto wasLaunched = std::exchange (launched, false);

    const auto pastBarLine = beatsPastBarLine (time);
    const auto beatsToWait = pastBarLine > 0.0 ? beatsPerBar - pastBarLine : 0.0;

    if (asked (Request::clear) || asked (Request::record))
        numEvents = 0;

    if (asked (Request::clear) || asked (Request::stopPlaying))
        stop();

    if (asked (Request::record))
    {
        stop();
        // At 1.5 beats past a bar line there are 2.5 to wait, so with the count-in the recording
        // starts at beat -6.5.
        startAt (-beatsToWait - beatsPerBar);
        recording = true;
    }

    if (asked (Request::stopRecording) && recording)
    {
        recording = false;
        params.looperClick.set (0);

        // Otherwise `playing` stays on, and the take loops without a break.
        if (numEvents == 0 || beat < 0.0)
            stop();
    }

    const auto starts = (asked (Request::play) || wasLaunched) && ! recording;

    if (starts)
    {
        // A launch is announced just after its bar line: waiting for the next would trail the other devices by a bar.
        const auto justMissed = pastBarLine <= StepClock::catchUpSamples (numSamples, sampleRate) * beatsPerSample;
        startAt (wasLaunched && justMissed ? pastBarLine : -beatsToWait);
    }

    // True if a loop that was playing has been stopped, restarted or recorded over; a start from
    // rest gives false.
    return wasPlaying && (starts || asked (Request::record) || ! playing);
}

double PadLooper::beatsPastBarLine (const MusicalTime& time) const noexcept
{
    if (! params.looperDawSync.isOn())
        return 0.0;

    // Within a millionth of a sample counts as on the line. A rounding error just past it would
    // otherwise cost a wait of nearly a whole bar.
    const auto hair = 1.0e-6 * beatsPerSample;
    const auto past = wrap (time.syncSeconds * tempoBpm / 60.0, beatsPerBar);
    return past < hair || past > beatsPerBar - hair ? 0.0 : past;
}

void PadLooper::startAt (double startBeat) noexcept
{
    // A restart during play keeps the loop's length. Recording calls `stop` first and so takes up
    // a changed number of bars.
    if (! playing)
        loopBeats = params.looperBars.getInt() * beatsPerBar;

    // Events beyond a shortened loop are parked and not erased, so a later start with more bars
    // brings them back.
    for (auto& event : std::span (events).first ((size_t) numEvents))
        event.dueBeat = event.beatInLoop < loopBeats ? event.beatInLoop : never;

    beat = startBeat;
    // From beat -6.5 the first click is due at -4, which leaves the wait silent and the count-in
    // four clicks long.
    nextClickBeat = startBeat < 0.0 ? -beatsPerBar : 0;
    playing = true;
}

void PadLooper::stop() noexcept
{
    recording = countingIn = playing = false;
    beat = 0.0;
}

void PadLooper::record (const Hit& hit) noexcept
{
    if (! recording || numEvents == maxEvents)
        return;

    auto hitBeat = beat + hit.offset * beatsPerSample;

    // With 4 places to the beat, a hit at 1.3 moves to 1.25. A hit of zero velocity keeps its
    // exact time.
    if (const auto places = params.looperQuantise.getInt(); places > 0 && hit.velocity > 0.0f)
        hitBeat = std::round (hitBeat * places) / places;

    // It has just been heard, so it is first due a whole loop later, wherever the rounding has put it.
    events[(size_t) numEvents] = { hit.pad, hit.velocity, wrap (hitBeat, loopBeats), hitBeat + loopBeats };
    numEvents += 1;
}

int PadLooper::offsetOf (double dueBeat) const noexcept
{
    return StepClock::samplesUntil (dueBeat - beat, beatsPerSample);
}

std::optional<PadLooper::Hit> PadLooper::takeHitBefore (int endOffset) noexcept
{
    if (! playing || numEvents == 0)
        return {};

    // The events are not sorted by time, so the earliest is searched for. Taking it makes it due a
    // loop later, and repeated calls therefore return the hits before `endOffset` in order.
    auto& next = *std::ranges::min_element (std::span (events).first ((size_t) numEvents), {}, &Event::dueBeat);
    const auto offset = offsetOf (next.dueBeat);

    if (offset >= endOffset)
        return {};

    next.dueBeat += loopBeats;
    return Hit { next.pad, next.velocity, offset };
}

void PadLooper::endBlock (const InstrumentBlock& block) noexcept
{
    const auto numSamples = block.audio.getNumSamples();
    // Must precede the change of `beat`, from which the clicks' offsets are counted.
    addClick (block.clickBus, numSamples, block.time.recording);

    if (playing)
        beat += numSamples * beatsPerSample;

    countingIn = beat < 0.0;
    loopPosition = beat > 0.0 ? (float) (wrap (beat, loopBeats) / loopBeats) : 0.0f;
}

void PadLooper::addClick (float* bus, int numSamples, bool muted) noexcept
{
    auto clickOffset = playing ? offsetOf ((double) nextClickBeat) : numSamples;

    for (auto i = 0; i < numSamples; ++i)
    {
        if (i >= clickOffset)
        {
            // Before beat 0 a click sounds only for a recording, and from there on only if the
            // click control is on. The count of beats goes on in either case.
            if (! muted && (nextClickBeat < 0 ? recording.get() : params.looperClick.isOn()))
            {
                const auto hz = nextClickBeat % beatsPerBar == 0 ? accentHz : clickHz;
                clickRadiansPerSample = juce::MathConstants<double>::twoPi * hz / sampleRate;
                clickPhase = 0.0;
                clickLevel = clickStartLevel;
            }

            clickOffset = offsetOf ((double) ++nextClickBeat);
        }

        if (clickLevel < clickEndLevel)
            continue;

        if (bus != nullptr && ! muted)
            bus[i] += clickLevel * (float) std::sin (clickPhase);

        // Phase and level also move on while muted, so a click ends on time and is not resumed
        // later.
        clickPhase += clickRadiansPerSample;
        clickLevel *= clickDecay;
    }
}
} // namespace corvan
