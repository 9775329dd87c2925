#include "editors/instruments/InstrumentEditor.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"
#include "editors/instruments/ValueText.h"
#include "engine/midi/MidiTargets.h"
#include "instruments/presets/PresetStore.h"

namespace corvan
{
namespace
{
constexpr auto tolerance = 0.001;
constexpr int knobWidth = 58, knobHeight = 74, captionWidth = 100, captionHeight = 20;
constexpr int choiceWidth = 100, choiceHeight = 24;
constexpr int barHeight = 26;
constexpr juce::uint32 keyFace = 0xffd0c0b0, presetText = 0xfff2f6ff;

void colourKey (juce::TextButton& key, juce::Colour text)
{
    key.setColour (juce::TextButton::textColourOffId, text);
    key.setColour (juce::TextButton::textColourOnId, text);
}

void keepFocusAway (juce::Component& control)
{
    control.setWantsKeyboardFocus (false);
    control.setMouseClickGrabsKeyboardFocus (false);
}
} // namespace

juce::Component& InstrumentEditor::Widget::get() const
{
    if (knob != nullptr)
        return *knob;

    if (toggle != nullptr)
        return *toggle;

    return list != nullptr ? static_cast<juce::Component&> (*list) : *choiceKeys.front();
}

InstrumentEditor::InstrumentEditor (SpoolvaneDelayAudioProcessor& owner, std::shared_ptr<InstrumentPlugin> entryToEdit,
                                    Design designToUse)
    : design (std::move (designToUse)),
      processor (owner),
      entry (std::move (entryToEdit)),
      panelImage (skinDevicePanelImage (true))
{
    setWantsKeyboardFocus (true);

    presetButton.setButtonText (entry != nullptr ? entry->presetName : PresetStore::defaultName);
    presetButton.onClick = [this]
    {
        if (entry != nullptr)
            showPresetMenu (presetButton, entry->presetName, presetOptions());
    };

    for (auto [key, step] : { std::pair { &prevPresetButton, -1 }, { &nextPresetButton, 1 } })
    {
        key->onClick = [this, step]
        {
            if (entry != nullptr)
                loadPresetByName (presetButton, currentPresetName(), presetOptions(), step);
        };
    }

    prevPresetButton.setTooltip ("Previous preset");
    nextPresetButton.setTooltip ("Next preset");

    for (auto* key : { &presetButton, &prevPresetButton, &nextPresetButton })
    {
        key->setLookAndFeel (&lcdLook);
        colourKey (*key, juce::Colour (presetText));
        keepFocusAway (*key);
        addChildComponent (key);
    }

    presetButton.setVisible (design.hasPresetKey);
    prevPresetButton.setVisible (design.hasPresetSteps);
    nextPresetButton.setVisible (design.hasPresetSteps);

    for (auto* key : { &midiLearnButton, &kbdButton })
    {
        key->setClickingTogglesState (true);
        key->setLookAndFeel (&buttonLook);
        keepFocusAway (*key);
    }

    midiLearnButton.setAlwaysOnTop (true);
    midiLearnButton.onClick = [this] { toggleLearning(); };

    if (design.hasMidiLearn)
        addAndMakeVisible (midiLearnButton);

    addChildComponent (glassPane);
    glassPane.onMouseDown = [this] (const juce::MouseEvent& event) { learnControlUnderMouse (event); };

    kbdButton.setToggleState (instrumentKeyboardShown, juce::dontSendNotification);
    kbdButton.onClick = [this] { toggleKeyboard(); };

    if (design.hasKeyboard)
    {
        addAndMakeVisible (kbdButton);
        showKeyboard (instrumentKeyboardShown);
    }

    startTimer (design.refreshMs);
}

void InstrumentEditor::takeDesignSize()
{
    if (entry == nullptr || entry->engine == nullptr)
        return;

    setSize (design.width, design.height + (keyboard != nullptr ? EmbeddedInstrumentKeyboard::height : 0));
    resized();
}

InstrumentEditor::~InstrumentEditor()
{
    stopTimer();
    isBeingDeleted = true;

    for (auto* key : { &presetButton, &prevPresetButton, &nextPresetButton, &midiLearnButton, &kbdButton })
        key->setLookAndFeel (nullptr);

    for (auto& widget : widgets)
    {
        if (widget.toggle != nullptr)
            widget.toggle->setLookAndFeel (nullptr);

        for (auto& key : widget.choiceKeys)
            key->setLookAndFeel (nullptr);
    }
}

Control* InstrumentEditor::controlOf (const juce::String& attribute) const
{
    if (entry == nullptr || entry->engine == nullptr)
        return nullptr;

    return entry->engine->getControls().findByAttribute (attribute);
}

InstrumentEditor::Access InstrumentEditor::accessTo (const juce::String& attribute)
{
    return { .get = [this, attribute]() -> std::optional<float>
             {
                 if (const auto* control = controlOf (attribute))
                     return control->get();

                 return std::nullopt;
             },
             .set =
                 [this, attribute] (float value)
             {
                 if (auto* control = controlOf (attribute))
                     control->set (control->spec.kind == ControlSpec::Kind::real ? value : std::trunc (value));
             } };
}

InstrumentEditor::Widget& InstrumentEditor::addWidget (const juce::String& key, const ControlSpec& spec, Access access)
{
    auto& widget = widgets.emplace_back();
    widget.attribute = key;
    widget.access = std::move (access);

    widget.caption = std::make_unique<juce::Label> (spec.caption, spec.caption);
    widget.caption->setJustificationType (juce::Justification::centred);
    widget.caption->setFont (boldFont (design.captionHeight));
    widget.caption->setInterceptsMouseClicks (false, false);
    addAndMakeVisible (*widget.caption);
    return widget;
}

juce::Slider* InstrumentEditor::addKnob (const juce::String& attribute)
{
    const auto* control = controlOf (attribute);
    return control != nullptr ? &makeKnob (addWidget (attribute, control->spec, accessTo (attribute)), control->spec)
                              : nullptr;
}

juce::Slider* InstrumentEditor::addKnob (const ControlSpec& spec, Access access)
{
    return access.get() ? &makeKnob (addWidget (spec.caption, spec, std::move (access)), spec) : nullptr;
}

juce::Slider& InstrumentEditor::makeKnob (Widget& widget, const ControlSpec& spec)
{
    auto& knob = *(widget.knob = std::make_unique<juce::Slider> (spec.caption));

    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 65, 16);
    knob.setNormalisableRange ({ spec.range.start, spec.range.end, spec.range.interval, spec.range.skew });
    knob.setNumDecimalPlacesToDisplay (2);
    knob.textFromValueFunction = [unit = spec.unit, text = design.valueText] (double value)
    { return text (unit, value); };
    knob.valueFromTextFunction = [] (const juce::String& text) { return text.getDoubleValue(); };
    knob.setDoubleClickReturnValue (true, spec.initial);
    knob.setValue (widget.access.get().value_or (spec.initial), juce::dontSendNotification);
    knob.updateText();
    knob.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    knob.setComponentID (spec.learnId);
    knob.onValueChange = [this, &knob, set = widget.access.set, marks = widget.access.marksChanged]
    {
        set ((float) knob.getValue());

        if (marks)
            markChanged();
    };
    keepFocusAway (knob);
    addAndMakeVisible (knob);
    return knob;
}

