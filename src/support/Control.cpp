/*
 * Carries control values to and from XML attributes, and maps learned MIDI positions onto a
 * control's range. Rack state and presets share write() and read(), and differ in the attribute
 * name and the fallback handed to them. Both loops run over the list that each Control joins in
 * its constructor.
 */
#include "support/Control.h"

namespace corvan
{
namespace
{
using Kind = ControlSpec::Kind;

/** Beyond this a float no longer holds every whole number, and no control comes near it. */
constexpr double largestStoredValue = 1.0e7;

// Real and integer values go out as stored, even outside the range; a toggle goes out as 1 or 0,
// judged by its clamped value.
void write (const Control& control, const juce::String& attribute, juce::XmlElement& element)
{
    if (attribute.isEmpty())
        return;

    switch (control.spec.kind)
    {
        case Kind::real: element.setAttribute (attribute, (double) control.getStored()); break;
        case Kind::integer: element.setAttribute (attribute, (int) control.getStored()); break;
        case Kind::toggle: element.setAttribute (attribute, control.isOn() ? 1 : 0); break;
    }
}

void read (Control& control, const juce::String& attribute, const juce::XmlElement& element, float fallback)
{
    if (attribute.isEmpty())
        return;

    // The former name counts only where the current one is absent, so a file with both follows the
    // current one.
    const auto& name = element.hasAttribute (attribute) ? attribute : control.spec.formerAttribute;
    auto value = fallback;

    if (name.isNotEmpty() && element.hasAttribute (name))
    {
        const auto number = element.getDoubleAttribute (name);

        // A number beyond the limit, such as 2.0e7, keeps the fallback, and so does NaN, which
        // fails the comparison. Integers are cut, so 3.7 reads as 3.
        if (control.spec.kind == Kind::toggle)
            value = element.getBoolAttribute (name) ? 1.0f : 0.0f;
        else if (std::abs (number) <= largestStoredValue)
            value = (float) (control.spec.kind == Kind::integer ? std::trunc (number) : number);
    }

    // Set even when nothing was found, so that a control does not keep its value from before the
    // load.
    control.set (value);
}

const juce::String& presetAttributeOf (const Control& control)
{
    // An optional that holds an empty string is not the same as none: it gives an empty name,
    // which write() and read() skip.
    return control.spec.presetAttribute ? *control.spec.presetAttribute : control.spec.attribute;
}

Control* find (const ControlSet& set, juce::String ControlSpec::*field, juce::StringRef name) noexcept
{
    const auto found = std::ranges::find_if (set, [&] (auto* control) { return control->spec.*field == name; });
    // An empty name must be refused here, as it would match the first control that leaves the
    // field empty.
    return name.isNotEmpty() && found != set.end() ? *found : nullptr;
}
} // namespace

// The set keeps this bare address, so a control must stay where it was built.
Control::Control (ControlSet& owner, ControlSpec specToUse) : spec (std::move (specToUse)), value (spec.initial)
{
    owner.controls.push_back (this);
}

void Control::set (float newValue) noexcept
{
    if (! std::isnan (newValue))
        value = newValue;
}

void Control::setFromLearned (float proportion) noexcept
{
    const auto position = spec.range.convertFrom0to1 (juce::jlimit (0.0f, 1.0f, proportion));

    switch (spec.kind)
    {
        case Kind::real: set (position); break;
        case Kind::integer: set (std::trunc (position)); break;
        // Judged by the proportion itself, whatever the range; exactly 0.5 is off.
        case Kind::toggle: set (proportion > 0.5f ? 1.0f : 0.0f); break;
    }
}

Control* ControlSet::findByAttribute (juce::StringRef attribute) const noexcept
{
    return find (*this, &ControlSpec::attribute, attribute);
}

Control* ControlSet::findByLearnId (juce::StringRef learnId) const noexcept
{
    return find (*this, &ControlSpec::learnId, learnId);
}

void ControlSet::writeState (juce::XmlElement& element) const
{
    for (const auto* control : controls)
        write (*control, control->spec.attribute, element);
}

void ControlSet::readState (const juce::XmlElement& element)
{
    for (auto* control : controls)
        read (*control, control->spec.attribute, element, control->spec.rackDefault.value_or (control->spec.initial));
}

void ControlSet::writePreset (juce::XmlElement& element) const
{
    for (const auto* control : controls)
        write (*control, presetAttributeOf (*control), element);
}

void ControlSet::readPreset (const juce::XmlElement& element)
{
    for (auto* control : controls)
        read (*control, presetAttributeOf (*control), element,
              control->spec.presetDefault.value_or (control->spec.initial));
}
} // namespace corvan
