/*
 * Adds gestures and detents to the framework's slider. A press becomes a typed entry, a return to
 * the default or an ordinary drag; where there is no default, the event goes on to the base class.
 */
#include "appearance/widgets/Sliders.h"

#include "appearance/widgets/Alerts.h"

namespace corvan
{
namespace
{
constexpr juce::int64 secondClickMs = 400;

struct Detent
{
    double from, value, to;
};

// The ends are exclusive: 0.49 becomes 0.5 and 1.01 becomes 1.0, but 0.515 stays.
constexpr std::array detents { Detent { 0.485, 0.5, 0.515 }, Detent { 0.985, 1.0, 1.015 } };
} // namespace

RightClickSlider::RightClickSlider()
{
    setBufferedToImage (true);
}

void RightClickSlider::mouseDown (const juce::MouseEvent& event)
{
    // The framework delivers clicks to disabled components too.
    if (! isEnabled())
        return Slider::mouseDown (event);

    if (event.mods.isAltDown())
        return askForValue();

    const auto previous = std::exchange (lastClickTime, event.eventTime);
    const auto isSecondClick = previous && std::abs ((event.eventTime - *previous).inMilliseconds()) < secondClickMs;

    if (isSecondClick || event.mods.isRightButtonDown())
    {
        // Forgetting the time makes a third quick click count as a first one: of clicks at 0, 200
        // and 300 ms, only the second returns to the default.
        lastClickTime.reset();

        if (returnToDefault())
            return;
    }

    Slider::mouseDown (event);
}

void RightClickSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (isEnabled() && ! returnToDefault())
        Slider::mouseDoubleClick (event);
}

bool RightClickSlider::returnToDefault()
{
    if (! isDoubleClickReturnEnabled())
        return false;

    setValue (getDoubleClickReturnValue(), juce::sendNotificationAsync);
    return true;
}

void RightClickSlider::askForValue()
{
    const auto apply = [self = SafePointer (this)] (const juce::String& text)
    {
        // The slider may have gone by the time of the answer, and text that converts to NaN
        // changes nothing.
        if (auto* slider = self.getComponent())
            if (const auto value = slider->getValueFromText (text); ! std::isnan (value))
                slider->setValue (value, juce::sendNotification);
    };

    askForText ({ .title = "Enter Value",
                  .message = "Type a new value for this control:",
                  .initialText = getTextFromValue (getValue()) },
                apply);
}

double DetentedSlider::snapValue (double attempted, DragMode mode)
{
    const auto keys = juce::ModifierKeys::getCurrentModifiers();

    if (mode == notDragging || keys.isShiftDown() || keys.isCtrlDown())
        return attempted;

    // A custom rule that gives the value back unchanged does not hold it there: the detents below
    // still apply.
    if (const auto snapped = customSnap ? customSnap (attempted) : attempted; snapped != attempted)
        return snapped;

    for (const auto& detent : detents)
        if (attempted > detent.from && attempted < detent.to)
            return detent.value;

    return attempted;
}
} // namespace corvan
