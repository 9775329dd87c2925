#pragma once

#include "engine/loop/LoopDefects.h"
#include "engine/loop/LoopRecordHead.h"
#include "engine/loop/LoopTapHead.h"

namespace corvan
{
/** One block's run of the tape. The signal path leaves the transport and the position as they are at its end. */
struct LoopPass
{
    LoopTransport transport;

    /** The tape runs forwards only, and stops short of the join instead of crossing it. */
    bool capturing;

    int length;
    double position;
    bool ranOutOfTape = false;
};

/** What a running bench does with each sample: it moves the tape, plays the heads, records and mixes. */
class LoopSignalPath
{
public:
    LoopSignalPath (const LoopSettings&, LoopTapes&, LoopTapeChannels&);

    void prepare (double sampleRate, double capacitySeconds) noexcept;

    /** Takes up the settings without gliding to them. */
    void settle() noexcept;

    /** The transport has stopped, so that the next recording is a new take. */
    void halt() noexcept;

    /** A missing left input is silent, and a missing right one is the left. */
    void process (LoopPass&, std::array<const float*, 2> inputs, juce::AudioBuffer<float>& output) noexcept;

private:
    using Frame = std::array<float, 2>;

    /** The playback filters run over this many frames at once, after the heads have read and written them. */
    static constexpr int framesPerRun = 64;

    /** What the frames of a run leave for the filters and the output. */
    struct Run
    {
        using Values = std::array<float, framesPerRun>;

        std::array<Values, 2> played, walks, tapped;
        Values gains, hissShares;

        /** Where each side's samples in the cell under its head begin. */
        std::array<int, 2> cellStart {};
    };

    void beginBlock (const LoopPass&) noexcept;
    void processFrame (const LoopPass&, const LoopCapstan::Motion&, Frame input, int frame) noexcept;
    void readTape (std::size_t side, int frame, double position, double speed) noexcept;
    void filterCell (std::size_t side, int end) noexcept;
    void finishRun (int numFrames, float* left, float* right) noexcept;
    Frame playTaps (const LoopPass&, const LoopCapstan::Motion&) noexcept;
    float joinFadeAt (const LoopPass&) const noexcept;

    const LoopSettings& settings;
    LoopTapes& tapes;
    LoopTapeChannels& channels;

    LoopCapstan capstan;
    LoopRecordHead recordHead;
    std::array<LoopTapHead, LoopSettings::numTaps> taps;
    juce::SmoothedValue<float> inputGain, outputGain, echoGain;

    std::size_t numSides = 2;
    float drive = 1.0f, echoState = 0.0f, echoDamping = 1.0f;
    double secondsPerFrame = 0.0;
    Run run;
};
} // namespace corvan
