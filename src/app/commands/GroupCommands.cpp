/*
 * Carries out the Groups menu on the engine's track groups, and refreshes the face after each
 * change. The constructor ties the command ids to the methods, turning range indexes that start at
 * 0 into group numbers that start at 1. Creating and renaming wait for an alert's answer, guarded
 * by `whileAlive`; the other commands act at once.
 */
#include "app/commands/GroupCommands.h"

namespace corvan
{
namespace
{
juce::String numberedName (int group)
{
    return "Group " + juce::String (group);
}

/** A row with a text field for every group in use. */
class GroupNameList : public juce::Component
{
public:
    explicit GroupNameList (const TrackGroups& groups)
    {
        constexpr int labelWidth = 65, fieldWidth = 160, fieldHeight = 24, rowHeight = 28;

        for (int group = 1; group <= TrackGroups::numGroups; ++group)
        {
            if (! groups.isGroupEnabled (group))
                continue;

            // Taken before `rows[group]` adds the new row, so the first field lies at 0. Groups
            // that are not enabled leave no gap: with only 1 and 4 in use, their rows lie at 0 and
            // 28.
            const auto y = rowHeight * (int) rows.size();
            auto& [label, field] = rows[group];

            label.setText (numberedName (group) + ":", juce::dontSendNotification);
            label.setColour (juce::Label::textColourId, findColour (juce::AlertWindow::textColourId));
            label.setBounds (0, y, labelWidth, fieldHeight);
            addAndMakeVisible (label);

            field.setComponentID ("grp" + juce::String (group));
            field.setText (groups.getGroupName (group));
            // Lets Return and Escape through to the alert, where they press its buttons.
            field.setEscapeAndReturnKeysConsumed (false);
            field.setBounds (labelWidth, y, fieldWidth, fieldHeight);
            addAndMakeVisible (field);
        }

        setSize (labelWidth + fieldWidth, rowHeight * (int) rows.size());
    }

    // An emptied field stores an empty name, for which `getGroupDisplayName` then shows the
    // number.
    void giveNamesTo (TrackGroups& groups) const
    {
        for (const auto& [group, row] : rows)
            groups.setGroupName (group, row.field.getText());
    }

private:
    struct Row
    {
        juce::Label label;
        juce::TextEditor field;
    };

    // A map never moves its entries, which matters because the labels and fields are child
    // components and cannot be moved or copied.
    std::map<int, Row> rows;
};
} // namespace

GroupCommands::GroupCommands (const CommandContext& context) : CommandFamily (context)
{
    // Each group has a block of `idsPerGroup` ids, one for each track, counted from 0. If a block
    // were 100 ids long, index 205 would mean group 3, track 5.
    const auto assign = [this] (int index)
    { assignTrack (index / command::idsPerGroup + 1, index % command::idsPerGroup); };

    commands.add (command::createGroup, [this] { createGroup(); });
    commands.add (command::renameGroups, [this] { renameGroups(); });
    commands.add (command::deleteAllGroups, [this] { deleteAllGroups(); });
    commands.addRange (command::assignTrack, assign);
    commands.addRange (command::enableGroup, [this] (int index) { flipEnabled (index + 1); });

    addLinkSwitches (command::linkMuteSolo, GroupLink::muteSolo);
    addLinkSwitches (command::linkPan, GroupLink::pan);
    addLinkSwitches (command::linkEq, GroupLink::eqTrim);
}

/** The group is claimed only by the answer, so a cancelled question leaves the reel unchanged. */
void GroupCommands::createGroup()
{
    auto group = 1;

    // Finds the lowest free number for the suggested name: with 1 and 2 in use it offers "Group
    // 3". A result above `numGroups` means that all are taken.
    while (groups.isGroupEnabled (group))
        ++group;

    if (group > TrackGroups::numGroups)
        return showNotice ("Group Limit Reached", "You have reached the maximum of 12 track groups.");

    const auto claim = [this] (const juce::String& name)
    {
        // The group is claimed on the answer and may differ from the number suggested, so the name
        // goes to the one that `claimFreeGroup` returns.
        groups.setGroupName (groups.claimFreeGroup (name), name);
        editor.refreshFace();
    };

    askForText ({ "Create Group", "New Group created! Enter a name:", {}, numberedName (group), "Save" },
                whileAlive (claim));
}

void GroupCommands::renameGroups()
{
    // The alert does not own a custom component. The copy of this pointer in `onAnswer` keeps the
    // fields alive until the answer has been read.
    const auto names = std::make_shared<GroupNameList> (groups);

    auto alert =
        showSafeMessageBox ("Rename Groups", "Rename your active groups below:", juce::MessageBoxIconType::InfoIcon);
    alert->addCustomComponent (names.get());
    alert->addConfirmAndCancel ("Save Names");

    const auto onAnswer = [this, names] (int answer)
    {
        if (answer == 0)
            return;

        names->giveNamesTo (groups);
        editor.refreshFace();
    };

    showAlert (std::move (alert), whileAlive (onAnswer));
}

void GroupCommands::deleteAllGroups()
{
    // Puts the links back as well as disabling, so that a group enabled later starts with mute and
    // solo linked, and pan and EQ trim not.
    for (int group = 1; group <= TrackGroups::numGroups; ++group)
    {
        groups.setGroupEnabled (group, false);
        groups.setLinked (group, GroupLink::muteSolo, true);
        groups.setLinked (group, GroupLink::pan, false);
        groups.setLinked (group, GroupLink::eqTrim, false);
    }

    // Tracks count from 0, unlike groups.
    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
        groups.setChannelGroup (track, TrackGroups::noGroup);

    editor.refreshFace();
}

void GroupCommands::assignTrack (int group, int track)
{
    // The ids can reach past the tracks that the reel has.
    if (! engine.reel.hasTrack (track))
        return;

    // Choosing the group that the track is already in takes it out; choosing another moves it
    // there.
    groups.setChannelGroup (track, groups.getChannelGroup (track) == group ? TrackGroups::noGroup : group);
    editor.refreshFace();
}

void GroupCommands::flipEnabled (int group)
{
    groups.setGroupEnabled (group, ! groups.isGroupEnabled (group));
    editor.refreshFace();
}

// Each kind of link has a range of its own, with index 0 for group 1. `link` is captured by value
// because the switch runs long after this call.
void GroupCommands::addLinkSwitches (command::Range ids, GroupLink link)
{
    const auto flip = [this, link] (int index)
    {
        groups.setLinked (index + 1, link, ! groups.isLinked (index + 1, link));
        editor.refreshFace();
    };

    commands.addRange (ids, flip);
}

juce::String getGroupDisplayName (const TrackGroups& groups, int group)
{
    const auto name = groups.getGroupName (group);
    return name.isNotEmpty() ? name : numberedName (group);
}
} // namespace corvan
