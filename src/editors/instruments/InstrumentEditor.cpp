/*
 * Forms the common base of an instrument's editor: it ties widgets to the engine's controls by
 * attribute name, handles presets and MIDI learn, and can show a keyboard underneath. Widgets
 * reach the engine through accessors that look it up on each use, so no control pointer is kept.
 * Edits go from a widget to its control and then to markChanged; in the other direction a timer
 * makes the widgets follow the engine. resized() places the common keys and then has layOut() fill
 * in the sections that paint() draws.
 */
#include "editors/instruments/InstrumentEditor.h"

#include "appearance/skins/SkinColours.h"
#include "engine/midi/MidiTargets.h"
#include "instruments/presets/PresetStore.h"

namespace corvan
{
namespace
{
constexpr int barHeight = 26;

// The editor itself has to keep the focus, since its keyPressed is what feeds the keyboard.
void keepFocusAway (juce::Component& control)
{
    control.setWantsKeyboardFocus (false);
    control.setMouseClickGrabsKeyboardFocus (false);
}
} // namespace

InstrumentEditor::InstrumentEditor (SpoolvaneDelayAudioProcessor& owner, std::shared_ptr<InstrumentPlugin> entryToEdit,
                                    Design designToUse)
    : design (std::move (designToUse)),
      processor (owner),
      entry (std::move (entryToEdit)),
      presets (
          *this, entry != nullptr ? entry->presetName : PresetStore::defaultName, design.hasPresetKey,
          design.hasPresetSteps, [this] { openPresetMenu(); }, [this] (int step) { stepPreset (step); }),
      panelImage (skinDevicePanelImage (true)),
      learning (*this, midiLearnButton, processor.engine.midi.learn,
                [this] (const juce::String& id) { return learnTargetOf (id); }),
      controls (*this, { design.captionHeight, design.valueText, &buttonLook }, [this] { markChanged(); })
{
    setWantsKeyboardFocus (true);

    for (auto* key : { &midiLearnButton, &kbdButton })
    {
        key->setClickingTogglesState (true);
        key->setLookAndFeel (&buttonLook);
        keepFocusAway (*key);
    }

    // Keeps the key in front of widgets that are added to the editor later.
    midiLearnButton.setAlwaysOnTop (true);
    midiLearnButton.onClick = [this] { learning.keyClicked(); };

    if (design.hasMidiLearn)
        addAndMakeVisible (midiLearnButton);

    // Sets the key without a notification, so toggleKeyboard does not run during construction.
    kbdButton.setToggleState (instrumentKeyboardShown, juce::dontSendNotification);
    kbdButton.onClick = [this] { toggleKeyboard(); };

    if (design.hasKeyboard)
    {
        addAndMakeVisible (kbdButton);
        showKeyboard (instrumentKeyboardShown);
    }

    startTimer (design.refreshMs);
}

// Sizes the editor to its design, plus the keyboard's 320 pixels while that is shown: a design 400
// high becomes 720. Without an engine the size stays as it is.
void InstrumentEditor::takeDesignSize()
{
    if (entry == nullptr || entry->engine == nullptr)
        return;

    setSize (design.width, design.height + (keyboard != nullptr ? EmbeddedInstrumentKeyboard::height : 0));
    // setSize calls resized() only when the size differs, so this call makes sure of a layout at
    // an unchanged size. A second run does no harm, because resized() clears the sections before
    // they are filled again.
    resized();
}

InstrumentEditor::~InstrumentEditor()
{
    stopTimer();
    // From here on lookAndFeelChanged returns at once and leaves the widgets alone.
    isBeingDeleted = true;

    for (auto* key : { &midiLearnButton, &kbdButton })
        key->setLookAndFeel (nullptr);
}

// Null without an entry, an engine or a control of that name. Use the result at once and do not
// store it, as it belongs to the engine of the moment.
Control* InstrumentEditor::controlOf (const juce::String& attribute) const
{
    if (entry == nullptr || entry->engine == nullptr)
        return nullptr;

    return entry->engine->getControls().findByAttribute (attribute);
}

// Both functions capture the editor and the attribute's name, not the control. They follow a
// replaced engine, but must not outlive the editor.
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
                 // A control that is not real gets whole numbers, cut towards zero: 2.9 is stored
                 // as 2. Without a control the value is dropped.
                 if (auto* control = controlOf (attribute))
                     control->set (control->spec.kind == ControlSpec::Kind::real ? value : std::trunc (value));
             } };
}

