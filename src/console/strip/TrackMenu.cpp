/*
 * Builds the popup menu for one track and carries out the item picked from it. The two halves are
 * joined only by the item ids: makeTrackMenu gives them out, and applyTrackChoice turns them back
 * into an action or a group number. Erasing and clearing automation pass through a Question, which
 * pairs the wording with the Engine method to run, while the other choices take effect at once.
 */
#include "console/strip/TrackMenu.h"

#include "appearance/CommandIds.h"
#include "appearance/widgets/Alerts.h"
#include "console/GroupColours.h"

namespace corvan
{
namespace
{
// Ids that have no case in applyTrackChoice are read there as groups, so a new action needs both
// an id of its own below joinGroup and a case.
enum ItemId
{
    eraseTrack = 1,
    toggleTape = 2,
    clearAutomation = 3,

    /** A group's number is added to this. */
    joinGroup = 100
};

struct Question
{
    juce::String title, message, confirmButton;
    void (Engine::*action) (int track);
};

juce::String titleOf (int track)
{
    return "Track " + juce::String (track + 1);
}

Question eraseQuestion (int track)
{
    return { "Erase " + titleOf (track) + "?",
             "Are you sure you want to permanently erase all audio on this track?\nThis cannot be undone.", "ERASE",
             &Engine::eraseTrack };
}

Question clearAutomationQuestion (int track)
{
    return { "Clear Automation?", "Remove all automation data for " + titleOf (track) + "?\nMode will reset to OFF.",
             "CLEAR", &Engine::clearTrackAutomation };
}

void ask (const Question& question, Engine& engine, juce::Component& strip, int track)
{
    // The action is copied because the question is a temporary that ends with the call to ask. The
    // strip is held weakly, so an answer that comes after it has gone does nothing.
    const auto act = [&engine, track, action = question.action, alive = juce::Component::SafePointer (&strip)]
    {
        if (alive != nullptr)
            (engine.*action) (track);
    };

    askToConfirm (question.title, question.message, question.confirmButton, act);
}
} // namespace

juce::PopupMenu makeTrackMenu (const TrackGroups& groups, int track)
{
    const auto current = groups.getChannelGroup (track);

    juce::PopupMenu groupMenu;
    groupMenu.addSectionHeader ("Assign Track to Group");
    groupMenu.addItem (joinGroup + TrackGroups::noGroup, "None", true, current == TrackGroups::noGroup);

    // The id follows the group's number and not its place in the menu: group 3 has id 103 even if
    // groups 1 and 2 are disabled and left out.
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
        case eraseTrack: return ask (eraseQuestion (track), processor.engine, strip, track);
        case clearAutomation: return ask (clearAutomationQuestion (track), processor.engine, strip, track);
        case toggleTape: return sendCommand (processor, command::maskingTape);
        // Undoes the sum made in makeTrackMenu, so 103 joins group 3 and the "None" item gives
        // back noGroup.
        default: return processor.engine.groups.setChannelGroup (track, itemId - joinGroup);
    }
}
} // namespace corvan
