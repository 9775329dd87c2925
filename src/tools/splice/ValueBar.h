#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** A bar that writes its value in one ink on its fill and in another beside it: no one colour may read on both, and
    the value stands across the end of the fill. Message thread.
*/
class ValueBar : public juce::Slider
{
public:
    ValueBar() : Slider (LinearBar, TextBoxLeft) {}

    /** Bold, for a look whose values are thin type: a well of middling tone may leave no ink that reads in it. */
    void setInks (juce::Colour onFill, juce::Colour beside, bool bold);

    void lookAndFeelChanged() override;
    void paintOverChildren (juce::Graphics&) override;

private:
    /** The slider's own box, which keeps its text for typing but leaves the writing of it to the bar. */
    juce::Label* valueBox() const;

    juce::Colour onFill, beside;
    bool bold = false;
};
} // namespace corvan
