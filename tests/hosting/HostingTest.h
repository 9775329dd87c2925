/*
 * Gives the hosting tests a machine whose plugins are fakes, and turns menus and open windows into
 * strings that are easy to compare. A test calls install to add a fake plugin to known, then hands
 * the returned text to load, which looks the item up in the library menu and passes on its ID as
 * if it had been picked. Parts of a menu or a window list are joined by |.
 */
#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "harness/FakePlugins.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"
#include "hosting/PluginLibrary.h"

#include <gmock/gmock.h>

namespace corvan::test
{
/** The menu's texts in order: "-" for a separator, "*" before a ticked item, "!" before a disabled one. */
inline juce::String outlineOf (const juce::PopupMenu& menu)
{
    juce::StringArray texts;

    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
    {
        const auto& item = items.getItem();
        // A tick wins over a disabled state, and section headers get no mark.
        const auto* mark = item.isTicked ? "*" : item.isEnabled || item.isSectionHeader ? "" : "!";
        texts.add (item.isSeparator ? "-" : mark + item.text);
    }

    return texts.joinIntoString ("|");
}

/** Also in submenus. Throws when there is none. */
inline juce::PopupMenu::Item itemOf (const juce::PopupMenu& menu, const juce::String& text)
{
    for (juce::PopupMenu::MenuItemIterator items (menu, true); items.next();)
        if (items.getItem().text == text)
            return items.getItem();

    throw std::runtime_error ("No item reads " + text.toStdString());
}

struct HostingTest : testing::Test, Machine
{
    HostingTest() { addFakeFormat (rack.host.formatManager); }

    ~HostingTest() override
    {
        // Cancelled dialogs finish through posted messages, so those run before the windows close.
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        runPendingMessages();
        closeAllToolWindows();
    }

    /** Picks that item of the target's library menu. */
    void load (SlotTarget target, const juce::String& text)
    {
        const auto id = itemOf (makePluginLibraryMenu (known, target.kind), text).itemID;
        handleLibraryChoice (processor, *owner, target, known, id);
        runPendingMessages();
    }

    /** Returns its text in the library menu. */
    juce::String install (const FakePluginSpec& spec = {})
    {
        auto description = installFakePlugin (spec);
        description.isInstrument = spec.numInputs == 0;
        known.add (description);
        return spec.name + "[VST3]";
    }

    static juce::String openWindows()
    {
        juce::StringArray titles;
        forEachToolWindow ([&titles] (ToolWindow& window) { titles.add (window.getName()); });
        // Sorted, so the result does not depend on the order in which the windows opened.
        titles.sort (false);
        return titles.joinIntoString ("|");
    }

    Rack& rack = engine.rack;
    PluginDescriptions known;
    std::unique_ptr<juce::Component> owner = std::make_unique<juce::Component>();
};
} // namespace corvan::test
