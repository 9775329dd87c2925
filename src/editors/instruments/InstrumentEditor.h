#pragma once

#include "appearance/looks/SmallLooks.h"
#include "appearance/widgets/PresetMenu.h"
#include "editors/instruments/ClickLearning.h"
#include "editors/instruments/ControlLayout.h"
#include "editors/instruments/EditorPanel.h"
#include "editors/instruments/EmbeddedInstrumentKeyboard.h"
#include "editors/instruments/PresetBar.h"
#include "editors/instruments/ValueText.h"

namespace corvan
{
/** For the length of a run: whether the editors that open show their keyboard. */
inline bool instrumentKeyboardShown = false;

/** What every built-in instrument's editor shares: the preset bar, MIDI learn by clicking a control, the keyboard and
    the titled sections, and knobs and lists made from the instrument's table of controls. An editor adds its controls
    and lays them out at its design width, which the window keeps by scaling.

    Each control is found in the engine at every use, by its attribute. The timer only reads the engine, and sets a
    control only when its value differs, so an editor at rest repaints nothing. Message thread.
*/
class InstrumentEditor : public juce::Component, private juce::Timer
{
public:
    struct Design
    {
        juce::String title, presetKey;
        int width = 0, height = 0;

        /** Of the width: where the title and the preset bar begin, and how wide they are. */
        float marginShare = 0.0f, contentShare = 1.0f;

        int refreshMs = 41;
        float captionHeight = 11.0f;
        bool hasKeyboard = true;

        /** The top of the preset bar and of the title; the rule lies under the title. */
        int barY = 50, titleY = 42;

        /** From the left margin. */
        int learnButtonX = 82;

        /** Without them the bar holds only the preset key and KBD, and the title has no rule under it. */
        bool hasMidiLearn = true, hasPresetSteps = true, hasTitleRule = true, hasPresetKey = true;

        /** Where the keyboard's keys begin; outside 0 to 8, at the octave that all keyboards share. */
        int keyboardOctave = -1;

        /** What a knob shows under it, from its control's unit. */
        std::function<juce::String (const juce::String& unit, double value)> valueText = instrumentValueText;
    };

    ~InstrumentEditor() override;

    /** The hosting window's, to take the new height after the keyboard has been shown or hidden. */
    std::function<void()> onKeyboardToggled;

    const Design design;

    /** The engine's controls as a preset: the reverse of `applyPreset`. Empty without an engine. */
    juce::XmlElement savePreset() const;

    /** A missing attribute takes its default, so an empty element is the "Default" preset. */
    void applyPreset (const juce::XmlElement&);

    /** What the preset key offers, for the name of the presets shown. */
    juce::PopupMenu makePresetMenu();

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override { lookAndFeelChanged(); }
    void mouseDown (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

protected:
    InstrumentEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>, Design);

    /** A knob or a list for the control of that attribute, under its caption. Null when the engine has no such
        control. The component id is the control's learn id.
    */
    juce::Slider* addKnob (const juce::String& attribute);
    juce::ComboBox* addChoice (const juce::String& attribute);

    /** A key that switches the control of that attribute on and off. Keys cannot be learned. */
    juce::TextButton* addToggle (const juce::String& attribute);

    /** A row of keys for a list, of which the one of the control's value is lit. */
    std::vector<juce::TextButton*> addChoiceKeys (const juce::String& attribute);

    /** How a widget reaches a setting that is not one control of the table. */
    using Access = ControlAccess;

    /** The entry's engine, or null while it holds none of that type; look it up each time. */
    template <typename Engine>
    Engine* engineAs() const
    {
        return entry != nullptr ? dynamic_cast<Engine*> (entry->engine.get()) : nullptr;
    }

    /** Access to a setting of the engine, which reads nothing and writes nothing while there is no engine. */
    template <typename Engine>
    Access accessOf (std::function<float (const Engine&)> get, std::function<void (Engine&, float)> set,
                     bool marksChanged = true)
    {
        return { .get = [this, get = std::move (get)]() -> std::optional<float>
                 {
                     if (const auto* found = engineAs<Engine>())
                         return get (*found);

                     return std::nullopt;
                 },
                 .set =
                     [this, set = std::move (set)] (float value)
                 {
                     if (auto* found = engineAs<Engine>())
                         set (*found, value);
                 },
                 .marksChanged = marksChanged };
    }

