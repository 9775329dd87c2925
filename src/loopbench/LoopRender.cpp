/*
 * Bounces a loop to a WAV file by running a copy of a bench block by block. startLoopRender takes
 * the copy from the live bench, fixes the length in frames and hands a job to a progress window;
 * the job then runs renderLoopToFile. The job shares ownership of the copy, so the copy lasts as
 * long as the job does. The file is committed only after every frame has been written.
 */
#include "loopbench/LoopRender.h"

#include "appearance/widgets/ProgressJob.h"
#include "loopbench/LoopLengths.h"
#include "support/AudioFiles.h"

namespace corvan
{
namespace
{
constexpr int framesPerBlock = 1024;
constexpr int wavBits = 24;
} // namespace

juce::Result renderLoopToFile (LoopBenchState& copy, const juce::File& target, juce::int64 numFrames, bool stereo,
                               const ProgressCallback& progress, std::shared_ptr<const OpenFolder> folder)
{
    const juce::ScopedNoDenormals noDenormals;

    if (folder == nullptr)
        folder = openFolderOf (target);

    AudioFileWriter writer (
        *folder, target.getFileName(),
        { .sampleRate = copy.getSampleRate(), .numChannels = stereo ? 2 : 1, .bitsPerSample = wavBits });
    juce::AudioBuffer<float> output (2, framesPerBlock);

    juce::int64 written = 0;

    while (written < numFrames)
    {
        // Asked before each block, so a cancel waits for one block at most and returns without a
        // commit. A file of a single frame reports 1.0, as its only call would otherwise say 0.
        if (progress && ! progress (numFrames < 2 ? 1.0 : (double) written / (double) numFrames))
            return juce::Result::fail ("The bounce was cancelled.");

        // The last block is cut to what is left: 2500 frames go out as 1024, 1024 and 452.
        const auto count = (int) std::min<juce::int64> (framesPerBlock, numFrames - written);
        // Refers to the memory of output, so a shorter last block needs no samples of its own.
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), 2, count);
        copy.render ({}, block);

        if (! stereo)
        {
            // The mean is built in channel 0: 0.8 on the left and 0.4 on the right add up to 1.2,
            // halved to 0.6.
            block.addFrom (0, 0, block, 1, 0, count);
            block.applyGain (0, 0, count, 0.5f);
        }

        if (! writer.write (block, 0, count))
            break;

        written += count;
    }

    // A refused block is not counted in written, so it ends here; the writer's own error is
    // preferred when it has one.
    if (written < numFrames)
        return writer.getStatus().failed() ? writer.getStatus()
                                           : juce::Result::fail ("Couldn't write " + target.getFullPathName());

    return writer.commit();
}

juce::Result startLoopRender (const LoopBenchState& bench, const juce::File& target, double seconds, bool stereo,
                              const juce::Result& whenCancelled, std::function<void (const juce::Result&)> onFinished,
                              std::shared_ptr<const OpenFolder> folder)
{
    std::shared_ptr<LoopBenchState> copy = bench.makeOfflineBenchCopy();

    if (copy == nullptr)
        return juce::Result::fail ("There is no loop recorded yet.");

    const auto rate = copy->getSampleRate();
    // The cast drops a part of a frame. The status text is worked out from this result, so it
    // shows the length after the limits.
    const auto numFrames = (juce::int64) (juce::jlimit (shortestExportSeconds, longestExportSeconds, seconds) * rate);
    const auto status = "Rendering " + juce::String ((double) numFrames / rate, 1) + "s...";

    auto work = [copy, target, numFrames, stereo, folder] (const ProgressCallback& report)
    { return renderLoopToFile (*copy, target, numFrames, stereo, report, folder); };

    ProgressJob::launch (std::make_unique<ProgressJob> (ProgressJob::Style { .title = "Bouncing loop...",
                                                                             .status = status,
                                                                             .bodyText = status,
                                                                             .whenCancelled = whenCancelled },
                                                        std::move (work)),
                         std::move (onFinished));
    // This says only that the job was launched; how it went reaches onFinished.
    return juce::Result::ok();
}
} // namespace corvan
