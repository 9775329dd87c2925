#pragma once

#include "appearance/looks/SmallLooks.h"

namespace corvan
{
/** One row of the studio rack: a panel with ears and screws. */
class RackUnit : public juce::Component
{
public:
    void paint (juce::Graphics&) override;

protected:
    /** What lies between the ears. */
    juce::Rectangle<int> getFaceArea() const;

private:
    void paintEars (juce::Graphics&) const;

    const std::shared_ptr<SkinManager> skin = getSkinManager();
};

/** A row with nothing in it but the key that fills it. */
class EmptyRackSlot : public RackUnit
{
public:
    EmptyRackSlot (const juce::String& text, std::function<void()> onClick);
    ~EmptyRackSlot() override;

    void resized() override;
    void lookAndFeelChanged() override;

private:
    RackButtonLook rackButtonLook;
    juce::TextButton loadButton;
};

/** A row that holds a device. It shows the device as it was when the row was made, and a press opens its menu. */
/** Narrowing first, then a smaller face, down to a size still read at a glance; what is still too long ends in an
    ellipsis.
*/
constexpr auto nameNarrowest = 0.6f;
juce::Font nameFontToFit (const juce::String& name, float widthPx);

class PluginRackUnit : public RackUnit
{
public:
    PluginRackUnit (const juce::String& name, bool bypassed, juce::PopupMenu,
                    std::function<void (int itemId)> onChosen);

    const juce::PopupMenu menu;

    /** Not called for a menu that is dismissed, nor once the row has gone. */
    const std::function<void (int itemId)> onChosen;

    /** If set, the right button does this instead of opening the menu. */
    std::function<void()> onRightClick;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    juce::Colour getNameColour() const;

    const bool bypassed;

    /** The press that dismisses the menu also reaches the row, and must not open it again. */
    bool menuShowing = false;
};
} // namespace corvan
