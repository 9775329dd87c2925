#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Tells the presses that ask for a context menu: the right button, or the second of two in quick succession. */
class MenuGesture
{
public:
    bool asksForMenu (const juce::MouseEvent& press)
    {
        const auto previous = std::exchange (lastPress, press.eventTime);
        const auto isSecond = previous && std::abs ((press.eventTime - *previous).inMilliseconds()) < secondPressMs;

        if (! isSecond && ! press.mods.isRightButtonDown())
            return false;

        lastPress.reset();
        return true;
    }

private:
    static constexpr juce::int64 secondPressMs = 400;
    std::optional<juce::Time> lastPress;
};

/** Opens the menu at the pointer. `onChosen` runs only for an item, and only if the owner is still there. */
inline void showMenuFor (juce::Component& owner, juce::PopupMenu menu, std::function<void (int itemId)> onChosen)
{
    const auto onClosed = [alive = juce::Component::SafePointer (&owner), onChosen] (int itemId)
    {
        if (itemId != 0 && alive != nullptr)
            onChosen (itemId);
    };

    menu.showMenuAsync ({}, onClosed);
}
} // namespace corvan
