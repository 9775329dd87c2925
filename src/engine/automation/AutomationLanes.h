#pragma once

#include "engine/Parameters.h"

#include <span>

namespace corvan
{
/** Files may hold other values, which are kept and act as `off`. */
enum class AutomationMode
{
    off = 0,
    read = 1,
    touch = 2,
    latch = 3,
    write = 4
};

/** Whether the reel has the channel: one of its tracks, or an aux return. */
constexpr bool channelExists (int channel, int numTracks) noexcept
{
    return channel >= 0 && (channel < numTracks || (channel >= maxTracks && channel < numMixerChannels));
}

/** The level of every mixer channel along the tape, as its fader's normalised value at each hundredth of a second
    on the counter. Channels out of range are ignored.
*/
class AutomationLanes
{
public:
    static constexpr int cellsPerSecond = 100;
    static constexpr int laneLength = (int) maxReelSeconds * cellsPerSecond;

    /** Every lane starts flat at its fader's level. */
    AutomationLanes (const Parameters&, ChangeFlag&);

    /** Any thread. */
    AutomationMode getAutomationMode (int channel) const noexcept;
    void setAutomationMode (int channel, AutomationMode) noexcept;

    /** Any thread. True in the modes that play the lane back. */
    bool isPlayedBack (int channel) const noexcept;

    /** Any thread. Whether the user holds the channel's fader. */
    bool isTouched (int channel) const noexcept;
    void setTouched (int channel, bool touched) noexcept;

    /** Any thread, when the tape stops: Write falls back to Latch, so that the next pass does not wipe this one. */
    void endWritePass (int numTracks) noexcept;

    /** Not for the audio thread, which skips its automation while one of these holds the lanes. */
    void flattenAutomationLane (int channel);
    void flattenAndSwitchOff (int numTracks);
    void clearAutomation();
    void swapChannels (int first, int second);
    bool hasAutomationCurves() const;
    std::vector<float> copyLane (int channel) const;

    /** Overwrites the lane from its start, holding the values to 0 to 1. Not for the audio thread. */
    void fillLane (int channel, std::span<const float> values);

    /** The cell under the counter, held to the lane. */
    static int cellAt (double counterSeconds) noexcept;

    /** For an offline render: only while processing is suspended and nobody edits the lanes. */
    float valueAt (int channel, double counterSeconds) const noexcept;

private:
    friend class FaderAutomation;

    struct AutomationLane
    {
        Relaxed<AutomationMode> mode;
        Relaxed<bool> touched;

        /** The channel has written since the tape started, and goes on writing until it stops. */
        Relaxed<bool> latched;

        std::vector<float> cells;
    };

    static bool isChannel (int channel) noexcept { return channelExists (channel, maxTracks); }
    AutomationLane& at (int channel) noexcept { return lanes[(std::size_t) channel]; }
    const AutomationLane& at (int channel) const noexcept { return lanes[(std::size_t) channel]; }

    const Parameters& parameters;
    ChangeFlag& changes;
    juce::CriticalSection automationLock;
    std::array<AutomationLane, numMixerChannels> lanes;
};
} // namespace corvan