// Null when the engine has no such control, so callers must check before they place the knob. The
// attribute becomes the key for captionOf and widgetOf.
juce::Slider* InstrumentEditor::addKnob (const juce::String& attribute)
{
    const auto* control = controlOf (attribute);
    return control != nullptr ? &controls.addKnob (attribute, control->spec, accessTo (attribute)) : nullptr;
}

juce::Slider* InstrumentEditor::addKnob (const ControlSpec& spec, Access access)
{
    // Reads the setting once to see whether it can be reached; a value of 0 counts, since only an
    // empty optional refuses. The widget's key is the caption here, as for toggles, but the
    // learnId for a list.
    return access.get() ? &controls.addKnob (spec.caption, spec, std::move (access)) : nullptr;
}

juce::ComboBox* InstrumentEditor::addChoice (const juce::String& attribute)
{
    const auto* control = controlOf (attribute);
    return control != nullptr ? &controls.addList (attribute, control->spec, accessTo (attribute)) : nullptr;
}

juce::ComboBox* InstrumentEditor::addChoice (const ControlSpec& spec, Access access)
{
    return access.get() ? &controls.addList (spec.learnId, spec, std::move (access)) : nullptr;
}

juce::TextButton* InstrumentEditor::addToggle (const juce::String& attribute)
{
    const auto* control = controlOf (attribute);
    return control != nullptr ? &controls.addToggle (attribute, control->spec, accessTo (attribute)) : nullptr;
}

juce::TextButton* InstrumentEditor::addToggle (const ControlSpec& spec, Access access)
{
    return access.get() ? &controls.addToggle (spec.caption, spec, std::move (access)) : nullptr;
}

std::vector<juce::TextButton*> InstrumentEditor::addChoiceKeys (const juce::String& attribute)
{
    const auto* control = controlOf (attribute);

    if (control == nullptr)
        return {};

    // Only the reading side is replaced below; writing still goes through accessTo and its
    // rounding towards zero.
    auto access = accessTo (attribute);

    // As it was given: a stored value that names no key lights none.
    access.get = [this, attribute]() -> std::optional<float>
    {
        if (const auto* found = controlOf (attribute))
            return found->getStored();

        return std::nullopt;
    };

    return controls.addChoiceKeys (attribute, control->spec, std::move (access));
}

juce::Label* InstrumentEditor::captionOf (const juce::String& attribute) const
{
    return controls.captionOf (attribute);
}

juce::Component* InstrumentEditor::widgetOf (const juce::String& attribute) const
{
    return controls.widgetOf (attribute);
}

void InstrumentEditor::markChanged()
{
    processor.engine.changes.markDirty();
}

juce::XmlElement InstrumentEditor::savePreset() const
{
    juce::XmlElement preset (PresetStore::rootTag);

    // Without an engine the result is the bare root element, never null.
    if (entry != nullptr && entry->engine != nullptr)
        entry->engine->writePreset (preset);

    return preset;
}

void InstrumentEditor::applyPreset (const juce::XmlElement& preset)
{
    if (entry == nullptr || entry->engine == nullptr)
        return;

    // The engine takes the values first, then the widgets show them without waiting for the next
    // timer tick.
    entry->engine->readPreset (preset);
    controls.follow();

    markChanged();
}

juce::PopupMenu InstrumentEditor::makePresetMenu()
{
    // The corvan:: is needed because this method hides the free function of the same name. The
    // check comes first because currentPresetName() dereferences the entry.
    return entry != nullptr ? corvan::makePresetMenu (presets.key(), currentPresetName(), presetOptions())
                            : juce::PopupMenu();
}

void InstrumentEditor::openPresetMenu()
{
    makePresetMenu().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&presets.key()));
}

void InstrumentEditor::stepPreset (int step)
{
    if (entry != nullptr)
        loadPresetByName (presets.key(), currentPresetName(), presetOptions(), step);
}

