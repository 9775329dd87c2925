#pragma once

#include "engine/loop/LoopCapstan.h"
#include "engine/loop/LoopTape.h"
#include "engine/tape/ElasticWrite.h"

namespace corvan
{
/** The erase and record heads of a bench, which lay a take over the loop or in its place. */
class LoopRecordHead
{
public:
    void prepare (double sampleRate) noexcept;

    /** Call before each block. Returns true when a take begins with it. */
    bool beginBlock (const LoopSettings&, LoopTransport, double position, int loopLength) noexcept;

    /** Ends a take at once. */
    void halt() noexcept;

    /** Moves on by a sample. Returns whether anything is to be written at it. */
    bool advance (double position, const LoopCapstan::Motion&, float speedFade) noexcept;

    void write (LoopTape&, float sample) const noexcept;

    /** Brings the peaks of what this block has written up to date. */
    void endBlock (std::span<LoopTape>) const noexcept;

    /** Tells of the head crossing the join. Returns true when AUTO STOP ends the take there; it then fades out. */
    bool stopsAtJoin() noexcept;

private:
    juce::SmoothedValue<float> gate;
    LoopTransport mode = LoopTransport::stop;
    bool autoStop = false, fadingOut = false;
    float overdubKeep = 1.0f;
    int length = 0;

    /** Where the head is and has been, counted on through the join. */
    double takeStart = 0.0, takeTravel = 0.0;
    double blockTravel = 0.0, leastTravel = 0.0, mostTravel = 0.0, blockStart = 0.0;
    bool hasWritten = false;

    ElasticWrite spread;
    double spreadFraction = -1.0;
    int index = 0, eraseStart = 0;
    float keep = 1.0f, gain = 0.0f;
};
} // namespace corvan
