/*
 * Times the rendering of a minute of tape, with a tone on every track, to a WAV file. The tape is
 * filled once, and each iteration renders the same request to the same path.
 */
#include "reels/render/Mixdown.h"

#include "RealTime.h"
#include "harness/Machine.h"
#include "harness/ScratchHome.h"

namespace corvan::bench
{
namespace
{
void mixdown24 (benchmark::State& state)
{
    constexpr double seconds = 60.0;

    test::Machine machine;

    if (! machine.engine.reel.setNumTracks (maxTracks))
        return state.SkipWithError ("There is no memory for the tape.");

    // At 0.04 each, 24 tones add up to at most 0.96 on tape.
    for (int track = 0; track < maxTracks; ++track)
        machine.putOnTape (track, test::sine (110.0 * (track + 1), seconds, machine.sampleRate, 0.04f));

    const MixdownRequest request { test::scratchFile ("mixdown.wav"), { 0.0, seconds } };

    for ([[maybe_unused]] auto iteration : state)
        if (const auto result = renderMixdown (machine.engine, request); result.failed())
            state.SkipWithError (result.getErrorMessage().toRawUTF8());

    // An iteration that spends 2 seconds on these 60 gives an xRealTime of 30.
    reportRealTime (state, seconds);
}
} // namespace

BENCHMARK (mixdown24)->Unit (benchmark::kMillisecond);
} // namespace corvan::bench
