#pragma once

#include "support/Control.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace corvan
{
/** How a widget reaches its setting. Both find the engine anew each time, and `get` gives nothing without one. */
struct ControlAccess
{
    std::function<std::optional<float>()> get;
    std::function<void (float)> set;

    /** False for what the reel does not keep. */
    bool marksChanged = true;
};

/** The colours of a key that switches something on and off, for the look in force. */
void colourToggleKey (juce::TextButton&);

/** The knobs, lists and keys of an editor, each with its caption, made from the declaration of the setting it stands
    for and added to the editor. They write their setting when worked and show it again on `follow`, which sets a
    widget only when its value differs, so that an editor at rest repaints nothing. Message thread.
*/
class ControlWidgets
{
public:
    struct Style
    {
        float captionHeight = 11.0f;

        /** What a knob shows under it, from its control's unit. */
        std::function<juce::String (const juce::String& unit, double value)> valueText;

        /** For the keys. */
        juce::LookAndFeel* keyLook = nullptr;
    };

    /** `onEdit` runs after every edit of a setting that the reel keeps. */
    ControlWidgets (juce::Component& editor, Style, std::function<void()> onEdit);
    ~ControlWidgets();

    /** Each is known by its key afterwards. */
    juce::Slider& addKnob (const juce::String& key, const ControlSpec&, ControlAccess);
    juce::ComboBox& addList (const juce::String& key, const ControlSpec&, ControlAccess);
    juce::TextButton& addToggle (const juce::String& key, const ControlSpec&, ControlAccess);

    /** One key for each choice, of which the one of the setting's value is lit; a value that names no key lights none.
     */
    std::vector<juce::TextButton*> addChoiceKeys (const juce::String& key, const ControlSpec&, ControlAccess);

    juce::Label* captionOf (const juce::String& key) const;
    juce::Component* widgetOf (const juce::String& key) const;

    /** Shows every setting, leaving alone a widget that the mouse is working. */
    void follow() const;

    /** For the look in force. */
    void colour() const;

private:
    struct Widget
    {
        juce::String key;
        ControlAccess access;
        std::unique_ptr<juce::Slider> knob;
        std::unique_ptr<juce::ComboBox> list;
        float listStart = 0.0f;
        std::unique_ptr<juce::TextButton> toggle;
        std::vector<std::unique_ptr<juce::TextButton>> choiceKeys;
        std::unique_ptr<juce::Label> caption;

        juce::Component& get() const;
    };

    Widget& addWidget (const juce::String& key, const ControlSpec&, ControlAccess);
    void follow (const Widget&) const;
    void edited (const Widget&) const;
    std::unique_ptr<juce::TextButton> makeKey (const juce::String& text);

    juce::Component& editor;
    const Style style;
    const std::function<void()> onEdit;
    std::vector<std::unique_ptr<Widget>> widgets;
};
} // namespace corvan
