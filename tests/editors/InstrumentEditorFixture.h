#pragma once

#include "editors/instruments/InternalInstrumentWindow.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "harness/Signals.h"
#include "harness/Views.h"
#include "instruments/presets/PresetStore.h"

#include <gtest/gtest.h>

namespace corvan::test
{
/** Opens the editor of a new built-in instrument, and works its controls against the instrument's table. */
struct InstrumentEditors : testing::Test, Machine
{
    ~InstrumentEditors() override
    {
        closeAllToolWindows();
        instrumentKeyboardShown = false;
    }

    InstrumentEditor& open (InstrumentType type)
    {
        entry = engine.rack.createBuiltInInstrument (type);
        auto* window = dynamic_cast<InternalInstrumentWindow*> (InternalInstrumentWindow::show (processor, entry));

        if (window == nullptr)
            throw std::runtime_error ("No editor opened");

        return window->getEditor();
    }

    /** A mono 16-bit WAV of a sine in the scratch folder, as a sound the user might load. */
    static juce::File writeToneFile (const juce::String& relativePath, double hz, double seconds)
    {
        auto file = scratchFile (relativePath);
        file.getParentDirectory().createDirectory();
        const auto tone = sine (hz, seconds, 48000.0);
        const float* channels[] { tone.data() };

        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (file.createOutputStream().release(), 48000.0, 1, 16, {}, 0));
        EXPECT_TRUE (writer != nullptr && writer->writeFromFloatArrays (channels, 1, (int) tone.size()));
        return file;
    }

    /** Runs the message loop until the condition holds. */
    static bool eventually (std::function<bool()> condition) { return runMessagesUntil (std::move (condition)); }

    /** The editor's knobs and lists, by the learn id of their control. */
    static std::map<juce::String, juce::Component*> controlsOf (const InstrumentEditor& editor)
    {
        std::map<juce::String, juce::Component*> found;

        for (auto* widget : descendantsOf<juce::Component> (editor))
            if (widget->getComponentID().isNotEmpty()
                && (dynamic_cast<juce::Slider*> (widget) || dynamic_cast<juce::ComboBox*> (widget)))
                found[widget->getComponentID()] = widget;

        return found;
    }

    /** Works the widget as the user would, to a value other than the one it shows, and returns that value. */
    static float turn (juce::Component& widget, double proportion)
    {
        if (auto* list = dynamic_cast<juce::ComboBox*> (&widget))
        {
            list->setSelectedItemIndex ((list->getSelectedItemIndex() + 1) % list->getNumItems(),
                                        juce::sendNotificationSync);
            return (float) list->getSelectedItemIndex();
        }

        auto& knob = dynamic_cast<juce::Slider&> (widget);
        knob.setValue (knob.proportionOfLengthToValue (proportion), juce::sendNotificationSync);
        return (float) knob.getValue();
    }

    static double shown (const juce::Component& widget)
    {
        if (auto* list = dynamic_cast<const juce::ComboBox*> (&widget))
            return list->getSelectedItemIndex();

        return dynamic_cast<const juce::Slider&> (widget).getValue();
    }

    Control& controlOf (const juce::String& learnId) const
    {
        auto* control = entry->engine->getControls().findByLearnId (learnId);

        if (control == nullptr)
            throw std::runtime_error ("No control learns as " + learnId.toStdString());

        return *control;
    }

    /** The widgets of the table's controls; a list that stands for something else is tested on its own. */
    std::map<juce::String, juce::Component*> tableControlsOf (const InstrumentEditor& editor) const
    {
        auto widgets = controlsOf (editor);
        std::erase_if (widgets, [this] (const auto& widget)
                       { return entry->engine->getControls().findByLearnId (widget.first) == nullptr; });
        return widgets;
    }

    /** Each control reaches its engine field and marks the reel changed; each follows what the engine is given. */
    void checkEveryControl (const InstrumentEditor& editor, const juce::StringArray& expectedIds)
    {
        juce::StringArray ids;

        for (const auto& [id, widget] : controlsOf (editor))
            ids.add (id);

        const auto widgets = tableControlsOf (editor);

        auto expected = expectedIds;
        expected.sort (false);
        EXPECT_EQ (ids.joinIntoString (" "), expected.joinIntoString (" "));

        for (const auto& [id, widget] : widgets)
        {
            auto& control = controlOf (id);
            engine.changes.clear();
            const auto before = control.get(), after = turn (*widget, 0.83);

            EXPECT_NE (after, before) << id;
            EXPECT_FLOAT_EQ (control.get(), after) << id;
            EXPECT_TRUE (engine.changes.isDirty()) << id;

            const auto& range = control.spec.range;
            const auto elsewhere =
                control.spec.choices.isEmpty() ? range.snapToLegalValue (range.convertFrom0to1 (0.21f)) : range.start;
            control.set (elsewhere);
            EXPECT_TRUE (runMessagesUntil ([&] { return std::abs (shown (*widget) - elsewhere) < 1.0e-3; },
                                           std::chrono::seconds (2)))
                << id << " does not follow its engine";
        }
    }

    /** Whatever the controls show is kept by a preset, and comes back after "Default". */
    void checkPresetsRoundTrip (InstrumentEditor& editor)
    {
        std::map<juce::String, float> turned;

        auto widgets = tableControlsOf (editor);
        std::erase_if (widgets, [this] (const auto& widget)
                       { return controlOf (widget.first).spec.presetAttribute == juce::String(); });

        for (const auto& [id, widget] : widgets)
            turned[id] = turn (*widget, 0.67);

        const auto preset = editor.savePreset();
        editor.applyPreset (juce::XmlElement (PresetStore::rootTag));

        for (const auto& [id, widget] : widgets)
        {
            const auto& spec = controlOf (id).spec;
            EXPECT_FLOAT_EQ (controlOf (id).get(), spec.presetDefault.value_or (spec.initial)) << id;
        }

        engine.changes.clear();
        editor.applyPreset (preset);
        EXPECT_TRUE (engine.changes.isDirty());

        for (const auto& [id, widget] : widgets)
        {
            EXPECT_NEAR (controlOf (id).get(), turned[id], 1.0e-3f) << id;
            EXPECT_NEAR (shown (*widget), turned[id], 1.0e-3) << id << " shows the old value";
        }
    }

    std::shared_ptr<InstrumentPlugin> entry;
};
} // namespace corvan::test
