/*
 * Records audio into a buffer and turns the take into a sample on a pad. `start` allocates the
 * whole buffer and raises `active` last, `append` fills it block by block, and `finish` takes it
 * away, trims it and stores it. `append` gives up its block when it cannot get the lock at once,
 * so it does not wait.
 */
#include "instruments/sampler/PadCapture.h"

#include "instruments/sampler/SamplerKit.h"
#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr size_t shortestTake = 32;
constexpr float silenceLevel = 0.012f;

void trimSilentEnds (std::vector<float>& take)
{
    const auto sounds = [] (float value) { return std::abs (value) >= silenceLevel; };

    take.erase (take.begin(), std::ranges::find_if (take, sounds));
    const auto end = std::find_if (take.rbegin(), take.rend(), sounds).base();
    // A take with no value at the silence level is emptied by the line that trims its start, and
    // is then filled up to 32 zeros here.
    take.resize (std::max (shortestTake, (size_t) (end - take.begin())));
}
} // namespace

bool PadCapture::start (int padIndex, double sampleRate)
{
    if (active || ! isPadIndex (padIndex))
        return false;

    pad = padIndex;
    takeSampleRate = sampleRateOrFallback (sampleRate);

    {
        const juce::SpinLock::ScopedLockType lock (bufferLock);
        buffer.assign ((size_t) (longestSeconds * takeSampleRate), 0.0f);
        count = 0;
    }

    active = true;
    return true;
}

void PadCapture::append (const float* samples, int numSamples) noexcept
{
    const juce::SpinLock::ScopedTryLockType lock (bufferLock);

    if (! lock.isLocked() || ! active)
        return;

    const auto room = (int) buffer.size() - count;
    std::copy_n (samples, std::min (numSamples, room), buffer.begin() + count);
    count += std::min (numSamples, room);

    // With room for 100 samples, a block of 512 adds 100 and ends the capture. A block that fits
    // exactly ends it too.
    if (numSamples >= room)
        active = false;
}

std::vector<float> PadCapture::stopAndTake()
{
    // Lowered before the lock is taken, so that an `append` coming later leaves the buffer alone.
    active = false;

    const juce::SpinLock::ScopedLockType lock (bufferLock);
    buffer.resize ((size_t) count.exchange (0));
    return std::exchange (buffer, {});
}

juce::Result PadCapture::finish (PadSamplerEngine* sampler)
{
    auto take = stopAndTake();

    // The capture has been stopped and its buffer emptied by now, even if the take is dropped.
    if (sampler == nullptr || take.size() < shortestTake)
        return juce::Result::ok();

    trimSilentEnds (take);

    Sample sample { .sampleRate = takeSampleRate, .name = "REC " + juce::String (pad + 1) };
    sample.audio.setSize (1, (int) take.size());
    sample.audio.copyFrom (0, 0, take.data(), (int) take.size());

    // Even a take that cannot be written goes onto its pad, from where it can still be played and saved in a kit.
    const auto written = sample.saveAs (padFile (pad, "rec"));
    sampler->pads[(size_t) pad].assign (std::move (sample));

    return written.failed() ? written : writeSamplerKit (*sampler);
}
} // namespace corvan
