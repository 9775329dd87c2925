/*
 * Streams the mix from the audio thread to a file through a lock-free queue. capture() hands each
 * block to the current Take, whose own thread drains the queue into a draft beside the target.
 * start() and stop() swap takes under a spin lock that the audio thread merely tries, and the slow
 * work on files happens outside that lock. A take must be out of reach of capture() before it is
 * finished, because finishing drains the queue from the calling thread.
 */
#include "reels/render/LiveBounce.h"

#include "reels/render/RenderFile.h"

namespace corvan
{
namespace
{
juce::String draftFor (const OpenFolder& folder, const juce::File& target)
{
    const auto name = target.getFileNameWithoutExtension() + " (incomplete)";
    auto draft = name + ".wav";

    // For "Mix.wav" it tries "Mix (incomplete).wav", then "Mix (incomplete) 2.wav", and so on.
    // Whatever holds a name, a link or a folder included, makes it move on, so an earlier draft is
    // kept.
    for (int number = 2; folder.lookAt (draft).kind != FileKind::missing; ++number)
        draft = name + " " + juce::String (number) + ".wav";

    return draft;
}
} // namespace

/** One file, with the queue and the thread that feed it. */
class LiveBounce::Take final : private juce::Thread
{
public:
    Take (const std::shared_ptr<const OpenFolder>& openFolder, const juce::File& target, double rate)
        : juce::Thread ("Live Bounce Thread"),
          sampleRate (rate),
          folder (*openFolder),
          draft (draftFor (folder, target)),
          file (openFolder, target.getFileName(), rate, draft)
    {
    }

    // Waits without a time limit: run() uses the members, so the thread has to end before they are
    // destroyed.
    ~Take() override { stopThread (-1); }

    juce::Result begin()
    {
        const auto status = file.getStatus();

        // The thread starts once the file is known to be open. If it is not, whatever was made
        // under the draft's name is removed.
        if (status.wasOk())
            startThread();
        else
            removeDraft();

        return status;
    }

    // Queues a block whole or drops it whole, so both sides stay in step. It never waits for
    // space: a dropped block sets the flag that finish() reports.
    void push (const Block& block) noexcept
    {
        // After a change of device, the rest would play at the wrong pitch.
        if (! isSameSampleRate (block.sampleRate, sampleRate) || fifo.getFreeSpace() < block.numSamples)
        {
            hasGaps = true;
            return;
        }

        // The frames become visible to the reader when `room` goes out of scope, after both sides
        // are copied. A block that meets the end of the queue is split: 512 frames written from
        // index 262000 put 144 there and 368 at index 0.
        const auto room = fifo.write (block.numSamples);

        for (const auto side : { 0, 1 })
        {
            const auto* mix = block.buses.mix.getReadPointer (side);
            std::copy_n (mix, room.blockSize1, queuedSides[side] + room.startIndex1);
            std::copy_n (mix + room.blockSize1, room.blockSize2, queuedSides[side] + room.startIndex2);
        }
    }

    juce::Result finish()
    {
        // The queue allows one reader at a time, so the thread has to be gone before drain() is
        // called here for what it left behind.
        stopThread (-1);
        drain();

        if (const auto finished = file.finish(); finished.failed())
            return salvage (finished);

        return hasGaps ? juce::Result::fail ("The live mix was saved, but parts of it are missing.")
                       : juce::Result::ok();
    }

private:
    /** Some five seconds, since a busy disk can stall for more than one. */
    static constexpr int queueFrames = 1 << 18;

    // At 48 kHz this is about 85 ms of audio, appended and flushed before its room in the queue is
    // given back.
    static constexpr int mostFramesPerFlush = 1 << 12;
    static constexpr int pollMs = 20;

    void run() override
    {
        for (; ! threadShouldExit(); wait (pollMs))
            drain();
    }

