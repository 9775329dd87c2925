#pragma once

#include "app/face/FaceButton.h"
#include "app/face/FacePlan.h"
#include "appearance/widgets/MidiGlassPane.h"
#include "engine/midi/MidiLearn.h"

namespace corvan
{
/** MIDI learn on the face: its key, the pane through which a control is picked, and its questions. */
class FaceLearn
{
    const FaceContext face;

public:
    /** The pane becomes a child of the editor. */
    FaceLearn (const FaceContext&, juce::Component& editor);
    ~FaceLearn();

    void layOut (const FacePlan&, juce::Rectangle<int> editorBounds);

    /** Notices that a binding has been made, or that another window has armed learning. */
    void follow();

    void setLearning (bool);

    FaceButton midiLearnButton {
        face,
        { .caption = "MIDI LEARN",
          .tooltip = "MIDI Learn Mode: 1. Click this. 2. Click any knob. 3. Move your MIDI controller.",
          .toggles = true }
    };

private:
    void pressThroughPane (const juce::MouseEvent&);
    void setTarget (juce::Component*);
    void paintTarget (juce::Graphics&) const;

    void showKeyMenu();
    void showMappingMenu (const juce::String& targetId);
    void askAboutConflict (MidiLearnKey, const juce::String& targetId, const juce::StringArray& currentTargets);

    /** For the answers to menus and questions, which may come after the editor has gone. */
    std::function<void()> whileAlive (std::function<void()> action);

    MidiLearn& learn;
    MidiMap& map;
    MidiGlassPane midiGlassPane;
    juce::Component::SafePointer<juce::Component> midiLearnTarget;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FaceLearn)
};
} // namespace corvan
