#pragma once

#include "engine/loop/LoopBenchState.h"

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** The defect brush of a bench's tape strip, which paints defects into the loop where it is drawn on.

    Message thread. The strokes go straight into the loop's defect maps.
*/
class DefectBrush
{
public:
    enum class Kind
    {
        off,
        dropout,
        splice,
        flutter,
        crinkle,
        drag,
        erase
    };

    static constexpr int offItem = 100, clearAllItem = 200;

    explicit DefectBrush (LoopBenchState& bench) : state (bench) {}

    Kind getKind() const noexcept { return kind; }
    bool isChosen() const noexcept { return kind != Kind::off; }

    /** "BRUSH: DROPOUT" and the like; the key is lit while a brush is chosen. */
    juce::String getKeyText() const;

    /** A result of the brush menu, whose ids are the kinds, `offItem` and `clearAllItem`. */
    void choose (int itemId);

    /** At a point of the strip's `inner` area, which band 0 runs along the bottom of. While a trim keeps a longer
        clip, the strip shows all of it, and a stroke beyond the loop's part paints nothing.
    */
    void paintAt (juce::Point<int>, juce::Rectangle<int> inner, int clipLength = 0, int appliedTrimStart = 0);

private:
    LoopBenchState& state;
    Kind kind = Kind::off;
};

/** A hand on one of the strip's reels, which pushes the tape's speed while it is held. */
class ReelHand
{
public:
    static constexpr int noReel = -1;

    explicit ReelHand (LoopBenchState& bench) : state (bench) {}

    /** Takes the reel within reach of the point, if any, and tells whether it took one. */
    bool grab (juce::Point<int>, std::array<juce::Point<float>, 2> centres, float radius);

    /** Dragging up pushes forwards. */
    void drag (juce::Point<int>);
    void release();

    int getHeldReel() const noexcept { return heldReel; }

private:
    LoopBenchState& state;
    int heldReel = noReel;
    int grabbedY = 0;
};
} // namespace corvan
