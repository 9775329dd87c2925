#include "console/strip/TrackMenu.h"

#include "appearance/CommandIds.h"
#include "appearance/widgets/Alerts.h"
#include "console/GroupColours.h"

namespace corvan
{
namespace
{
enum ItemId
{
    eraseTrack = 1,
    toggleTape = 2,
    clearAutomation = 3,

    /** A group's number is added to this. */
    joinGroup = 100
};

using SafeStrip = juce::Component::SafePointer<juce::Component>;

juce::String titleOf (int track)
{
    return "Track " + juce::String (track + 1);
}

void askToErase (Engine& engine, SafeStrip strip, int track)
{
    const auto erase = [&engine, strip, track]
    {
        if (strip == nullptr)
            return;

        const ScopedTapeAccess access (engine.locks);
        engine.reel.clearTrack (track);
    };

    askToConfirm ("Erase " + titleOf (track) + "?",
                  "Are you sure you want to permanently erase all audio on this track?\nThis cannot be undone.",
                  "ERASE", erase);
}

void askToClearAutomation (Engine& engine, SafeStrip strip, int track)
{
    const auto clear = [&engine, strip, track]
    {
        if (strip == nullptr)
            return;

        engine.automation.flattenAutomationLane (track);
        engine.automation.setAutomationMode (track, AutomationMode::off);
        engine.changes.markDirty();
    };

    askToConfirm ("Clear Automation?",
                  "Remove all automation data for " + titleOf (track) + "?\nMode will reset to OFF.", "CLEAR", clear);
}
} // namespace

juce::PopupMenu makeTrackMenu (const TrackGroups& groups, int track)
{
    const auto current = groups.getChannelGroup (track);

    juce::PopupMenu groupMenu;
    groupMenu.addSectionHeader ("Assign Track to Group");
    groupMenu.addItem (joinGroup + TrackGroups::noGroup, "None", true, current == TrackGroups::noGroup);

    for (int group = 1; group <= TrackGroups::numGroups; ++group)
        if (groups.isGroupEnabled (group))
            groupMenu.addItem (joinGroup + group, groups.getGroupName (group) + groupColourSuffix (group), true,
                               current == group);

    juce::PopupMenu menu;
    menu.addSectionHeader (titleOf (track));
    menu.addSubMenu ("Link / Group Fader", groupMenu);
    menu.addSeparator();
    menu.addItem (eraseTrack, "Erase Track (Clear Audio)");
    menu.addItem (clearAutomation, "Clear Automation");
    menu.addSeparator();
    menu.addItem (toggleTape, "Toggle Masking Tape (Scribble Strip)");
    return menu;
}

void applyTrackChoice (SpoolvaneDelayAudioProcessor& processor, juce::Component& strip, int track, int itemId)
{
    switch (itemId)
    {
        case eraseTrack: return askToErase (processor.engine, &strip, track);
        case clearAutomation: return askToClearAutomation (processor.engine, &strip, track);
        case toggleTape: return sendCommand (processor, command::maskingTape);
        default: return processor.engine.groups.setChannelGroup (track, itemId - joinGroup);
    }
}
} // namespace corvan
