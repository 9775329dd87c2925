/*
 * Renders a range to a temporary WAV with the destination tracks left out, then prints that file
 * onto them. mixdownFor() picks what is heard, and printFor() works out the place and the level.
 * The printing starts once the whole render has succeeded, so a cancel reaches the tape with
 * nothing.
 */
#include "reels/render/BounceToTape.h"

#include "platform/UserFolders.h"
#include "reels/render/Mixdown.h"
#include "reels/render/TapePrint.h"

namespace corvan
{
namespace
{
constexpr float quietestMasterVolume = 0.01f;

MixdownRequest mixdownFor (const BounceRequest& bounce, const juce::File& file)
{
    // A stereo bounce to track 2 gives 0b11 << 2 = 0b1100, which leaves out tracks 2 and 3.
    const auto destinations = TrackSet (bounce.stereo ? 0b11 : 0b01) << (std::size_t) bounce.track;
    return { file, bounce.range, destinations, true, bounce.includeAuxReturns };
}

PrintRequest printFor (const BounceRequest& bounce, const juce::File& file, const Engine& engine)
{
    // The level divides by this, so the floor keeps it finite with the master fader at zero: at
    // most 100 / mixBusGain().
    const auto masterVolume = std::max (engine.parameters.masterVolume.get(), quietestMasterVolume);

    return { .file = file,
             .track = bounce.track,
             .counterSeconds = bounce.range.getStart() - engine.status.zeroOffsetSeconds,
             .mode = bounce.stereo ? PrintMode::splitStereo : PrintMode::monoMixdown,
             .level = 1.0f / (mixBusGain (engine.parameters) * masterVolume),
             .ignoreSpeed = true };
}
} // namespace

juce::Result bounceToTape (Engine& engine, const BounceRequest& request, const ProgressCallback& progress)
{
    // Held across both steps, so that the reel rendered is the reel printed on. renderMixdown()
    // takes the same lock again, which a juce::CriticalSection allows its own thread.
    const juce::ScopedLock sameReel (engine.locks.saveLock);

    if (const auto checked = checkCanPrint (engine, request.track); checked.failed())
        return checked;

    const auto file = temporaryFolder().getChildFile ("Corvan_InternalBounce.wav");
    auto result = renderMixdown (engine, mixdownFor (request, file), progress);

    if (result.wasOk())
        result = printAudioToTrack (engine, printFor (request, file, engine));

    file.deleteFile();
    return result;
}
} // namespace corvan
