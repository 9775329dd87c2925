#pragma once

#include "engine/Block.h"
#include "engine/Parameters.h"
#include "engine/sync/Tempo.h"
#include "engine/transport/TransportStatus.h"

namespace corvan
{
/** Tells outboard gear where the tape is: our own position message, and MIDI clock with song position. */
class MidiSyncOutput
{
public:
    MidiSyncOutput (const TransportStatus&, const Tempo&, const Parameters&);

    /** Audio thread. Adds to the block's `midiOut`. */
    void process (Block&) noexcept;

private:
    void sendPositionSysEx (Block&) noexcept;
    void sendClock (Block&) noexcept;
    void followTape (const Block&, bool rolling) noexcept;
    void relocate (Block&, double beats, int ppqn) noexcept;
    void sendPulsesUpTo (Block&, std::int64_t pulse) noexcept;

    const TransportStatus& status;
    const Tempo& tempo;
    const Parameters& parameters;

    std::optional<double> lastQuarterSecond;

    /** Runs at the set speed rather than the motor's, so that wow and flutter stay out of the clock. */
    double clockSeconds = 0.0;

    std::int64_t pulsesSent = 0;
    float lastOffsetMs = 0.0f;
    bool running = false;
};
} // namespace corvan