juce::ComboBox* InstrumentEditor::addChoice (const juce::String& attribute)
{
    const auto* control = controlOf (attribute);

    if (control == nullptr)
        return nullptr;

    return &makeList (addWidget (attribute, control->spec, accessTo (attribute)), control->spec);
}

juce::TextButton* InstrumentEditor::addToggle (const juce::String& attribute)
{
    const auto* control = controlOf (attribute);
    return control != nullptr ? &makeToggle (addWidget (attribute, control->spec, accessTo (attribute)), control->spec)
                              : nullptr;
}

juce::TextButton* InstrumentEditor::addToggle (const ControlSpec& spec, Access access)
{
    return access.get() ? &makeToggle (addWidget (spec.caption, spec, std::move (access)), spec) : nullptr;
}

juce::TextButton& InstrumentEditor::makeToggle (Widget& widget, const ControlSpec& spec)
{
    widget.caption->setVisible (false);

    auto& key = *(widget.toggle = std::make_unique<juce::TextButton> (spec.caption));
    key.setClickingTogglesState (true);
    key.setLookAndFeel (&buttonLook);
    key.onClick = [this, &key, set = widget.access.set, marks = widget.access.marksChanged]
    {
        set (key.getToggleState() ? 1.0f : 0.0f);

        if (marks)
            markChanged();
    };
    keepFocusAway (key);
    addAndMakeVisible (key);
    follow (widget);
    return key;
}

