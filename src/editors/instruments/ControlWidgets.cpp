/*
 * Builds an editor's knobs, keys and lists from control specifications and ties each to a pair of
 * access functions. A user's edit goes from the widget's handler to access.set and then, if the
 * access marks changes, to onEdit. In the other direction, follow() reads access.get and updates
 * the widgets without notification, so the two directions cannot set each other off. The widgets
 * become visible children of the editor, which has to place them, and colour() must be called for
 * them to take the colours of the current interface.
 */
#include "editors/instruments/ControlWidgets.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
namespace
{
// Smaller differences between a knob and its value are ignored by follow().
constexpr auto tolerance = 0.001;
constexpr juce::uint32 keyFace = 0xffd0c0b0;

// Clicking or turning the control leaves the keyboard focus where it was, so keys typed afterwards
// do not go to it.
void keepFocusAway (juce::Component& control)
{
    control.setWantsKeyboardFocus (false);
    control.setMouseClickGrabsKeyboardFocus (false);
}

// A null look stands for the skinned interface, which has fixed colours of its own; the minimal
// look has a dark and a light variant.
void colourList (juce::ComboBox& list, const ModernLookAndFeel* minimal)
{
    const auto dark = minimal != nullptr && minimal->palette.isDark;

    list.setColour (juce::ComboBox::backgroundColourId, minimal == nullptr ? juce::Colour (0xff151515)
                                                        : dark             ? juce::Colour (0xff222222)
                                                                           : juce::Colours::white);
    list.setColour (juce::ComboBox::textColourId,
                    minimal != nullptr ? minimal->palette.cDark : juce::Colour (0xfffff0dd));
    list.setColour (juce::ComboBox::outlineColourId, minimal == nullptr
                                                         ? juce::Colours::black.withAlpha ((juce::uint8) 0x80)
                                                     : dark ? juce::Colour (0xff444444)
                                                            : juce::Colour (0xffbdc3c7));
}

void colourChoiceKey (juce::TextButton& key, const ModernLookAndFeel* minimal)
{
    key.setColour (juce::TextButton::buttonColourId,
                   minimal != nullptr ? minimal->palette.cChassis1 : juce::Colour (keyFace));
    key.setColour (juce::TextButton::buttonOnColourId,
                   minimal != nullptr ? minimal->palette.cAccent : juce::Colour (0xffb0a090));
    key.setColour (juce::TextButton::textColourOffId,
                   minimal != nullptr ? minimal->palette.cDark : juce::Colours::black);
    key.setColour (juce::TextButton::textColourOnId, minimal != nullptr ? juce::Colours::white : juce::Colours::black);
}
} // namespace

// The face is the same in each interface, so only the lettering changes: black on a skin, white in
// the dark minimal look, and the palette's dark colour in the light one.
void colourToggleKey (juce::TextButton& key)
{
    const auto* minimal = minimalLook();
    const auto text = minimal == nullptr        ? juce::Colours::black
                      : minimal->palette.isDark ? juce::Colours::white
                                                : minimal->palette.cDark;

    key.setColour (juce::TextButton::buttonColourId, juce::Colour (keyFace));
    key.setColour (juce::TextButton::buttonOnColourId, juce::Colours::white);
    key.setColour (juce::TextButton::textColourOffId, text);
    key.setColour (juce::TextButton::textColourOnId, text);
}

// A widget holds exactly one kind of control, and the add functions fill it before this is called.
// For choice keys it gives the first key only; the rest are reached through the list that
// addChoiceKeys() returns.
juce::Component& ControlWidgets::Widget::get() const
{
    if (knob != nullptr)
        return *knob;

    if (toggle != nullptr)
        return *toggle;

    return list != nullptr ? static_cast<juce::Component&> (*list) : *choiceKeys.front();
}

ControlWidgets::ControlWidgets (juce::Component& owner, Style styleToUse, std::function<void()> afterEdit)
    : editor (owner),
      style (std::move (styleToUse)),
      onEdit (std::move (afterEdit))
{
}

// The look for the keys belongs to someone else and may go soon after this, so the buttons let go
// of it while they still exist.
ControlWidgets::~ControlWidgets()
{
    for (const auto& widget : widgets)
    {
        if (widget->toggle != nullptr)
            widget->toggle->setLookAndFeel (nullptr);

        for (auto& key : widget->choiceKeys)
            key->setLookAndFeel (nullptr);
    }
}

