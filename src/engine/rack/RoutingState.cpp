/*
 * Keeps the routing as flat attributes on one element, with the track's number from 0 at the end
 * of the name, as in "outMap_0". Reading puts a default in place of what is missing, and takes the
 * master pair before the tracks because masterBits is the default for their outputs.
 */
#include "engine/rack/RoutingState.h"

#include "engine/rack/EntryState.h"

namespace corvan
{
namespace
{
/** Decimal, as it is written, unless it can only be hexadecimal. */
std::uint32_t readBitSet (const juce::XmlElement& element, const juce::String& attribute, std::uint32_t fallback)
{
    constexpr auto digits = "0123456789";
    constexpr std::uint32_t lower31Bits = 0x7fffffff;

    if (! element.hasAttribute (attribute))
        return fallback;

    const auto& text = element.getStringAttribute (attribute);

    // "1f" has a letter and gives 31, while "10" is all digits and gives 10, not 16. The mask
    // drops the top bit, so "ffffffff" becomes 0x7fffffff.
    if (! text.containsOnly (digits) && text.toLowerCase().containsOnly ("0123456789abcdef"))
        return (std::uint32_t) text.getHexValue32() & lower31Bits;

    // Reading stops at the first character that is no digit: "12;x" gives 12. An attribute that is
    // present but empty gives 0, not the fallback.
    return (std::uint32_t) text.initialSectionContainingOnly (digits).getLargeIntValue();
}
} // namespace

void writeRoutingState (juce::XmlElement& element, const Routing& routing, const TrackGroups& groups)
{
    element.setAttribute ("masterL", routing.masterL);
    element.setAttribute ("masterR", routing.masterR);
    groups.writeGroups (element);

    for (int index = 0; index < maxTracks; ++index)
    {
        const auto& track = routing.tracks[(std::size_t) index];
        const juce::String number (index);

        element.setAttribute ("track_" + number, track.inputSource);
        groups.writeMembership (element, index);
        element.setAttribute ("outMap_" + number, juce::String (track.outMap.get()));
        element.setAttribute ("preMap_" + number, juce::String (track.preMap.get()));
    }
}

void readRoutingState (const juce::XmlElement& element, Routing& routing, TrackGroups& groups)
{
    routing.masterL = readIntWithin (element, "masterL", 0, maxDeviceChannels - 1, 0);
    routing.masterR = readIntWithin (element, "masterR", 0, maxDeviceChannels - 1, 1);
    groups.readState (element);

    for (int index = 0; index < maxTracks; ++index)
    {
        auto& track = routing.tracks[(std::size_t) index];
        const juce::String number (index);

        // The track keeps the code that Source makes of the stored number, not the raw number
        // itself.
        track.inputSource = Source::fromCode (element.getIntAttribute ("track_" + number, Source::noneCode)).toCode();
        track.outMap = readBitSet (element, "outMap_" + number, routing.masterBits());
        track.preMap = readBitSet (element, "preMap_" + number, 0);
    }
}
} // namespace corvan
