/*
 * Ties together the logic objects that one bench's panels share, so that a key handled in keys can
 * reach trim.
 */
#include "loopbench/face/BenchParts.h"

namespace corvan
{
namespace
{
DeviceInputs inputsOf (const SpoolvaneDelayAudioProcessor& processor)
{
    if (auto* device = processor.getOpenDevice())
        return { device->getInputChannelNames(), device->getActiveInputChannels() };

    return {};
}
} // namespace

BenchParts::BenchParts (SpoolvaneDelayAudioProcessor& owner, LoopBenchHost& bench, MillisecondClock now)
    : processor (owner),
      host (bench),
      state (bench.state),
      firstFace (! bench.markFaceInitialised()),
      keys (bench, owner.engine.benches, owner.engine.tempo, owner.engine.clock, BenchFaceSettings::shared(), now),
      tempo (bench.state, owner.engine.metronome, owner.engine.tempo, now),
      trim (bench, keys, owner.engine.tempo),
      routing (bench, owner.engine, [&owner] { return inputsOf (owner); })
{
    // Hooked up here because keys is built before trim. Both callbacks hold this, so the object
    // has to stay at its address while keys can call them.
    keys.onLoopRewrite = [this] { trim.resetCaptureView(); };
    keys.onSnap = [this] (double beats) { trim.matchProjectTempo (beats); };
}
} // namespace corvan
