#pragma once

#include "engine/Block.h"
#include "engine/Parameters.h"

namespace corvan
{
/** Measures how far the driver's reported latency is out: it sends a burst of noise through the master, and times
    its return to track 1's input through a loopback cable. The result becomes the record offset.
*/
class RecordOffsetProbe
{
public:
    /** Message thread. */
    explicit RecordOffsetProbe (Parameters&);

    /** Message thread. A measurement that hears nothing ends by itself and changes nothing. */
    void start() noexcept { phase = Phase::requested; }
    bool isMeasuring() const noexcept { return phase != Phase::idle; }

    /** Audio thread, after the inputs are gathered. */
    void process (Block&) noexcept;

private:
    enum class Phase
    {
        idle,
        requested,
        listening,
        heard
    };

    float nextBurstSample() noexcept;
    void storeMeasuredRecordOffset();

    Parameters& parameters;
    std::atomic<Phase> phase { Phase::idle };
    Relaxed<int> measuredOffsetSamples;

    int elapsedSamples = 0;
    juce::Random random;
    DeferredCall store { [this] { storeMeasuredRecordOffset(); } };
};
} // namespace corvan