std::vector<juce::TextButton*> InstrumentEditor::addChoiceKeys (const juce::String& attribute)
{
    const auto* control = controlOf (attribute);

    if (control == nullptr)
        return {};

    auto access = accessTo (attribute);

    // As it was given: a stored value that names no key lights none.
    access.get = [this, attribute]() -> std::optional<float>
    {
        if (const auto* control = controlOf (attribute))
            return control->getStored();

        return std::nullopt;
    };

    auto& widget = addWidget (attribute, control->spec, std::move (access));
    widget.caption->setVisible (false);
    widget.listStart = control->spec.range.start;

    std::vector<juce::TextButton*> keys;

    for (int index = 0; const auto& name : control->spec.choices)
    {
        auto& key = *widget.choiceKeys.emplace_back (std::make_unique<juce::TextButton> (name));
        key.setClickingTogglesState (true);
        key.setRadioGroupId (1);
        key.setLookAndFeel (&buttonLook);
        key.onClick = [this, set = widget.access.set, value = widget.listStart + (float) index++]
        {
            set (value);
            markChanged();
        };
        keepFocusAway (key);
        addAndMakeVisible (key);
        keys.push_back (&key);
    }

    follow (widget);
    return keys;
}

juce::ComboBox* InstrumentEditor::addChoice (const ControlSpec& spec, Access access)
{
    if (! access.get())
        return nullptr;

    return &makeList (addWidget (spec.learnId, spec, std::move (access)), spec);
}

juce::ComboBox& InstrumentEditor::makeList (Widget& widget, const ControlSpec& spec)
{
    auto& list = *(widget.list = std::make_unique<juce::ComboBox> (spec.caption));
    widget.listStart = spec.range.start;

    list.addItemList (spec.choices, 1);
    list.setJustificationType (juce::Justification::centred);
    list.setColour (juce::ComboBox::arrowColourId, juce::Colours::transparentBlack);
    list.setComponentID (spec.learnId);
    list.onChange = [this, &list, set = widget.access.set, start = spec.range.start, marks = widget.access.marksChanged]
    {
        set (start + (float) list.getSelectedItemIndex());

        if (marks)
            markChanged();
    };
    keepFocusAway (list);
    addAndMakeVisible (list);
    follow (widget);
    return list;
}

juce::Label* InstrumentEditor::captionOf (const juce::String& attribute) const
{
    const auto found = std::ranges::find (widgets, attribute, &Widget::attribute);
    return found != widgets.end() ? found->caption.get() : nullptr;
}

juce::Component* InstrumentEditor::widgetOf (const juce::String& attribute) const
{
    const auto found = std::ranges::find (widgets, attribute, &Widget::attribute);
    return found != widgets.end() ? &found->get() : nullptr;
}

void InstrumentEditor::markChanged()
{
    processor.engine.changes.markDirty();
}

juce::XmlElement InstrumentEditor::savePreset() const
{
    juce::XmlElement preset (PresetStore::rootTag);

    if (entry != nullptr && entry->engine != nullptr)
        entry->engine->writePreset (preset);

    return preset;
}

void InstrumentEditor::applyPreset (const juce::XmlElement& preset)
{
    if (entry == nullptr || entry->engine == nullptr)
        return;

    entry->engine->readPreset (preset);

    for (const auto& widget : widgets)
        follow (widget);

    markChanged();
}

juce::String& InstrumentEditor::currentPresetName()
{
    return entry->presetName;
}

PresetMenuOptions InstrumentEditor::presetOptions()
{
    const SafePointer self (this);

    return { .folderKey = design.presetKey,
             .save = [self] { return self != nullptr ? self->savePreset() : juce::XmlElement (PresetStore::rootTag); },
             .apply =
                 [self] (const juce::XmlElement& preset)
             {
                 if (self != nullptr)
                     self->applyPreset (preset);
             },
             .onNameChanged =
                 [self]
             {
                 if (self != nullptr)
                     self->markChanged();
             } };
}

void InstrumentEditor::timerCallback()
{
    followLearning();

    for (const auto& widget : widgets)
        follow (widget);

    followEngine();
}

