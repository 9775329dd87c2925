#pragma once

#include "engine/ChangeFlag.h"
#include "engine/Limits.h"

#include <juce_core/juce_core.h>

#include <array>

namespace corvan
{
/** What a group couples besides its faders. The console applies these; the engine only keeps them. */
enum class GroupLink
{
    muteSolo,
    pan,
    eqTrim
};

/** Groups 1 to 12, and the group of each mixer channel. Numbers out of range are ignored.

    Any thread, except that the audio thread keeps away from the names.
*/
class TrackGroups
{
public:
    static constexpr int numGroups = 12;
    static constexpr int noGroup = 0;

    explicit TrackGroups (ChangeFlag&);

    bool isGroupEnabled (int group) const noexcept { return isGroup (group) && at (group).enabled; }
    void setGroupEnabled (int group, bool enabled) noexcept;

    /** "None" for `noGroup`. */
    juce::String getGroupName (int group) const;
    void setGroupName (int group, const juce::String&);

    bool isLinked (int group, GroupLink) const noexcept;
    void setLinked (int group, GroupLink, bool linked) noexcept;

    /** Enables the first unused group and returns it, or -1 when all are in use. An empty name keeps its old one. */
    int claimFreeGroup (const juce::String& name);

    int getChannelGroup (int channel) const noexcept;
    void setChannelGroup (int channel, int group) noexcept;
    void swapChannels (int first, int second) noexcept;

    /** The channel's group if that is enabled, else `noGroup`. */
    int activeGroupOf (int channel) const noexcept;

    /** The groups' share of the reel's ROUTING element: all twelve groups, and one track's membership. */
    void writeGroups (juce::XmlElement& routing) const;
    void writeMembership (juce::XmlElement& routing, int track) const;
    void readState (const juce::XmlElement& routing);

private:
    struct Group
    {
        Relaxed<bool> enabled;
        std::array<Relaxed<bool>, 3> links;
        juce::String name;
    };

    static bool isGroup (int group) noexcept { return group >= 1 && group <= numGroups; }
    Group& at (int group) noexcept { return groups[(std::size_t) group - 1]; }
    const Group& at (int group) const noexcept { return groups[(std::size_t) group - 1]; }

    ChangeFlag& changes;
    juce::CriticalSection nameLock;
    std::array<Group, numGroups> groups;
    std::array<Relaxed<int>, numMixerChannels> channelGroups;
};
} // namespace corvan