ControlWidgets::Widget& ControlWidgets::addWidget (const juce::String& key, const ControlSpec& spec,
                                                   ControlAccess access)
{
    // Each widget has its own allocation, so its address holds when the vector grows. The handlers
    // keep references to it and rely on that.
    auto& widget = *widgets.emplace_back (std::make_unique<Widget>());
    // Lookups return the first match, so a key used twice would hide the later widget.
    widget.key = key;
    widget.access = std::move (access);

    widget.caption = std::make_unique<juce::Label> (spec.caption, spec.caption);
    widget.caption->setJustificationType (juce::Justification::centred);

    // A centred caption needs no margin at its sides, and a long one, such as RESONANCE over a narrow knob, would be
    // squeezed to fit one.
    widget.caption->setBorderSize ({ 1, 0, 1, 0 });
    widget.caption->setFont (boldFont (style.captionHeight));
    // Clicks on the caption pass through to whatever lies beneath.
    widget.caption->setInterceptsMouseClicks (false, false);
    editor.addAndMakeVisible (*widget.caption);
    return widget;
}

void ControlWidgets::edited (const Widget& widget) const
{
    if (widget.access.marksChanged)
        onEdit();
}

juce::Slider& ControlWidgets::addKnob (const juce::String& key, const ControlSpec& spec, ControlAccess access)
{
    auto& widget = addWidget (key, spec, std::move (access));
    auto& knob = *(widget.knob = std::make_unique<juce::Slider> (spec.caption));

    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 65, 16);
    knob.setNormalisableRange ({ spec.range.start, spec.range.end, spec.range.interval, spec.range.skew });
    knob.setNumDecimalPlacesToDisplay (2);
    // The unit and the formatter are copied into the function, so it does not depend on the
    // specification living on.
    knob.textFromValueFunction = [unit = spec.unit, text = style.valueText] (double value)
    { return text (unit, value); };
    // Reads the number at the start of the text, so "3.5 dB" gives 3.5; text without a number
    // gives 0.
    knob.valueFromTextFunction = [] (const juce::String& text) { return text.getDoubleValue(); };
    // Set before onValueChange is assigned and without notification, so building a knob writes
    // nothing back. The specification's initial value stands in while there is no current one.
    knob.setValue (widget.access.get().value_or (spec.initial), juce::dontSendNotification);
    // setValue() leaves the text alone if the value is the one the slider already has, so the new
    // formatter is applied here.
    knob.updateText();
    knob.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    // Click learning reads this id to find the target that belongs to the control.
    knob.setComponentID (spec.learnId);
    knob.onValueChange = [this, &knob, &widget]
    {
        widget.access.set ((float) knob.getValue());
        edited (widget);
    };
    keepFocusAway (knob);
    editor.addAndMakeVisible (knob);
    return knob;
}

std::unique_ptr<juce::TextButton> ControlWidgets::makeKey (const juce::String& text)
{
    auto key = std::make_unique<juce::TextButton> (text);
    key->setClickingTogglesState (true);
    key->setLookAndFeel (style.keyLook);
    keepFocusAway (*key);
    editor.addAndMakeVisible (*key);
    return key;
}

juce::TextButton& ControlWidgets::addToggle (const juce::String& key, const ControlSpec& spec, ControlAccess access)
{
    auto& widget = addWidget (key, spec, std::move (access));
    // The key bears the text itself, so the caption stays hidden, though it still exists for
    // captionOf().
    widget.caption->setVisible (false);

    auto& toggle = *(widget.toggle = makeKey (spec.caption));
    toggle.onClick = [this, &toggle, &widget]
    {
        // The button has already changed its state when onClick runs, so this is the new state.
        widget.access.set (toggle.getToggleState() ? 1.0f : 0.0f);
        edited (widget);
    };
    // Shows the current value from the start. With no value the key stays off.
    follow (widget);
    return toggle;
}

std::vector<juce::TextButton*> ControlWidgets::addChoiceKeys (const juce::String& key, const ControlSpec& spec,
                                                              ControlAccess access)
{
    auto& widget = addWidget (key, spec, std::move (access));
    widget.caption->setVisible (false);
    widget.listStart = spec.range.start;

    std::vector<juce::TextButton*> keys;

    for (int index = 0; const auto& name : spec.choices)
    {
        auto& choice = *widget.choiceKeys.emplace_back (makeKey (name));
        // Switching one key on switches off the others of the group. In JUCE a group spans the
        // buttons of one parent, so a second set in the same editor would share it.
        choice.setRadioGroupId (1);
        // Each key keeps its own value, counted up from the start of the range: with a start of 1,
        // three choices stand for 1, 2 and 3.
        choice.onClick = [this, &widget, value = widget.listStart + (float) index++]
        {
            widget.access.set (value);
            edited (widget);
        };
        keys.push_back (&choice);
    }

    follow (widget);
    return keys;
}

