/*
 * Looks up a group's dot colour and its name in one table, so that the strips and the menus agree.
 */
#include "console/GroupColours.h"

#include "engine/automation/TrackGroups.h"

namespace corvan
{
namespace
{
struct NamedColour
{
    const char* name;
    juce::uint32 argb;
};

// Entry 0 belongs to group 1. The names show up in menus through groupColourSuffix.
constexpr NamedColour colours[TrackGroups::numGroups] = {
    { "Red", 0xffff0000 },    { "Blue", 0xff00ffff },  { "Green", 0xff00ff00 },  { "Yellow", 0xffffff00 },
    { "Purple", 0xff9b59b6 }, { "Cyan", 0xff48ffff },  { "Orange", 0xffffa500 }, { "Pink", 0xffff69b4 },
    { "Teal", 0xff008080 },   { "White", 0xffffffff }, { "Grey", 0xff808080 },   { "Brown", 0xffa52a2a },
};

NamedColour colourOf (int group)
{
    // Group 0 becomes -1 here, which isPositiveAndBelow rejects just as it does a number past the
    // end.
    return juce::isPositiveAndBelow (group - 1, TrackGroups::numGroups) ? colours[group - 1]
                                                                        : NamedColour { "White", 0xffffffff };
}
} // namespace

juce::Colour groupColour (int group)
{
    return juce::Colour (colourOf (group).argb);
}

juce::String groupColourSuffix (int group)
{
    return " (" + juce::String (colourOf (group).name) + ")";
}
} // namespace corvan
