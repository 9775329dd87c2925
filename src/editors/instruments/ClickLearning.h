#pragma once

#include "appearance/widgets/MidiGlassPane.h"
#include "engine/midi/MidiLearn.h"

#include <optional>

namespace corvan
{
/** MIDI learn by clicking a control. While the editor's learn key is on, a pane over the editor takes the clicks, and
    the control clicked waits, outlined, for the controller that moves next. The key stays on, so that the next control
    can be learned at once; learning armed elsewhere only switches it on. Message thread.
*/
class ClickLearning
{
public:
    /** `targetOf` gives the learn target of a control's id, or nothing while the editor has nothing to learn for. */
    ClickLearning (juce::Component& editor, juce::Button& learnKey, MidiLearn&,
                   std::function<std::optional<juce::String> (const juce::String& id)> targetOf);

    /** After the learn key has been clicked. */
    void keyClicked();

    /** On each tick of the editor: the key follows learning armed anywhere, and a target that has been bound loses its
        outline.
    */
    void follow();

    /** For the editor's `paintOverChildren`. */
    void paintOutline (juce::Graphics&) const;

    /** For the editor's `resized`. */
    void layOut();

private:
    void learnControlUnderMouse (const juce::MouseEvent&);
    void forgetTarget();

    juce::Component& editor;
    juce::Button& learnKey;
    MidiLearn& learn;
    const std::function<std::optional<juce::String> (const juce::String&)> targetOf;

    MidiGlassPane glassPane;
    juce::Component::SafePointer<juce::Component> learnTarget;
    bool learnArmedSeen = false;
};
} // namespace corvan