void InstrumentEditor::follow (const Widget& widget) const
{
    const auto value = widget.access.get();

    if (! value || widget.get().isMouseButtonDown (true))
        return;

    if (widget.knob != nullptr)
    {
        if (std::abs (widget.knob->getValue() - (double) *value) > tolerance)
            widget.knob->setValue (*value, juce::dontSendNotification);
    }
    else if (widget.toggle != nullptr)
    {
        if (widget.toggle->getToggleState() != (*value > 0.5f))
            widget.toggle->setToggleState (*value > 0.5f, juce::dontSendNotification);
    }
    else if (! widget.choiceKeys.empty())
    {
        // A value that names no key lights none.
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

void InstrumentEditor::followLearning()
{
    const auto& learn = processor.engine.midi.learn;

    if (learn.isArmed())
    {
        learnArmedSeen = true;

        if (! midiLearnButton.getToggleState())
            midiLearnButton.setToggleState (true, juce::dontSendNotification);
    }
    else if (std::exchange (learnArmedSeen, false))
    {
        if (auto* old = learnTarget.getComponent())
            old->repaint();

        learnTarget = nullptr;
        repaint();
    }
}

void InstrumentEditor::toggleLearning()
{
    if (midiLearnButton.getToggleState())
    {
        glassPane.setVisible (true);
        midiLearnButton.toFront (false);
        return;
    }

    processor.engine.midi.learn.disarmMidiLearn();
    glassPane.setVisible (false);

    if (auto* old = learnTarget.getComponent())
        old->repaint();

    learnTarget = nullptr;
    repaint();
}

void InstrumentEditor::learnControlUnderMouse (const juce::MouseEvent& event)
{
    if (midiLearnButton.getBounds().contains (event.getEventRelativeTo (this).getPosition()))
    {
        midiLearnButton.setToggleState (false, juce::sendNotificationSync);
        return;
    }

    auto* control = glassPane.findControlAt (event);

    if (control == nullptr || entry == nullptr || control == &midiLearnButton)
        return;

    if (auto* old = learnTarget.getComponent())
        old->repaint();

    learnTarget = control;
    control->repaint();
    repaint();

    processor.engine.midi.learn.armMidiLearn (instrumentTargetPrefix + juce::String ((int) entry->type) + "_"
                                              + control->getComponentID());
}

void InstrumentEditor::toggleKeyboard()
{
    instrumentKeyboardShown = kbdButton.getToggleState();
    showKeyboard (instrumentKeyboardShown);

    takeDesignSize();

    if (onKeyboardToggled)
        onKeyboardToggled();

    grabKeyboardFocus();
}

void InstrumentEditor::showKeyboard (bool shown)
{
    keyboard.reset();

    if (shown && entry != nullptr)
    {
        keyboard = std::make_unique<EmbeddedInstrumentKeyboard> (processor, entry, design.keyboardOctave);
        addAndMakeVisible (*keyboard);
    }
}

void InstrumentEditor::mouseDown (const juce::MouseEvent&)
{
    grabKeyboardFocus();
}

bool InstrumentEditor::keyPressed (const juce::KeyPress& key)
{
    return keyboard != nullptr && keyboard->keyPressed (key);
}

bool InstrumentEditor::keyStateChanged (bool isKeyDown)
{
    return keyboard != nullptr && keyboard->keyStateChanged (isKeyDown);
}

void InstrumentEditor::focusLost (FocusChangeType)
{
    if (keyboard != nullptr)
        keyboard->releaseAll();
}

void InstrumentEditor::lookAndFeelChanged()
{
    if (isBeingDeleted)
        return;

    const auto* minimal = minimalLook();
    const auto dark = minimal != nullptr && minimal->palette.isDark;
    const auto text = minimal != nullptr ? minimal->palette.cDark : skinDeviceTextColour (juce::Colour (0xffe0e0e0));
    const auto values = minimal != nullptr ? minimal->palette.cDark : skinDeviceTextColour (juce::Colours::white);

    for (const auto& widget : widgets)
    {
        widget.caption->setColour (juce::Label::textColourId, text);

        if (auto* knob = widget.knob.get())
            knob->setColour (juce::Slider::textBoxTextColourId, values);

        if (auto* list = widget.list.get())
        {
            list->setColour (juce::ComboBox::backgroundColourId, minimal == nullptr ? juce::Colour (0xff151515)
                                                                 : dark             ? juce::Colour (0xff222222)
                                                                                    : juce::Colours::white);
            list->setColour (juce::ComboBox::textColourId,
                             minimal != nullptr ? minimal->palette.cDark : juce::Colour (0xfffff0dd));
            list->setColour (juce::ComboBox::outlineColourId, minimal == nullptr
                                                                  ? juce::Colours::black.withAlpha ((juce::uint8) 0x80)
                                                              : dark ? juce::Colour (0xff444444)
                                                                     : juce::Colour (0xffbdc3c7));
        }
    }

    colourKeys();
    repaint();
}

void InstrumentEditor::colourKeys()
{
    const auto* minimal = minimalLook();
    const auto dark = minimal != nullptr && minimal->palette.isDark;
    const auto keyText = minimal == nullptr ? juce::Colours::black
                         : dark             ? juce::Colours::white
                                            : minimal->palette.cDark;

    const auto colourToggle = [&] (juce::TextButton& key)
    {
        key.setColour (juce::TextButton::buttonColourId, juce::Colour (keyFace));
        key.setColour (juce::TextButton::buttonOnColourId, juce::Colours::white);
        colourKey (key, keyText);
    };

    colourToggle (midiLearnButton);
    colourToggle (kbdButton);

    for (const auto& widget : widgets)
    {
        if (widget.toggle != nullptr)
            colourToggle (*widget.toggle);

        for (const auto& key : widget.choiceKeys)
        {
            key->setColour (juce::TextButton::buttonColourId,
                            minimal != nullptr ? minimal->palette.cChassis1 : juce::Colour (keyFace));
            key->setColour (juce::TextButton::buttonOnColourId,
                            minimal != nullptr ? minimal->palette.cAccent : juce::Colour (0xffb0a090));
            key->setColour (juce::TextButton::textColourOffId,
                            minimal != nullptr ? minimal->palette.cDark : juce::Colours::black);
            key->setColour (juce::TextButton::textColourOnId,
                            minimal != nullptr ? juce::Colours::white : juce::Colours::black);
        }
    }
}

void InstrumentEditor::paint (juce::Graphics& g)
{
    const auto* minimal = minimalLook();
    const auto m = leftMargin(), c = contentWidth();

    if (minimal != nullptr)
        g.fillAll (minimal->palette.cChassis1);
    else if (panelImage.isValid())
        g.drawImage (panelImage, { 0.0f, 0.0f, (float) getWidth(), (float) design.height },
                     juce::RectanglePlacement::stretchToFit);
    else
        g.fillAll (juce::Colours::black);

    const auto ink = minimal != nullptr ? minimal->palette.cDark : juce::Colour();

    g.setColour (minimal != nullptr ? ink : skinDeviceTextColour (juce::Colour (0xffd0c0b0)));
    g.setFont (boldFont (18.0f));
    g.drawText (design.title, m, design.titleY, c, 40, juce::Justification::centred);

    if (design.hasTitleRule)
    {
        g.setColour ((minimal != nullptr ? ink : juce::Colours::black).withAlpha ((juce::uint8) 0x33));
        g.fillRect (m + 20, design.titleY + 40, c - 40, 2);
    }

    for (const auto& section : sections)
    {
        const auto& title = section.title;
        const auto area = section.area;
        const auto box = area.toFloat();

        if (minimal != nullptr)
        {
            g.setColour (minimal->palette.cChassis1);
            g.fillRoundedRectangle (box, 6.0f);
            g.setColour (ink.withAlpha ((juce::uint8) 0x33));
            g.drawRoundedRectangle (box, 6.0f, 1.0f);
            g.setColour (ink);
        }
        else
        {
            g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x1f));
            g.fillRoundedRectangle (box, 6.0f);
            g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x14));
            g.drawRoundedRectangle (box, 6.0f, 1.0f);
            g.setColour (skinDeviceTextColour (juce::Colour (0xffb0b0b0)));
        }

        if (section.titleAtLeft)
        {
            g.setFont (boldFont (10.5f));
            g.drawText (title, area.getX() + 14, area.getY() + 6, area.getWidth() - 28, 14,
                        juce::Justification::centredLeft);
        }
        else
        {
            g.setFont (boldFont (12.0f));
            g.drawText (title, area.getX(), area.getY() + 10, area.getWidth(), 20, juce::Justification::centred);
        }

        if (section.dividerY == 0)
            continue;

        const auto line = juce::Rectangle (area.getX() + section.dividerInset, area.getY() + section.dividerY,
                                           area.getWidth() - 2 * section.dividerInset, section.dividerThickness);

        if (minimal != nullptr)
        {
            g.setColour (ink.withAlpha ((juce::uint8) 0x33));
            g.fillRect (line.withHeight (1));
        }
        else
        {
            g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x26));
            g.fillRect (line);
            g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x0d));
            g.fillRect (line.withY (line.getBottom()).withHeight (1));
        }
    }
}

