#pragma once

#include "appearance/looks/CustomLookAndFeel.h"
#include "console/page/StudioConsoleComponent.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"

#include <gmock/gmock.h>

namespace corvan::test
{
/** The real processor under the skinned interface. */
class Desk : public testing::Test
{
protected:
    Desk() { juce::LookAndFeel::setDefaultLookAndFeel (&skinnedLook); }

    ~Desk() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        runPendingMessages();
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    void setNumTracks (int count)
    {
        const ScopedTapeAccess access (engine.locks);
        ASSERT_TRUE (engine.reel.setNumTracks (count));
    }

    /** Returns the group's number. It links nothing but what every group does. */
    int groupOf (std::initializer_list<int> tracks)
    {
        const auto group = engine.groups.claimFreeGroup ("Drums");

        for (const auto link : { GroupLink::muteSolo, GroupLink::pan, GroupLink::eqTrim })
            engine.groups.setLinked (group, link, false);

        for (const auto track : tracks)
            engine.groups.setChannelGroup (track, group);

        return group;
    }

    std::vector<int> tracksWhere (const std::function<bool (int)>& holds) const
    {
        std::vector<int> tracks;

        for (int track = 0; track < maxTracks; ++track)
            if (holds (track))
                tracks.push_back (track);

        return tracks;
    }

    CustomLookAndFeel skinnedLook;
    Machine machine;
    Engine& engine = machine.engine;
    Parameters& parameters = machine.parameters;
};

inline const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier },
    rightButton { juce::ModifierKeys::rightButtonModifier };

/** Holds modifier keys down for as long as it lives. */
using HeldKeys = juce::ScopedValueSetter<juce::ModifierKeys>;

/** The texts of a menu's items and those of its submenus, with a tick as " *". */
inline std::vector<std::string> itemsOf (const juce::PopupMenu& menu)
{
    std::vector<std::string> texts;

    for (juce::PopupMenu::MenuItemIterator items (menu, true); items.next();)
        if (const auto& item = items.getItem(); item.itemID > 0)
            texts.push_back (item.text.toStdString() + (item.isTicked ? " *" : ""));

    return texts;
}

inline int idOfItem (const juce::PopupMenu& menu, const juce::String& text)
{
    for (juce::PopupMenu::MenuItemIterator items (menu, true); items.next();)
        if (items.getItem().text == text && items.getItem().itemID > 0)
            return items.getItem().itemID;

    throw std::runtime_error ("No item reads " + text.toStdString());
}

/** A click that delivers no messages, during which a menu would notice that the tests have no focus, and close. */
inline void pressAndRelease (juce::Component& button)
{
    const auto event = mouseEventOn (button, {}, leftButton);
    button.mouseDown (event);
    button.mouseUp (event);
}

inline int numOpenMenus()
{
    return juce::Component::getNumCurrentlyModalComponents();
}

/** Closes the open menu as a click on that item would. */
inline void chooseItem (int itemId)
{
    ASSERT_EQ (numOpenMenus(), 1);
    juce::Component::getCurrentlyModalComponent()->exitModalState (itemId);
    runPendingMessages();
    runPendingMessages();
}
} // namespace corvan::test
