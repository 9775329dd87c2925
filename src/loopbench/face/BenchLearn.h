#pragma once

#include "appearance/widgets/MidiGlassPane.h"
#include "loopbench/face/BenchParts.h"

namespace corvan
{
/** MIDI learn on a bench's face: the MIDI LEARN key, the pane laid over the face while it is on, the frame round the
    control that waits for a controller, and the values that learned controllers send to the bench's controls.

    Message thread. Every bench shares the same targets, so one mapping drives the control on every open bench.
*/
class BenchLearn
{
public:
    /** The face holds the controls, by their component ids. */
    BenchLearn (BenchParts&, juce::Component& face);
    ~BenchLearn();

    /** Clears the frame once learning has ended elsewhere, and passes on what the controllers sent. */
    void tick();

    /** A value of 0 to 127 for a control; `pressed` when it has risen into the upper half since last time. */
    void applyMidiControl (LoopControl, int value, bool pressed);

    void learnControl (const juce::MouseEvent&);
    void clearLoopBenchMappings();
    void showMidiLearnMenu();
    void setLearnHighlight (juce::Component*);

    /** Over the whole face. */
    void setBounds (juce::Rectangle<int> face);

    juce::TextButton& getKey() noexcept { return key; }
    MidiGlassPane& getPane() noexcept { return pane; }
    juce::Component* getHighlighted() const noexcept { return highlighted.getComponent(); }

private:
    class Key : public juce::TextButton
    {
    public:
        void mouseDown (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        std::function<void()> onRightPress;
    };

    void keyClicked();
    void paintHighlight (juce::Graphics&);
    juce::Component* findControl (LoopControl) const;

    BenchParts& parts;
    juce::Component& face;
    Key key;
    MidiGlassPane pane;
    juce::Component::SafePointer<juce::Component> highlighted;
    bool armedSeen = false;

    struct Seen
    {
        unsigned changes = 0, presses = 0;
    };

    std::array<Seen, loopControlNames.size()> seen;
};
} // namespace corvan
