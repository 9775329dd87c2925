/*
 * Binds console sliders to engine parameters, and tells the automation lanes while a fader is
 * touched. Binding goes through attachTo, which links the parameter first and sets the value texts
 * after it. A drag that touches the automation keeps its channel marked until it stops, the fader
 * is bound to another channel, or the fader is destroyed. The unity mark is worked out afresh from
 * a slider's bounds, thumb and value range.
 */
#include "console/controls/ParameterSliders.h"

#include "appearance/Fonts.h"
#include "appearance/skins/SkinManager.h"

namespace corvan
{
ParameterKnob::ParameterKnob()
{
    setSliderStyle (RotaryVerticalDrag);
    setTextBoxStyle (NoTextBox, true, 0, 0);
}

void ParameterKnob::attachTo (Parameter& parameter, const ValueText& text)
{
    setComponentID (parameter.getId());
    // emplace destroys the old attachment before it makes the new one, so the slider never follows
    // two parameters.
    attachment.emplace (parameter.ranged, *this);

    // After the attachment, which installs the parameter's own.
    textFromValueFunction = text.toText;
    valueFromTextFunction = text.fromText;
    repaint();
}

void ParameterKnob::mouseDown (const juce::MouseEvent& event)
{
    // Inside the window the value keeps its size, however small the console is drawn.
    auto* window = getTopLevelComponent();
    // A knob without a parent is its own top-level component, and then gets no popup.
    setPopupDisplayEnabled (window != this, false, window);

    // Raised before the base class sees the press and dropped after it has seen the release, so a
    // value changed within either call still counts as the user's. A disabled knob is not held.
    held = isEnabled();
    RightClickSlider::mouseDown (event);
}

void ParameterKnob::mouseUp (const juce::MouseEvent& event)
{
    RightClickSlider::mouseUp (event);
    held = false;
}

ChannelFader::ChannelFader (const Parameters& reelParameters, AutomationLanes& lanes)
    : parameters (reelParameters),
      automation (lanes)
{
    setSliderStyle (LinearVertical);
    setSliderSnapsToMousePosition (false);
}

ChannelFader::~ChannelFader()
{
    ChannelFader::stoppedDragging();
}

void ChannelFader::bindToChannel (int newChannel)
{
    // Must come before the channel changes, as the touch is released under the old number.
    stoppedDragging();
    channel = newChannel;
    attachTo (parameters.fader (channel), isTrack() ? valueTexts::gain : valueTexts::returnGain);
}

void ChannelFader::resized()
{
    constexpr auto shortestDrag = 32;

    ParameterKnob::resized();
    // A drag as long as the fader is high covers the full range. One 20 pixels high still needs
    // 32.
    setMouseDragSensitivity (juce::jmax (getHeight(), shortestDrag));
}

void ChannelFader::startedDragging()
{
    // With Ctrl a track's fader moves alone, and writes nothing.
    touching = ! (isTrack() && juce::ModifierKeys::currentModifiers.isCtrlDown());

    if (touching)
        automation.setTouched (channel, true);
}

void ChannelFader::stoppedDragging()
{
    // The exchange lets this run twice without harm, and sends no release after a Ctrl drag, which
    // set no touch.
    if (std::exchange (touching, false))
        automation.setTouched (channel, false);
}

UnityMark UnityMark::of (juce::Slider& fader)
{
    return { fader.getBounds(), fader.getLookAndFeel().getSliderThumbRadius (fader),
             (float) fader.valueToProportionOfLength (1.0) };
}

void UnityMark::draw (juce::Graphics& g, juce::Colour colour, float fontHeight) const
{
    // Under the minimal interface no skin is shown, so none can take the mark away.
    if (minimalLook() == nullptr && ! getSkinManager()->optionsInForce().knobTicks)
        return;

    // The cap's centre stays a thumb radius away from both ends. A fader 200 high with radius 10
    // travels from 190 up to 10, so a proportion of 0.75 puts the mark at 190 - 180 * 0.75 = 55.
    const auto travel = fader.reduced (0, thumbRadius).toFloat();
    const auto x = travel.getX(), y = travel.getBottom() - travel.getHeight() * proportion;

    g.setColour (colour);
    g.fillRect (x + 4.0f, y - 0.75f, 10.0f, 1.5f);
    g.setFont (plainFont (fontHeight));
    g.drawText ("0", juce::Rectangle (x - 10.0f, y - 5.0f, 12.0f, 10.0f), juce::Justification::centredRight, false);
}

juce::Colour unityMarkColour (const ModernLookAndFeel* flat)
{
    if (flat == nullptr)
        return juce::Colours::lightgrey.withAlpha (0.8f);

    return flat->palette.isDark ? flat->palette.cDark.withAlpha (0.6f) : juce::Colours::darkgrey;
}
} // namespace corvan
