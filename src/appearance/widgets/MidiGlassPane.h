#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Lies over an editor while MIDI learn is armed and takes its clicks, so that they pick a control and do not move it.
    Add it as a hidden child: it keeps itself above its siblings.
*/
class MidiGlassPane : public juce::Component
{
public:
    MidiGlassPane() { setAlwaysOnTop (true); }

    /** The innermost component with an id that lies under the click, among the pane's siblings and their children.

        Only a knob's dial picks the knob: its value box is for typing, so a click there picks nothing. A list's own
        label takes its clicks too, and there the list is meant.
    */
    juce::Component* findControlAt (const juce::MouseEvent&);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    std::function<void (const juce::MouseEvent&)> onMouseDown;

    /** Without it the pane is invisible. */
    std::function<void (juce::Graphics&)> onPaint;

private:
    juce::Component* findHitAt (const juce::MouseEvent&);
};
} // namespace corvan
