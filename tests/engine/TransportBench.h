#pragma once

#include "ControlBench.h"
#include "engine/sync/Metronome.h"
#include "engine/transport/LoopPoints.h"
#include "engine/transport/Transport.h"

namespace corvan::test
{
/** The keys, the loop and the metronome, on half a minute of tape that moves only when a test moves it. */
struct TransportBench : ControlBench
{
    TransportBench() { EXPECT_TRUE (reel.prepare (sampleRate, 30.0)); }

    TransportState state() const { return status.transportState; }
    std::pair<double, double> loop() const { return { status.loopInSeconds, status.loopOutSeconds }; }

    EngineLocks locks;
    Notices notices;
    Reel reel;
    AutomationLanes lanes { parameters, changes };
    TransportSounds sounds { parameters };
    Transport transport { status, reel, parameters, lanes, sounds, notices };
    LoopPoints loopPoints { status, reel, changes };
    Metronome metronome { tempo, status, reel, parameters, locks };
};
} // namespace corvan::test
