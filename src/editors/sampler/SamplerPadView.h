#pragma once

#include "instruments/sampler/SamplerPad.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** One of the sampler's eight pads: what it holds, its note and key, and a flash that follows its level. Pressing it
    plays it, and the right button opens its menu. Message thread.
*/
class SamplerPadView : public juce::Component
{
public:
    /** What the pad shows; the editor sets it on each tick, and the pad repaints only when it changed. */
    struct Face
    {
        bool selected = false, hasSample = false, learning = false, showKey = false;
        float flash = 0.0f;
        juce::String noteText, keyText, name;

        bool operator== (const Face&) const = default;
    };

    explicit SamplerPadView (int index);

    void show (const Face&);

    /** Shows the pad of the sampler, or an empty pad without one. The flash rises with the pad's level at once and
        fades over a few ticks.
    */
    void follow (const SamplerPad*, bool learning, bool selected, bool showKey);
    const Face& getFace() const noexcept { return face; }

    std::function<void (int)> onPress, onRelease, onMenu;
    const int index;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    Face face;
};
} // namespace corvan