juce::ComboBox& ControlWidgets::addList (const juce::String& key, const ControlSpec& spec, ControlAccess access)
{
    auto& widget = addWidget (key, spec, std::move (access));
    auto& list = *(widget.list = std::make_unique<juce::ComboBox> (spec.caption));
    widget.listStart = spec.range.start;

    // Item ids start at 1 because a combo box keeps 0 for no selection. The handlers work with the
    // index, which starts at 0.
    list.addItemList (spec.choices, 1);
    list.setJustificationType (juce::Justification::centred);
    list.setColour (juce::ComboBox::arrowColourId, juce::Colours::transparentBlack);
    list.setComponentID (spec.learnId);
    list.onChange = [this, &list, &widget]
    {
        // The list's first entry stands for the start of the range, as with the choice keys.
        widget.access.set (widget.listStart + (float) list.getSelectedItemIndex());
        edited (widget);
    };
    keepFocusAway (list);
    editor.addAndMakeVisible (list);
    follow (widget);
    return list;
}

juce::Label* ControlWidgets::captionOf (const juce::String& key) const
{
    const auto found = std::ranges::find (widgets, key, [] (const auto& widget) { return widget->key; });
    return found != widgets.end() ? (*found)->caption.get() : nullptr;
}

juce::Component* ControlWidgets::widgetOf (const juce::String& key) const
{
    const auto found = std::ranges::find (widgets, key, [] (const auto& widget) { return widget->key; });
    return found != widgets.end() ? &(*found)->get() : nullptr;
}

void ControlWidgets::follow() const
{
    for (const auto& widget : widgets)
        follow (*widget);
}

void ControlWidgets::follow (const Widget& widget) const
{
    const auto value = widget.access.get();

    // Without a value the widget keeps what it shows. While the mouse is held on it or on a child,
    // such as a knob's text box, the user's hand takes precedence over the stored value.
    if (! value || widget.get().isMouseButtonDown (true))
        return;

    if (widget.knob != nullptr)
    {
        if (std::abs (widget.knob->getValue() - (double) *value) > tolerance)
            widget.knob->setValue (*value, juce::dontSendNotification);
    }
    else if (widget.toggle != nullptr)
    {
        // Anything above 0.5 counts as on, and the state is set only when it differs.
        if (widget.toggle->getToggleState() != (*value > 0.5f))
            widget.toggle->setToggleState (*value > 0.5f, juce::dontSendNotification);
    }
    else if (! widget.choiceKeys.empty())
    {
        // Rounding finds the index: with a start of 1, a value of 2 lights the second key. A value
        // outside the choices matches no index.
        for (int index = 0; const auto& key : widget.choiceKeys)
            if (const auto lit = juce::roundToInt (*value - widget.listStart) == index++; key->getToggleState() != lit)
                key->setToggleState (lit, juce::dontSendNotification);
    }
    else if (const auto index = juce::roundToInt (*value - widget.listStart);
             widget.list->getSelectedItemIndex() != index)
    {
        widget.list->setSelectedItemIndex (index, juce::dontSendNotification);
    }
}

// Only widgets that exist at the time are coloured, so it has to run after they have been added
// and again when the interface changes.
void ControlWidgets::colour() const
{
    const auto* minimal = minimalLook();
    const auto text = minimal != nullptr ? minimal->palette.cDark : skinDeviceTextColour (juce::Colour (0xffe0e0e0));
    const auto values = minimal != nullptr ? minimal->palette.cDark : skinDeviceTextColour (juce::Colours::white);

    for (const auto& widget : widgets)
    {
        widget->caption->setColour (juce::Label::textColourId, text);

        if (auto* knob = widget->knob.get())
            knob->setColour (juce::Slider::textBoxTextColourId, values);

        if (auto* list = widget->list.get())
            colourList (*list, minimal);

        if (widget->toggle != nullptr)
            colourToggleKey (*widget->toggle);

        for (const auto& key : widget->choiceKeys)
            colourChoiceKey (*key, minimal);
    }
}
} // namespace corvan
