#pragma once

#include "instruments/sampler/SamplerPad.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The selected pad's sound, with its IN and OUT markers to drag and the place being played. Dragging writes the
    pad's trim at once; `onTrimChanged` follows the release. Message thread.
*/
class SampleWaveDisplay : public juce::Component
{
public:
    enum class Marker
    {
        none,
        in,
        out
    };

    /** The markers' flags lie along the top, this tall; below it the nearer line within reach is taken. */
    static constexpr int flagHeight = 18, flagWidth = 34, lineReach = 14;

    /** The marker that a press at (x, y) takes hold of, on a display of that width. */
    static Marker markerAt (float x, float y, int width, float trimStart, float trimEnd);

    /** Where the IN and OUT flags are drawn. Each lies inside the kept part beside its line while there is room for
        both; closer together, or at an edge, they move apart so that neither leaves the display or hides the other.
    */
    static std::pair<juce::Rectangle<float>, juce::Rectangle<float>> flagsAt (int width, float trimStart,
                                                                              float trimEnd);

    /** Nullptr while there is no pad to show. */
    std::function<SamplerPad*()> findPad;
    std::function<void()> onTrimChanged;

    /** Shows where the pad is playing. Repaints only when that moved. */
    void followPlayhead();

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    Marker markerUnder (juce::Point<float>) const;
    void drawColumns (juce::Graphics&, const Sample&, juce::Colour accent, bool skinned);

    float playhead = -1.0f;
    Marker dragMarker = Marker::none;
    bool markerMoved = false;
};
} // namespace corvan
