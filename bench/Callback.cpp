/*
 * Measures how long the audio callback takes under four loads: tape playback, recording, a stopped
 * tape and running loop benches. Each benchmark builds its own Machine, puts it in the wanted
 * state outside the timed loop, then hands it to timeCallback, which feeds blocks to the processor
 * and reports the speed against real time. Setup order matters, since the timed loop only keeps
 * going what was started before it.
 */
#include "RealTime.h"

#include "harness/Machine.h"

namespace corvan::bench
{
namespace
{
using test::Machine;

constexpr double takeStartSeconds = 4.0, takeSeconds = 20.0;

/** Twice round the take, so that a recording meets blank tape and then its own first pass. */
constexpr int blocksTimed = 7500;

// Changes the track count under the tape lock, which is released on return, before any block is
// processed.
void useAllTracks (Machine& machine)
{
    const ScopedTapeAccess access (machine.engine.locks);
    std::ignore = machine.engine.reel.setNumTracks (maxTracks);
}

/** Times the callback with a tone on the first input. The tape goes round the same stretch. */
void timeCallback (benchmark::State& state, Machine& machine, float inputLevel = 0.25f)
{
    const auto blockSeconds = machine.blockSize / machine.sampleRate;
    // Two whole cycles fit one block, so the same samples can be repeated without a jump at the
    // block's edge. With 256 samples at 48 kHz that is 375 Hz.
    const auto input = test::sine (2.0 / blockSeconds, blockSeconds, machine.sampleRate, inputLevel);
    auto& reel = machine.engine.reel;

    juce::AudioBuffer<float> audio (2, machine.blockSize);
    juce::MidiBuffer midi;

    for ([[maybe_unused]] auto iteration : state)
    {
        // Checked before the block, so the tape may run past the end of the take by part of a
        // block before it goes back.
        if (reel.getPositionSeconds() > takeStartSeconds + takeSeconds)
            reel.locateAllTracks (takeStartSeconds);

        // processBlock writes its output over the buffer, so the tone has to be copied in again
        // for each block.
        audio.copyFrom (0, 0, input.data(), machine.blockSize);
        midi.clear();
        machine.processor.processBlock (audio, midi);
    }

    reportRealTime (state, blockSeconds);
}

void play24 (benchmark::State& state)
{
    Machine machine;
    useAllTracks (machine);

    for (int track = 0; track < maxTracks; ++track)
    {
        machine.putOnTape (track, test::sine (110.0 + 37.0 * track, takeSeconds, machine.sampleRate, 0.05f),
                           takeStartSeconds);

        for (int aux = 0; aux < numAuxReturns; ++aux)
            machine.parameters.track (track).send (aux).set (0.3f);
    }

    machine.rollFrom (takeStartSeconds);
    timeCallback (state, machine);
}

void record24 (benchmark::State& state)
{
    Machine machine;
    useAllTracks (machine);
    machine.rollFrom (takeStartSeconds);

    for (int track = 0; track < maxTracks; ++track)
        machine.arm (track);

    machine.press (TransportState::record);
    timeCallback (state, machine);
}

/** The demo's layout: eight tracks with music on tape, sending to both returns, and the tape stopped before it. */
void rest8 (benchmark::State& state)
{
    constexpr int numTracks = 8;
    constexpr double settleSeconds = 5.0;

    Machine machine;

    {
        const ScopedTapeAccess access (machine.engine.locks);
        std::ignore = machine.engine.reel.setNumTracks (numTracks);
    }

    for (int track = 0; track < numTracks; ++track)
    {
        machine.putOnTape (track, test::sine (110.0 + 37.0 * track, takeSeconds, machine.sampleRate, 0.05f),
                           takeStartSeconds);
        // Spreads the tracks evenly from -0.7 for the first to 0.7 for the eighth.
        machine.parameters.track (track).pan.set (-0.7f + 0.2f * (float) track);
        machine.parameters.track (track).aux1Send.set (0.25f);
        machine.parameters.track (track).aux2Send.set (0.1f);
    }

    // Runs before the timing starts, so these five seconds are not in the result. The timed blocks
    // then get a silent input, as the level passed is 0.
    machine.run (settleSeconds);
    timeCallback (state, machine, 0.0f);
}

void loopBenches10 (benchmark::State& state)
{
    Machine machine;
    auto& benches = machine.engine.benches;

    // Starts with the primary bench and goes on until createExtraLoopBench returns null, so the
    // host's own limit sets how many benches run.
    for (auto* bench = &benches.getPrimaryLoopBenchHost(); bench != nullptr; bench = benches.createExtraLoopBench())
    {
        benches.enable (*bench);
        bench->sources = BenchSources { 0 };
        bench->state.command (LoopTransport::soundOnSound);
    }

    timeCallback (state, machine);
}
} // namespace

BENCHMARK (play24)->Iterations (blocksTimed);
BENCHMARK (record24)->Iterations (blocksTimed);
BENCHMARK (rest8)->Iterations (blocksTimed);
BENCHMARK (loopBenches10)->Iterations (blocksTimed);
} // namespace corvan::bench
