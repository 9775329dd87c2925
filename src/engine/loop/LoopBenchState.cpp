/*
 * Runs a loop machine: its tapes, its transport and the capture that sets the loop's length.
 * Commands are mostly left as requests, which takeRequests() carries out at the start of a block;
 * render() then fixes one transport state for the block, updates the defects and hands a LoopPass
 * to the path, which returns the new position and transport. prepare() and swapTapes() replace the
 * tapes and first drop whatever was under way, so they must not overlap with render().
 */
#include "engine/loop/LoopBenchState.h"

namespace corvan
{
namespace
{
constexpr int minCapacityFrames = 1024;
constexpr double firstLoopSeconds = 4.0;
// Without spare time, prepare() could round the capacity down to a frame less than the loop.
constexpr double offlineSpareSeconds = 0.25;
// Factors per block: a peak of 1.0 falls to 0.8 and 0.64 while running, to 0.6 and 0.36 when
// stopped.
constexpr float runningMeterFall = 0.8f, stoppedMeterFall = 0.6f;
} // namespace

void LoopBenchState::prepare (double newSampleRate, double seconds)
{
    newSampleRate = sampleRateOrFallback (newSampleRate);
    seconds = juce::jlimit (1.0, maxLoopSeconds, seconds);
    const auto frames = std::max (minCapacityFrames, (int) (seconds * newSampleRate));

    // Repeating the same setup must keep the loop, since everything below starts on new tapes.
    if (newSampleRate == sampleRate && frames == getCapacityFrames())
        return;

    // Comes before the length is carried over: during a capture loopLength holds the whole
    // capacity, and cancelling puts the earlier length back.
    cancelCapture();
    dropRequests();

    sampleRate = newSampleRate;
    capacitySeconds = seconds;
    tapes = { LoopTape (frames), LoopTape (frames) };
    // The length is carried over in frames, not seconds, and limited to the new capacity.
    loopLength = limitLength (loopLength > 0 ? loopLength.get() : firstLoopSeconds * newSampleRate);
    position = 0.0;
    lastTransport = LoopTransport::stop;
    speedFactor = 1.0f;
    defects.wear = 0.0f;
    path.prepare (newSampleRate, seconds);
}

void LoopBenchState::reset()
{
    LoopTapes none;
    swapTapes (none, ! mono);
}

LoopTapes LoopBenchState::makeTapes (const juce::AudioBuffer<float>& audio, int length) const
{
    const auto newLength = limitLength (length);
    // The loop may be longer than its material: a length of 100000 with 80000 frames of audio
    // copies 80000, but still records 100000 as the length if the capacity allows. A negative
    // length copies nothing.
    const auto available = (size_t) juce::jlimit (0, std::min (newLength, audio.getNumSamples()), length);
    LoopTapes made;

    for (int side = 0; side < (int) made.size(); ++side)
    {
        // Mono audio goes to both sides. Audio without channels gives -1, and so an empty span.
        const auto channel = std::min (side, audio.getNumChannels() - 1);
        const auto material =
            channel < 0 ? std::span<const float>() : std::span (audio.getReadPointer (channel), available);

        made[(size_t) side] = LoopTape (getCapacityFrames(), material);
        made[(size_t) side].recordedLength = newLength;
    }

    return made;
}

// The old tapes go back to the caller in `other`, so that they can be freed outside any
// suspension.
void LoopBenchState::swapTapes (LoopTapes& other, bool stereo) noexcept
{
    // Has to come before the new length is set, which the length restored by cancelling would
    // otherwise overwrite.
    cancelCapture();
    dropRequests();
    std::swap (tapes, other);

    if (hasLoop())
        loopLength = tapes[0].recordedLength;

    mono = ! stereo;
    position = 0.0;
    // Setting both makes the next play count as a start.
    transport = lastTransport = LoopTransport::stop;
    path.halt();
    peakLevel = peakLeft = peakRight = 0.0f;
}

void LoopBenchState::render (std::array<const float*, 2> inputs, juce::AudioBuffer<float>& output) noexcept
{
    const juce::ScopedNoDenormals noDenormals;
    // This also settles lastTransport, which the whole block goes by even if a command arrives
    // meanwhile.
    takeRequests (output.getNumSamples());

    if (lastTransport == LoopTransport::stop)
    {
        path.halt();
        output.clear();
        meter (output, stoppedMeterFall);
        return;
    }

    defects.followAge (age, mono);
    defects.wearOn (output.getNumSamples() / sampleRate, autoAge, loopSeconds(), mono);
    // Repeated in each running block, as the length or the seam switch may have changed.
    updateLoopSeam();

    LoopPass pass { .transport = lastTransport, .capturing = capturing, .length = lengthInUse(), .position = position };
    path.process (pass, inputs, output);
    position = pass.position;

    // A command that arrived during the block holds over AUTO STOP.
    if (auto expected = lastTransport; pass.transport != expected)
        transport.compare_exchange_strong (expected, pass.transport);

    // Relies on the position taken back above, from which the captured length is measured.
    if (pass.ranOutOfTape)
        closeLoopCapture (LoopTransport::play);

    meter (output, runningMeterFall);
}

void LoopBenchState::followTransport (const SyncEvents& events) noexcept
{
    if (! dawSync || capturing)
        return;

    // Only plain playing is stopped here; a recording carries on.
    if (auto playing = LoopTransport::play; events.armed)
        transport.compare_exchange_strong (playing, LoopTransport::stop);

    // The bench starts only from a stop, and rewinds only if this exchange made it start. When
    // both events come together, a playing bench is stopped and started again from the top.
    if (auto stopped = LoopTransport::stop; events.launched && hasLoop())
        if (transport.compare_exchange_strong (stopped, LoopTransport::play))
            rewindRequest = true;
}

void LoopBenchState::command (LoopTransport next) noexcept
{
    // During a capture the command is held until the next block, where it closes the loop and
    // becomes what follows.
    if (capturing)
        pendingCommand = (int) next;
    else
        transport = next;
}

void LoopBenchState::cue (LoopTransport next, bool startsCapture, double waitFrames) noexcept
{
    cueCommand = next;
    cueCapture = startsCapture;
    cueSamples = waitFrames;
    // Raised last, because countCueDown() reads the other values once it sees this flag.
    cueing = true;
}

void LoopBenchState::takeRequests (int numFrames) noexcept
{
    // Clearing comes first, so that a capture requested for the same block is not cancelled by it.
    if (clearRequest.exchange (false))
    {
        erase();
        cancelCapture();
    }

    // Ignored during a capture, where the position is the length recorded so far.
    if (rewindRequest.exchange (false) && ! capturing)
        position = 0.0;

    // Must precede the two checks below, so that a cue which falls due acts in this block.
    countCueDown (numFrames);

    if (captureRequest.exchange (false) && ! capturing)
        startCapture();

    if (const auto next = pendingCommand.exchange (noCommand); next != noCommand)
    {
        if (capturing)
            closeLoopCapture ((LoopTransport) next);
        else
            transport = (LoopTransport) next;
    }

    const auto current = transport.load();
    const auto starts = lastTransport == LoopTransport::stop && current != LoopTransport::stop;
    const auto startsFirstTake = isRecording (current) && ! isRecording (lastTransport) && ! hasLoop();

    // Starting from a stop, or recording for the first time with no loop, begins at the top. Going
    // from play to record over a loop keeps its place.
    if (! capturing && (starts || startsFirstTake))
        position = 0.0;

    lastTransport = current;
}

void LoopBenchState::countCueDown (int numFrames) noexcept
{
    if (! cueing)
        return;

    // Fires at the block start nearest to the cue. With blocks of 512, a wait of 700 leaves 188
    // and fires at the second block; a wait of 800 leaves 288 and fires at the third, 224 frames
    // late.
    if (cueSamples > numFrames / 2.0)
    {
        cueSamples += -numFrames;
        return;
    }

    if (cueCapture)
        captureRequest = true;
    else
        command (cueCommand);

    cueing = false;
}

void LoopBenchState::erase() noexcept
{
    for (auto& tape : tapes)
        tape.clear();

    defects.clear();
}

void LoopBenchState::startCapture() noexcept
{
    erase();
    path.halt();
    position = 0.0;
    // The whole tape is in use during a capture; the earlier length is kept in case it is
    // cancelled.
    savedLoopLength = loopLength.exchange (getCapacityFrames());
    capturing = true;
    transport = LoopTransport::record;
}

void LoopBenchState::cancelCapture() noexcept
{
    if (! capturing)
        return;

    // Only the length returns: startCapture() has already erased the old loop.
    loopLength = limitLength (savedLoopLength);
    position = 0.0;
    capturing = false;
}

void LoopBenchState::closeLoopCapture (LoopTransport next) noexcept
{
    // A capture runs forwards and never wraps, so the position is the distance it has travelled.
    auto length = limitLength (position);

    // The length goes to the nearest whole number of grid steps, but at least one. With a grid of
    // 24000, 100000 frames become 96000, and 10000 become 24000. A grid below minLoopFrames leaves
    // it as played.
    if (const double grid = quantGrid; grid >= minLoopFrames)
        length = limitLength (std::nearbyint (std::max (1.0, std::round (length / grid)) * grid));

    loopLength = length;

    for (auto& tape : tapes)
        tape.recordedLength = length;

    position = 0.0;
    transport = next;
    capturing = false;
    updateLoopSeam();
}

// Requests made for the old tapes must not act on the new ones. A rewind may stay, as both callers
// set the position to 0.
void LoopBenchState::dropRequests() noexcept
{
    clearRequest = captureRequest = cueing = false;
    pendingCommand = noCommand;
}

void LoopBenchState::meter (const juce::AudioBuffer<float>& output, float fall) noexcept
{
    const auto left = output.getMagnitude (0, 0, output.getNumSamples());
    const auto right = output.getMagnitude (1, 0, output.getNumSamples());

    peakLeft = std::max (left, peakLeft * fall);
    peakRight = std::max (right, peakRight * fall);
    peakLevel = std::max (peakLeft.get(), peakRight.get());
}

int LoopBenchState::limitLength (double frames) const noexcept
{
    // The inner maximum keeps the range valid when the capacity is smaller than the shortest loop.
    return (int) juce::jlimit<double> (minLoopFrames, std::max (minLoopFrames, getCapacityFrames()), frames);
}

int LoopBenchState::lengthInUse() const noexcept
{
    return limitLength (capturing ? getCapacityFrames() : loopLength.get());
}

juce::AudioBuffer<float> LoopBenchState::copyLoop() const
{
    juce::AudioBuffer<float> audio (mono ? 1 : 2, lengthInUse());

    for (int side = 0; side < audio.getNumChannels(); ++side)
        tapes[(size_t) side].copyTo ({ audio.getWritePointer (side), (size_t) audio.getNumSamples() });

    return audio;
}

std::unique_ptr<LoopBenchState> LoopBenchState::makeOfflineBenchCopy() const
{
    if (! hasLoop())
        return nullptr;

    const auto audio = copyLoop();
    auto copy = std::make_unique<LoopBenchState>();
    // The copy needs its capacity before makeTapes(), which limits the length to it.
    copy->prepare (sampleRate, audio.getNumSamples() / sampleRate + offlineSpareSeconds);

    auto copiedTapes = copy->makeTapes (audio, audio.getNumSamples());
    // Assigns only the LoopSettings part; tapes and defects are copied separately.
    static_cast<LoopSettings&> (*copy) = *this;
    copy->handSpeed = 0.0f;
    copy->swapTapes (copiedTapes, audio.getNumChannels() > 1);

    copy->defects.copyFrom (defects, age);
    copy->path.settle();
    // Set after swapTapes(), which leaves the copy stopped.
    copy->transport = LoopTransport::play;
    return copy;
}

void LoopBenchState::paintLoopDefect (double place, int band, DefectKind kind, float radiusSeconds,
                                      float strength) noexcept
{
    // The place is a fraction of the loop: 0.25 of an 8 second loop is 2 seconds.
    defects.stampDefect ({ juce::jlimit (0.0, 1.0, place) * loopSeconds(), band, kind, radiusSeconds, strength });
}

void LoopBenchState::eraseLoopDefects (double place, double radiusSeconds) noexcept
{
    defects.eraseDefects (juce::jlimit (0.0, 1.0, place) * loopSeconds(), radiusSeconds);
}

void LoopBenchState::shiftLoopDefects (int frames) noexcept
{
    // At 48000 Hz, 4800 trimmed frames move the defects 0.1 seconds earlier.
    defects.shiftEarlier (frames / sampleRate, age);
    updateLoopSeam();
}

void LoopBenchState::clearLoopDefects() noexcept
{
    defects.clear();
    // render() does not reach the seam while the bench is stopped, so it is updated here.
    updateLoopSeam();
}

void LoopBenchState::updateLoopSeam() noexcept
{
    if (seam)
        defects.placeSeam (loopSeconds());
    else
        defects.removeSeam();
}
} // namespace corvan