    void drain()
    {
        while (fifo.getNumReady() > 0)
        {
            // The room is released at the end of this pass, after the appends, so push() cannot
            // overwrite frames that are still being written.
            const auto ready = fifo.read (std::min (fifo.getNumReady(), mostFramesPerFlush));
            file.append (queued, juce::Range<int>::withStartAndLength (ready.startIndex1, ready.blockSize1));
            file.append (queued, juce::Range<int>::withStartAndLength (ready.startIndex2, ready.blockSize2));
            // Stays true once any flush has reported true, so a later failure does not make
            // salvage() discard what the draft already holds.
            draftHoldsAudio |= file.flush();
        }
    }

    juce::Result salvage (const juce::Result& failure) const
    {
        // The draft is worth naming if audio reached it and it is still a plain file there. Should
        // the folder's present path be unknown, the message gives the bare file name.
        if (const auto where = folder.whereNow(); draftHoldsAudio && folder.lookAt (draft).kind == FileKind::file)
            return juce::Result::fail (failure.getErrorMessage() + "\n\nAs much as could be written is kept in:\n"
                                       + (where ? where->getChildFile (draft).getFullPathName() : draft.quoted()));

        removeDraft();
        return failure;
    }

    void removeDraft() const
    {
        // Something other than a plain file under that name is left alone.
        if (folder.lookAt (draft).kind == FileKind::file)
            folder.remove (draft);
    }

    const double sampleRate;
    const OpenFolder& folder;
    const juce::String draft;
    // Opened with `folder` and `draft`, so it has to be declared after them. `folder` is a mere
    // reference: start() finishes the old take before it lets go of the shared pointer.
    RenderFile file;
    bool draftHoldsAudio = false;
    Relaxed<bool> hasGaps;

    juce::AbstractFifo fifo { queueFrames };
    juce::AudioBuffer<float> queued { 2, queueFrames };

    /** For the audio thread: writing through the buffer would set a flag in it that the other thread sets too. */
    float* const* const queuedSides = queued.getArrayOfWritePointers();
};

LiveBounce::LiveBounce (const Reel& openReel) : reel (openReel) {}

LiveBounce::~LiveBounce()
{
    // A destructor has nobody to tell of a failure, so call stop() first where the result matters.
    std::ignore = stop();
}

juce::Result LiveBounce::start (const juce::File& target, std::shared_ptr<const OpenFolder> targetFolder)
{
    // Gaps in the last take count as a failure too, and then the new bounce does not begin.
    if (const auto stopped = stop(); stopped.failed())
        return stopped;

    if (targetFolder == nullptr)
        targetFolder = openFolderOf (target);

    if (! targetFolder->isOpen())
        return juce::Result::fail (describeRefusal (*targetFolder));

    // The take is opened and its thread is running before exchangeTake() shows it to the audio
    // thread. If begin() fails, `file` and `folder` still name the last bounce.
    auto next = std::make_unique<Take> (targetFolder, target, reel.getSampleRate());
    const auto result = next->begin();

    if (result.wasOk())
    {
        file = target;
        folder = std::move (targetFolder);
        exchangeTake (std::move (next));
    }

    return result;
}

std::optional<juce::File> LiveBounce::whereNow() const
{
    const auto where = folder != nullptr ? folder->whereNow() : std::nullopt;
    return where ? std::optional (where->getChildFile (file.getFileName())) : std::nullopt;
}

juce::Result LiveBounce::stop()
{
    // Once the exchange returns, capture() can no longer reach the take, nor be in the middle of a
    // push to it. Writing out the rest then happens without the lock.
    const auto last = exchangeTake (nullptr);
    return last != nullptr ? last->finish() : juce::Result::ok();
}

void LiveBounce::capture (const Block& block) noexcept
{
    // The lock is otherwise taken just for the swap in exchangeTake(), so a failed try can cost a
    // block at the edges of a take but not in its midst.
    if (const juce::SpinLock::ScopedTryLockType lock (takeLock); lock.isLocked() && take != nullptr)
        take->push (block);
}

std::unique_ptr<LiveBounce::Take> LiveBounce::exchangeTake (std::unique_ptr<Take> next)
{
    const juce::SpinLock::ScopedLockType lock (takeLock);
    bouncing = next != nullptr;
    return std::exchange (take, std::move (next));
}
} // namespace corvan
