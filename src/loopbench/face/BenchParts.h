#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "loopbench/BenchRouting.h"
#include "loopbench/BenchTempo.h"
#include "loopbench/LoopTrim.h"
#include "loopbench/TapeHands.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The logic behind one bench's face, which its panels share. Message thread. */
struct BenchParts
{
    BenchParts (SpoolvaneDelayAudioProcessor&, LoopBenchHost&, MillisecondClock);

    SpoolvaneDelayAudioProcessor& processor;
    LoopBenchHost& host;
    LoopBenchState& state;

    /** True for the first face ever shown on this bench, which gives the engine the controls' defaults. */
    const bool firstFace;

    LoopTransportKeys keys;
    BenchTempo tempo;
    LoopTrim trim;
    DefectBrush brush { state };
    ReelHand reel { state };
    BenchRouting routing;

    ConsoleButtonLook keyLook;
};
} // namespace corvan
