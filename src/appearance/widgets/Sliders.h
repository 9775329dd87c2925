#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The slider of every knob and fader. Alt+click asks for a typed value; a right-click or a quick second click returns
    to the value given to `setDoubleClickReturnValue`.

    It is drawn from a cached image: repaint the slider itself when something that its look shows has changed.
*/
class RightClickSlider : public juce::Slider
{
public:
    RightClickSlider();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    void askForValue();

    /** False when the slider has no default. */
    bool returnToDefault();

    std::optional<juce::Time> lastClickTime;
};

/** Holds a drag at 0.5 and at 1.0, unless Shift or Ctrl is down. */
class DetentedSlider : public RightClickSlider
{
public:
    double snapValue (double attempted, DragMode) override;

    /** The owner's own rule, which wins wherever it changes the value. */
    std::function<double (double)> customSnap;
};
} // namespace corvan
