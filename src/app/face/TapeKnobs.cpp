/*
 * Sets up the knobs that shape the tape sound and the key that shows and steps the tape format.
 * Attachments carry the knob values to and from the parameters; the format has no knob, so its key
 * writes the parameter and follow() reads it back for the caption.
 */
#include "app/face/TapeKnobs.h"

#include "app/face/Varispeed.h"

namespace corvan
{
namespace
{
constexpr int popupHoverMs = 2000;
constexpr std::array formatCaptions { "1\" MSTR", "1/2\" STD", "1/4\" HOME", "CASSETTE" };
} // namespace

// The slider must already be attached to its parameter. The attachment sets the range and interval
// tested below, and its own text function, which is replaced here for stepless parameters.
void addParameterSlider (juce::Slider& slider, juce::Component& canvas, const Parameter& parameter)
{
    const auto& ranged = parameter.ranged;

    slider.setComponentID (parameter.getId());
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    slider.setPopupDisplayEnabled (true, false, &canvas, popupHoverMs);
    // The default is stored as 0 to 1, but the slider needs it in the parameter's own units.
    slider.setDoubleClickReturnValue (true, ranged.convertFrom0to1 (ranged.getDefaultValue()));

    // A parameter without steps would show seven decimals.
    if (slider.getInterval() == 0.0)
        slider.textFromValueFunction = [] (double value) { return juce::String (value, 2); };

    canvas.addAndMakeVisible (slider);
}

TapeKnobs::TapeKnobs (const FaceContext& context) : face (context)
{
    const auto& snapping = face.engine.settings.varispeedMusicalSnap;

    // The setting is captured by reference, so switching the snap takes effect at once without
    // rebuilding the knob.
    varispeed.customSnap = [&snapping] (double speed) { return snapping ? nearestMusicalSpeed (speed) : speed; };
    varispeed.textFromValueFunction = [&snapping] (double speed) { return varispeedValueText (speed, snapping); };
    varispeed.valueFromTextFunction = varispeedFromText;

    face.canvas.addChildComponent (bezel);
    // The bezel is larger than the display and would hide it if it stood in front.
    bezel.toBehind (&formatButton);

    formatButton.setLookAndFeel (&face.looks.formatDisplayLook);
    // Steps through the formats and wraps round: after 3 comes 4 % 4, which is 0.
    formatButton.onClick = [this]
    { parameters.format.set (float ((parameters.format.getInt() + 1) % (int) formatCaptions.size())); };
}

void TapeKnobs::layOut (const FacePlan& plan)
{
    // The order must match that of the plan's tapeKnobs, since both are walked with one index.
    const std::array<juce::Slider*, 8> knobs {
        &varispeed, &wow, &flutter, &drive, &age, &noise, &stickiness, &headGap
    };

    for (std::size_t i = 0; i < knobs.size(); ++i)
        knobs[i]->setBounds (plan.controls.tapeKnobs[i]);

    wearRate.setBounds (plan.controls.wearRateKnob);
    bezel.setBounds (plan.controls.formatDisplay.expanded (2));
    bezel.setVisible (plan.isMinimal());

    const auto skinned = [&] (SkinColourSlot slot, juce::Colour stock)
    { return plan.isMinimal() ? stock : skinColour (slot, stock); };
    const auto screen = skinned (SkinColourSlot::counter, juce::Colour (0xff222222));

    formatButton.setBounds (plan.controls.formatDisplay);
    formatButton.setColours (screen, screen, skinned (SkinColourSlot::counterInk, juce::Colours::gold));
}

void TapeKnobs::follow()
{
    // The shown format starts at -1, so the first call writes a caption. The value is used as an
    // index and must stay within the captions.
    if (const auto format = parameters.format.getInt(); std::exchange (shownFormat, format) != format)
        formatButton.setButtonText (formatCaptions[(std::size_t) format]);
}
} // namespace corvan
