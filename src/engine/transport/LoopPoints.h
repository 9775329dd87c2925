#pragma once

#include "engine/ChangeFlag.h"
#include "engine/tape/Reel.h"
#include "engine/transport/TransportStatus.h"

#include <juce_data_structures/juce_data_structures.h>

namespace corvan
{
/** The commands that set the loop. Its points are seconds of tape, wherever the counter's zero is. Any thread. */
class LoopPoints
{
public:
    static constexpr double shortestLoopSeconds = 0.05;

    LoopPoints (TransportStatus&, const Reel&, ChangeFlag&);

    /** When a point lands on or beyond the other, that moves along and the loop keeps its length. */
    void setLoopInHere() noexcept;
    void setLoopOutHere() noexcept;

    /** For dragging a point, which stops short of the other. Each returns where it came to rest. */
    double setLoopStart (double seconds) noexcept;
    double setLoopEnd (double seconds) noexcept;

    void clearLoop() noexcept;
    void toggleLoop() noexcept;

    /** Message thread. The loop as properties of the reel's state; a state without them gives a new reel's loop. */
    void writeState (juce::ValueTree&) const;
    void readState (const juce::ValueTree&);

private:
    double here() const noexcept { return std::max (0.0, reel.getPositionSeconds()); }
    double lengthToKeep() const noexcept;
    void setPoints (double inSeconds, double outSeconds) noexcept;

    TransportStatus& status;
    const Reel& reel;
    ChangeFlag& changes;
};
} // namespace corvan
