#pragma once

#include "harness/Messages.h"
#include "harness/Views.h"

namespace corvan::test
{
/** The control of that name, not its caption, which has the same name. Throws when there is none. */
inline juce::Component& widgetNamed (const juce::Component& editor, const juce::String& name)
{
    for (auto* control : descendantsOf<juce::Component> (editor))
        if (control->getName() == name && dynamic_cast<juce::Label*> (control) == nullptr)
            return *control;

    throw std::runtime_error ("No control is named " + name.toStdString());
}

/** Runs the action of the item at the end of that path of item texts, through its submenus. Throws when there is
    none.
*/
inline void chooseFrom (const juce::PopupMenu& menu, const juce::StringArray& path)
{
    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
    {
        const auto& item = items.getItem();

        if (item.text != path[0])
            continue;

        if (path.size() > 1 && item.subMenu != nullptr)
            return chooseFrom (*item.subMenu, juce::StringArray (path.begin() + 1, path.size() - 1));

        if (path.size() == 1 && item.action)
            return item.action();
    }

    throw std::runtime_error ("No item reads " + path.joinIntoString (" > ").toStdString());
}

/** The texts of the items, a heading in brackets and a submenu followed by its items in braces. */
inline juce::StringArray outlineOf (const juce::PopupMenu& menu)
{
    juce::StringArray outline;

    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
    {
        const auto& item = items.getItem();

        if (item.isSectionHeader)
            outline.add ("[" + item.text + "]");
        else if (item.subMenu != nullptr)
            outline.add (item.text + " {" + outlineOf (*item.subMenu).joinIntoString (", ") + "}");
        else if (! item.isSeparator)
            outline.add (item.text);
    }

    return outline;
}

/** A knob's value, a list's item index, or 1 for a key that is on. */
inline float shownBy (const juce::Component& control)
{
    if (const auto* knob = dynamic_cast<const juce::Slider*> (&control))
        return (float) knob->getValue();

    if (const auto* list = dynamic_cast<const juce::ComboBox*> (&control))
        return (float) list->getSelectedItemIndex();

    return dynamic_cast<const juce::Button&> (control).getToggleState() ? 1.0f : 0.0f;
}

/** Works the control as the user would: a knob to the value, a list to the item index, a key on or off. */
inline void turnTo (juce::Component& control, float value)
{
    if (auto* knob = dynamic_cast<juce::Slider*> (&control))
        knob->setValue (value, juce::sendNotificationSync);
    else if (auto* list = dynamic_cast<juce::ComboBox*> (&control))
        list->setSelectedItemIndex ((int) value, juce::sendNotificationSync);
    else if (auto& key = dynamic_cast<juce::Button&> (control); key.getToggleState() != (value > 0.5f))
        key.triggerClick();

    runPendingMessages();
}

/** Lies over the whole editor and counts how often any part of it is drawn. */
struct PaintCounter : juce::Component
{
    explicit PaintCounter (juce::Component& editor) : editor (editor)
    {
        setInterceptsMouseClicks (false, false);
        setBounds (editor.getLocalBounds());
        setAlwaysOnTop (true);
        editor.addAndMakeVisible (this);
    }

    ~PaintCounter() override { editor.removeChildComponent (this); }

    void paint (juce::Graphics&) override { ++paints; }

    /** The paints of a while at rest, once whatever was under way has been drawn. */
    int paintsAtRest()
    {
        const auto wait = [] (int ms)
        { (void) runMessagesUntil ([] { return false; }, std::chrono::milliseconds (ms)); };

        // A loaded machine shows a new window late; its first drawing is not the editor's doing.
        (void) runMessagesUntil ([this] { return paints > 0; }, std::chrono::seconds (3));
        wait (800);
        paints = 0;
        wait (400);
        return paints;
    }

    juce::Component& editor;
    int paints = 0;
};
} // namespace corvan::test
