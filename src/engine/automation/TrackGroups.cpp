/*
 * Holds the switch, name and links of each group and the group number of each mixer channel, and
 * carries them to and from attributes of an XML element. Names are strings and need nameLock;
 * everything else is a Relaxed value that is read and set without it. The setters mark the change
 * flag when they accept a value, but readState() does not.
 */
#include "engine/automation/TrackGroups.h"

namespace corvan
{
namespace
{
struct LinkAttribute
{
    GroupLink link;
    const char* prefix;
    bool initial;
};

// Writing and reading both go through this table, so the two cannot disagree on a name. The last
// column is the value for a link whose attribute is absent. GroupLink values index Group::links,
// so another link needs room there as well as a row here.
constexpr LinkAttribute linkAttributes[] = { { GroupLink::muteSolo, "grpLnkMS_", true },
                                             { GroupLink::pan, "grpLnkPan_", false },
                                             { GroupLink::eqTrim, "grpLnkEQ_", false } };

// These prefixes are part of the stored format: with a changed one, attributes written earlier
// would no longer be found. Groups are numbered from 1 and tracks from 0, so the first of each are
// "grpEn_1" and "group_0".
constexpr auto enabledPrefix = "grpEn_";
constexpr auto namePrefix = "grpName_";
constexpr auto membershipPrefix = "group_";

juce::String numbered (const char* prefix, int number)
{
    return prefix + juce::String (number);
}
} // namespace

TrackGroups::TrackGroups (ChangeFlag& changeFlag) : changes (changeFlag)
{
    // An element without attributes yields the defaults: groups disabled, named "Group 1" and so
    // on, with only mute and solo linked.
    readState (juce::XmlElement ("ROUTING"));
}

void TrackGroups::setGroupEnabled (int group, bool enabled) noexcept
{
    if (! isGroup (group))
        return;

    at (group).enabled = enabled;
    changes.markDirty();
}

juce::String TrackGroups::getGroupName (int group) const
{
    const juce::ScopedLock lock (nameLock);
    // The returned string is made before the lock is released, so a rename on another thread
    // cannot disturb it.
    return isGroup (group) ? at (group).name : "None";
}

void TrackGroups::setGroupName (int group, const juce::String& name)
{
    if (! isGroup (group))
        return;

    const juce::ScopedLock lock (nameLock);
    at (group).name = name;
    changes.markDirty();
}

bool TrackGroups::isLinked (int group, GroupLink link) const noexcept
{
    // The range check comes first because at() subtracts 1 from the number and would index out of
    // bounds for `noGroup`.
    return isGroup (group) && at (group).links[(std::size_t) link];
}

void TrackGroups::setLinked (int group, GroupLink link, bool linked) noexcept
{
    if (! isGroup (group))
        return;

    at (group).links[(std::size_t) link] = linked;
    changes.markDirty();
}

int TrackGroups::claimFreeGroup (const juce::String& name)
{
    for (int group = 1; group <= numGroups; ++group)
    {
        // Free means disabled: with 1 and 2 enabled and 3 not, group 3 is enabled and returned.
        if (isGroupEnabled (group))
            continue;

        setGroupEnabled (group, true);

        if (name.isNotEmpty())
            setGroupName (group, name);

        return group;
    }

    return -1;
}

int TrackGroups::getChannelGroup (int channel) const noexcept
{
    // A channel out of range reads as being in no group.
    return juce::isPositiveAndBelow (channel, numMixerChannels) ? channelGroups[(std::size_t) channel].get() : noGroup;
}

void TrackGroups::setChannelGroup (int channel, int group) noexcept
{
    // `noGroup` is accepted besides the real groups, as the way to take a channel out. Any other
    // number leaves the membership as it was.
    if (! juce::isPositiveAndBelow (channel, numMixerChannels) || ! (isGroup (group) || group == noGroup))
        return;

    channelGroups[(std::size_t) channel] = group;
    changes.markDirty();
}

void TrackGroups::swapChannels (int first, int second) noexcept
{
    const auto groupOfFirst = getChannelGroup (first);
    setChannelGroup (first, getChannelGroup (second));
    setChannelGroup (second, groupOfFirst);
}

int TrackGroups::activeGroupOf (int channel) const noexcept
{
    const auto group = getChannelGroup (channel);
    // Membership outlives the switch: a disabled group keeps its channels, and they act together
    // again once it is enabled.
    return isGroupEnabled (group) ? group : noGroup;
}

void TrackGroups::writeGroups (juce::XmlElement& routing) const
{
    for (int group = 1; group <= numGroups; ++group)
    {
        routing.setAttribute (numbered (enabledPrefix, group), isGroupEnabled (group));
        routing.setAttribute (numbered (namePrefix, group), getGroupName (group));

        for (const auto& attribute : linkAttributes)
            routing.setAttribute (numbered (attribute.prefix, group), isLinked (group, attribute.link));
    }
}

void TrackGroups::writeMembership (juce::XmlElement& routing, int track) const
{
    // Covers a single track, so the caller has to go through the tracks itself.
    routing.setAttribute (numbered (membershipPrefix, track), getChannelGroup (track));
}

void TrackGroups::readState (const juce::XmlElement& routing)
{
    // Held over the whole loop because the names are replaced in it.
    const juce::ScopedLock lock (nameLock);

    for (int number = 1; number <= numGroups; ++number)
    {
        auto& group = at (number);
        group.enabled = routing.getBoolAttribute (numbered (enabledPrefix, number));
        group.name = routing.getStringAttribute (numbered (namePrefix, number), numbered ("Group ", number));

        for (const auto& [link, prefix, initial] : linkAttributes)
            group.links[(std::size_t) link] = routing.getBoolAttribute (numbered (prefix, number), initial);
    }

    for (int track = 0; track < maxTracks; ++track)
    {
        const auto group = routing.getIntAttribute (numbered (membershipPrefix, track));
        // A missing attribute reads as 0, and a stored number such as 13 or -1 is no group, so
        // each of these ends as `noGroup`.
        channelGroups[(std::size_t) track] = isGroup (group) ? group : noGroup;
    }
}
} // namespace corvan
