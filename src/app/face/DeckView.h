#pragma once

#include "app/face/DeckPainter.h"

namespace corvan
{
class Engine;

/** The deck's moving parts. It repaints only when one of them has moved, and lets clicks through. */
class DeckView : public juce::Component
{
public:
    explicit DeckView (const Engine&);

    void place (const geometry::DeckGeometry&);

    /** In low CPU mode the reels and the arms stand still. */
    void follow();

    void paint (juce::Graphics&) override;
    void lookAndFeelChanged() override { painter.reset(); }

private:
    void showLatest();

    const Engine& engine;
    geometry::DeckGeometry deck;
    std::unique_ptr<DeckPainter> painter;

    /** Painting uses `shown` alone, so that a repaint of one corner matches the rest. */
    DeckPose latest, shown;
    double motorAngle = 0.0;
};
} // namespace corvan