// Needs an entry, so callers test for one first. It returns a reference, through which the entry's
// own name can be changed.
juce::String& InstrumentEditor::currentPresetName()
{
    return entry->presetName;
}

PresetMenuOptions InstrumentEditor::presetOptions()
{
    // The menu is shown asynchronously and may still be open when the editor goes. The pointer
    // then turns null: saving gives a bare root element, and the other two callbacks do nothing.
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

void InstrumentEditor::followControls()
{
    controls.follow();
}

void InstrumentEditor::timerCallback()
{
    learning.follow();
    controls.follow();
    followEngine();
}

std::optional<juce::String> InstrumentEditor::learnTargetOf (const juce::String& controlId) const
{
    if (entry == nullptr)
        return std::nullopt;

    // Built from the instrument's type, not its slot: for type 3 and the control "cutoff" it is
    // the prefix followed by "3_cutoff". Two instruments of one type therefore share a target.
    return instrumentTargetPrefix + juce::String ((int) entry->type) + "_" + controlId;
}

void InstrumentEditor::toggleKeyboard()
{
    instrumentKeyboardShown = kbdButton.getToggleState();
    // The order matters: takeDesignSize reads whether the keyboard exists, and onKeyboardToggled
    // then finds the editor at its new size. Taking the focus last lets the computer's keys play
    // at once.
    showKeyboard (instrumentKeyboardShown);

    takeDesignSize();

    if (onKeyboardToggled)
        onKeyboardToggled();

    grabKeyboardFocus();
}

void InstrumentEditor::showKeyboard (bool shown)
{
    // The old strip goes before a new one is made. Each showing builds it afresh, so a design
    // octave of 0 to 8 is put back into the shared view every time.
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
    // Without a keyboard the answer is false, and the key goes on to the parents.
    return keyboard != nullptr && keyboard->keyPressed (key);
}

bool InstrumentEditor::keyStateChanged (bool isKeyDown)
{
    return keyboard != nullptr && keyboard->keyStateChanged (isKeyDown);
}

void InstrumentEditor::focusGained (FocusChangeType)
{
    // The window learns which keys are down only just after it has gained the focus.
    const auto pickUp = [editor = SafePointer (this)]
    {
        // This runs later, when the editor may be gone, the keyboard hidden or the focus
        // elsewhere, so all three are checked. The false means that the focus of a child does not
        // count.
        if (editor != nullptr && editor->keyboard != nullptr && editor->hasKeyboardFocus (false))
            editor->keyboard->pickUpHeldKeys();
    };

    juce::MessageManager::callAsync (pickUp);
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

    controls.colour();
    colourToggleKey (midiLearnButton);
    colourToggleKey (kbdButton);
    repaint();
}

void InstrumentEditor::paint (juce::Graphics& g)
{
    // The panel stops at the design's height; the strip below belongs to the keyboard.
    paintEditorPanel (g, panelImage, { getWidth(), design.height });
    paintEditorTitle (g, design.title, { leftMargin(), design.titleY, contentWidth(), 40 }, design.hasTitleRule);

    for (const auto& section : sections)
        paintEditorSection (g, section);
}

void InstrumentEditor::paintOverChildren (juce::Graphics& g)
{
    // Drawn after the children, so that no widget covers the outline.
    learning.paintOutline (g);
}

void InstrumentEditor::resized()
{
    const auto m = leftMargin(), c = contentWidth();

    const auto barY = design.barY;

    kbdButton.setBounds (m + 18, barY, 56, barHeight);
    midiLearnButton.setBounds (m + design.learnButtonX, barY, 104, barHeight);
    // Takes the right edge of the content, not the left one that the other keys are placed from.
    presets.layOut (m + c, barY, barHeight);
    learning.layOut();

    if (keyboard != nullptr)
        keyboard->setBounds (getLocalBounds().removeFromBottom (EmbeddedInstrumentKeyboard::height));

    // layOut() fills the list anew; without the clearing, each resize would add the sections once
    // more, and their translucent fills would darken.
    sections.clear();
    layOut();
}

} // namespace corvan
