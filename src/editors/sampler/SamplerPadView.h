#pragma once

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