void InstrumentEditor::paintOverChildren (juce::Graphics& g)
{
    auto* target = learnTarget.getComponent();

    if (target == nullptr || ! processor.engine.midi.learn.isArmed())
        return;

    const auto bounds = getLocalArea (target, target->getLocalBounds());
    const auto box = juce::Rectangle (bounds.getX() + 2, bounds.getY() + 2, std::max (0, bounds.getWidth() - 4),
                                      std::max (0, bounds.getHeight() - 4))
                         .toFloat();

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xcc));
    g.drawRoundedRectangle (box, 6.0f, 2.0f);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x33));
    g.fillRoundedRectangle (box, 6.0f);
}

void InstrumentEditor::resized()
{
    const auto m = leftMargin(), c = contentWidth();

    const auto barY = design.barY;

    kbdButton.setBounds (m + 18, barY, 56, barHeight);
    midiLearnButton.setBounds (m + design.learnButtonX, barY, 104, barHeight);
    prevPresetButton.setBounds (m + c - 270, barY, 28, barHeight);
    presetButton.setBounds (m + c - 238, barY, 186, barHeight);
    nextPresetButton.setBounds (m + c - 48, barY, 28, barHeight);
    glassPane.setBounds (getLocalBounds());

    if (keyboard != nullptr)
        keyboard->setBounds (getLocalBounds().removeFromBottom (EmbeddedInstrumentKeyboard::height));

    sections.clear();
    layOut();
}