    /** A knob for such a setting, with the range, caption and unit that `ControlSpec` gives, known by its caption. */
    juce::Slider* addKnob (const ControlSpec&, Access);

    /** A list for such a setting, known by its learn id where the others use their attribute. */
    juce::ComboBox* addChoice (const ControlSpec&, Access);

    /** A key for such a setting, known by its caption. */
    juce::TextButton* addToggle (const ControlSpec&, Access);

    /** After each tick has shown the engine's values, for what an editor shows besides its controls. */
    virtual void followEngine() {}

    /** Shows the engine's values now, without waiting for the tick. */
    void followControls();

    /** The caption of the control that was made with that attribute. */
    juce::Label* captionOf (const juce::String& attribute) const;
    juce::Component* widgetOf (const juce::String& attribute) const;

    using Section = EditorSection;

    /** Filled by the editor in `layOut`, painted in `paint`. */
    std::vector<Section> sections;

    /** For the end of the editor's constructor, once its controls are there. Nothing without an engine. */
    void takeDesignSize();

    /** At the design width, after the top bar has been placed. */
    virtual void layOut() = 0;

    /** Spreads knobs evenly across the area, their captions above them, `rowOffset` below its top. */
    void layOutKnobRow (std::initializer_list<juce::String> attributes, juce::Rectangle<int> area, int rowOffset)
    {
        corvan::layOutKnobRow (controls, attributes, area, rowOffset);
    }

    /** Knobs in equal columns of the area, a caption above each: the layout of the keyboards' panels. */
    void layOutKnobColumns (const juce::StringArray& attributes, juce::Rectangle<int> area)
    {
        corvan::layOutKnobColumns (controls, attributes, area);
    }

    /** The control's widget and its caption, if it has one. */
    void place (const juce::String& attribute, juce::Rectangle<int> widget, juce::Rectangle<int> caption = {})
    {
        corvan::place (controls, attribute, widget, caption);
    }

    /** A list with its caption above it. */
    void placeChoice (const juce::String& attribute, juce::Point<int> topLeft)
    {
        corvan::placeChoice (controls, attribute, topLeft);
    }

    /** For the keys that an editor adds beside MIDI LEARN. */
    int learnButtonRight() const noexcept { return midiLearnButton.getRight(); }

    int leftMargin() const noexcept { return (int) ((float) getWidth() * design.marginShare); }
    int contentWidth() const noexcept { return (int) ((float) getWidth() * design.contentShare); }

    /** Null while the entry holds no engine; look it up each time. */
    Control* controlOf (const juce::String& attribute) const;

    /** After every edit: the reel must be saved again. */
    void markChanged();

    /** Where the preset key reads and writes, and the name it shows: by default the entry's one preset folder. */
    virtual PresetMenuOptions presetOptions();
    virtual juce::String& currentPresetName();
    juce::TextButton& getPresetButton() noexcept { return presets.key(); }
    juce::TextButton& getKbdButton() noexcept { return kbdButton; }
    bool isKeyboardShown() const noexcept { return keyboard != nullptr; }

    SpoolvaneDelayAudioProcessor& processor;
    const std::shared_ptr<InstrumentPlugin> entry;

private:
    Access accessTo (const juce::String& attribute);
    std::optional<juce::String> learnTargetOf (const juce::String& controlId) const;
    void openPresetMenu();
    void stepPreset (int step);
    void timerCallback() override;
    void toggleKeyboard();
    void showKeyboard (bool);

    RackButtonLook buttonLook;
    PresetBar presets;
    juce::Image panelImage;
    juce::TextButton midiLearnButton { "MIDI LEARN" }, kbdButton { "KBD" };
    ClickLearning learning;
    std::unique_ptr<EmbeddedInstrumentKeyboard> keyboard;
    ControlWidgets controls;
    bool isBeingDeleted = false;
};
} // namespace corvan
