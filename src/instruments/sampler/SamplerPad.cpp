/*
 * Resets a pad's settings when its sound changes or goes, and describes the pad for kit files.
 */
#include "instruments/sampler/SamplerPad.h"

namespace corvan
{
void SamplerPad::assign (Sample newSample)
{
    sample.set (std::move (newSample));

    for (auto* control : { &pan, &trimStart, &trimEnd, &oneShot, &loop, &loopBars })
        control->set (control->spec.initial);
}

void SamplerPad::clear()
{
    sample.clear();

    // Goes through every control, pitch and gain included. The note is not a `Control`, so the
    // loop passes it by.
    for (auto* control : *this)
        control->set (control->spec.initial);
}

std::unique_ptr<juce::XmlElement> SamplerPad::describe (int index) const
{
    auto element = std::make_unique<juce::XmlElement> ("PAD");
    element->setAttribute ("idx", index);
    element->setAttribute ("name", sample.getName());
    writeState (*element);
    element->setAttribute ("note", note);
    return element;
}
} // namespace corvan