void InstrumentEditor::layOutKnobRow (std::initializer_list<juce::String> attributes, juce::Rectangle<int> area,
                                      int rowOffset)
{
    const auto step = (float) area.getWidth() / (float) (attributes.size() + 1);

    for (int i = 1; const auto& attribute : attributes)
    {
        const auto centre = area.getX() + (int) ((float) i++ * step);

        if (auto* knob = widgetOf (attribute))
            knob->setBounds (centre - knobWidth / 2, area.getY() + rowOffset, knobWidth, knobHeight);

        if (auto* caption = captionOf (attribute))
            caption->setBounds (centre - captionWidth / 2, area.getY() + rowOffset - captionHeight, captionWidth,
                                captionHeight);
    }
}

void InstrumentEditor::layOutKnobColumns (const juce::StringArray& attributes, juce::Rectangle<int> area)
{
    constexpr int columnKnobWidth = 60, columnKnobHeight = 76;
    const auto column = (float) area.getWidth() / (float) attributes.size();

    for (int i = 0; const auto& attribute : attributes)
    {
        const auto centre = (int) ((float) i++ * column) + area.getX() + (int) (column / 2.0f);
        place (attribute, { centre - columnKnobWidth / 2, area.getY() + 65, columnKnobWidth, columnKnobHeight },
               { centre - captionWidth / 2, area.getY() + 45, captionWidth, captionHeight });
    }
}

void InstrumentEditor::place (const juce::String& attribute, juce::Rectangle<int> widget, juce::Rectangle<int> caption)
{
    if (auto* shown = widgetOf (attribute))
        shown->setBounds (widget);

    if (auto* label = captionOf (attribute); label != nullptr && ! caption.isEmpty())
        label->setBounds (caption);
}

void InstrumentEditor::placeChoice (const juce::String& attribute, juce::Point<int> topLeft)
{
    if (auto* list = widgetOf (attribute))
        list->setBounds (topLeft.x, topLeft.y, choiceWidth, choiceHeight);

    if (auto* caption = captionOf (attribute))
        caption->setBounds (topLeft.x, topLeft.y - captionHeight, captionWidth, captionHeight);
}
} // namespace corvan
