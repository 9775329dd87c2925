#pragma once

#include "app/face/FaceButton.h"
#include "app/face/FacePlan.h"
#include "appearance/widgets/FaceWidgets.h"
#include "appearance/widgets/Sliders.h"
#include "engine/Engine.h"

namespace corvan
{
/** Adds the slider to the canvas under the parameter's id, with its value in a pop-up and its default to return to. */
void addParameterSlider (juce::Slider&, juce::Component& canvas, const Parameter&);

/** A knob of the face that works one parameter. */
template <std::derived_from<juce::Slider> Base = RightClickSlider>
class FaceKnob : public Base
{
public:
    FaceKnob (const FaceContext& face, const Parameter& parameter, const juce::String& tooltip = {})
        : attachment (parameter.ranged, *this)
    {
        addParameterSlider (*this, face.canvas, parameter);
        this->setTooltip (tooltip);
    }

private:
    juce::SliderParameterAttachment attachment;
};

/** What sets the character of the tape: its knobs and the format display. */
class TapeKnobs
{
public:
    explicit TapeKnobs (const FaceContext&);

    /** Also takes the colours of the look in force. */
    void layOut (const FacePlan&);

    void follow();

private:
    const FaceContext face;
    Parameters& parameters = face.engine.parameters;

    FaceKnob<DetentedSlider> varispeed { face, parameters.varispeed };
    FaceKnob<> wow { face, parameters.wow, "Wow: Slow motor speed fluctuations (low frequency pitch drift)." };
    FaceKnob<> flutter { face, parameters.flutter, "Flutter: Fast capstan imperfections (high frequency jitter)." };
    FaceKnob<> drive { face, parameters.drive, "Input Drive: Pushes the magnetic tape into harmonic saturation." };
    FaceKnob<> age { face, parameters.age, "Tape Age: Simulates oxide shedding and frequency loss." };
    FaceKnob<> noise { face, parameters.noise, "Hiss Level: Controls the noise floor of the tape formulation." };
    FaceKnob<> stickiness { face, parameters.digitalFinger, "Stickiness: Simulates pitch warbles from sticky tape." };
    FaceKnob<> headGap { face, parameters.headGapMs, "Head Gap: Delay time between Record and Repro heads." };
    FaceKnob<> wearRate { face, parameters.wearRate, "Wear Rate: How fast the tape degrades when Auto-Wear is ON." };

    ScreenBezel bezel;
    FaceButton formatButton { face, { .id = parameters.format.getId() } };
    int shownFormat = -1;
};
} // namespace corvan
