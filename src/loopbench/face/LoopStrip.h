#pragma once

#include "appearance/CachedLayer.h"
#include "loopbench/face/BenchPalette.h"
#include "loopbench/face/BenchParts.h"

namespace corvan
{
/** The strip of tape across a bench's face: the loop's peaks between two reels, with its defects, wear, play head
    and record lamp, the brackets that trim it, the defect brush and a hand on either reel.

    Message thread. It draws from the trim's peaks, which the tapes keep as they are written, and repaints only when
    something it shows has changed.
*/
class LoopStrip : public juce::Component, public juce::TooltipClient
{
public:
    explicit LoopStrip (BenchParts&);

    /** Follows the loop, the reels and the play head. */
    void tick();

    void setPalette (const BenchPalette&);

    /** All of the strip, the loop's window included. */
    void redraw();

    /** The area in which the loop is drawn, trimmed and painted. */
    juce::Rectangle<int> getInnerArea() const { return parts.trim.getInnerArea(); }
    std::array<juce::Point<float>, 2> getReelCentres() const;
    float getReelRadius() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    juce::String getTooltip() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

private:
    /** Everything the strip shows, so that a tick can tell whether to draw it again. */
    struct Shown
    {
        int transport = 0, loopLength = 0, headX = -1, hoveredHandle = -1, heldReel = -1;
        bool capturing = false, trimmable = false, dragging = false;
        float wear = 0.0f, reelAngle = 0.0f;
        unsigned defectRevisions = 0;
        std::vector<float> left, right;

        bool operator== (const Shown&) const = default;
    };

    Shown capture() const;
    void showTrimMenu();
    void followCursor (juce::Point<int>);

    void paintWindow (juce::Graphics&, juce::Rectangle<float> window) const;
    void paintLanes (juce::Graphics&, juce::Rectangle<float> window) const;
    void paintWear (juce::Graphics&, juce::Rectangle<float> window) const;
    void paintDefects (juce::Graphics&, juce::Rectangle<float> window) const;
    void paintPlayHead (juce::Graphics&, juce::Rectangle<float> window) const;
    void paintTrim (juce::Graphics&, juce::Rectangle<float> window) const;
    void paintRecordLamp (juce::Graphics&) const;

    BenchParts& parts;
    BenchPalette palette;
    Shown shown;

    /** The loop's window with its peaks, wear and defects, which a rolling loop leaves as they are. */
    CachedLayer still;
    float reelAngle = 0.0f;
    int hoveredHandle = LoopTrim::noHandle;
};

/** One reel of the strip, turned by `angle` radians; a held reel wears a ring in the accent colour. */
void drawLoopReel (juce::Graphics&, juce::Point<float> centre, float radius, float angle, const BenchPalette&,
                   bool held);
} // namespace corvan
