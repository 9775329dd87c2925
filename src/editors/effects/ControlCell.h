#pragma once

#include "appearance/widgets/Sliders.h"
#include "engine/ChangeFlag.h"
#include "engine/Parameter.h"
#include "support/Control.h"

namespace corvan
{
/** One control of an effect under its caption: a knob, a list or a key, as the control's table says. */
class ControlCell : public juce::Component
{
public:
    /** With a `parameter`, the cell edits that instead, for a control that only follows it. */
    ControlCell (Control&, Parameter* parameter, ChangeFlag&, juce::LookAndFeel& keyLook);
    ~ControlCell() override;

    int getPreferredWidth() const noexcept;

    /** Shows a value that something else has set. */
    void follow();

    void paint (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override;

private:
    juce::Component& makeWidget (juce::LookAndFeel& keyLook);
    void setUpKnob();
    void edit (float value);

    Control& control;
    Parameter* const parameter;
    ChangeFlag& changes;
    std::optional<float> shownValue;

    /** Only the one that suits the control is shown. */
    RightClickSlider knob;
    juce::ComboBox list;
    juce::TextButton key;
};
} // namespace corvan
