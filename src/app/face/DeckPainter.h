#pragma once

#include "app/face/DeckPose.h"
#include "appearance/themes/ThemePalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Draws the tape deck on the canvas. It knows where the parts go; each look says how they are drawn. */
class DeckPainter
{
public:
    virtual ~DeckPainter() = default;

    /** For the look that draws the component, in its present colours. */
    static std::unique_ptr<DeckPainter> makeFor (const juce::Component&);

    void paintFixedParts (juce::Graphics&, const geometry::DeckGeometry&);
    void paintMovingParts (juce::Graphics&, const geometry::DeckGeometry&, const DeckPose&);

    /** All that the moving parts can cover. */
    static juce::Rectangle<int> areaOfMovingParts (const geometry::DeckGeometry&);

    /** The part of that which holds nothing but the sign for reversed tape. */
    static juce::Rectangle<int> areaBetweenReels (const geometry::DeckGeometry&);

protected:
    using Point = juce::Point<float>;
    using Area = juce::Rectangle<float>;

    static constexpr auto flangeRadius = geometry::DeckGeometry::flangeRadius;
    static constexpr auto guideRadius = geometry::DeckGeometry::guideRadius;
    static constexpr auto capstanRadius = 4.0f, pinchRollerRadius = 13.0f, armRollerRadius = 8.0f;

    enum class HeadKind
    {
        erase,
        record,
        play
    };

    struct Head
    {
        HeadKind kind;
        const char* name;
        Area body;

        Area gapMark() const { return { body.getCentreX() - 1.0f, body.getBottom() - 8.0f, 2.0f, 8.0f }; }
        void drawName (juce::Graphics&, juce::Colour) const;
    };

    struct Arm
    {
        Point pivot, tip;
        juce::Path bar;
    };

    struct Spool
    {
        bool isSupply;
        Point centre;
        float packRadius, angle;

        /** While the tape runs, a reel may stand a fraction of a degree from its angle. */
        bool turning;

        /** The three openings of a flat reel. */
        std::array<Point, 3> holes() const;
    };

    static Area circle (Point centre, float radius) { return Area (2 * radius, 2 * radius).withCentre (centre); }
    static void fillCircle (juce::Graphics&, Point centre, float radius, juce::Colour);

    /** Fills the tape with a tile that has moved along with it. */
    static void fillTape (juce::Graphics&, const juce::Path& tape, float width, const juce::Image& tile, float travel);

private:
    virtual void drawPlate (juce::Graphics&, Area) = 0;
    virtual void drawReelShadow (juce::Graphics&, Point) {}
    virtual void drawCapstan (juce::Graphics&, Point) = 0;
    virtual void drawHead (juce::Graphics&, const Head&) = 0;
    virtual void drawTape (juce::Graphics&, const juce::Path&, const DeckPose&) = 0;
    virtual void drawGuide (juce::Graphics&, Point) = 0;
    virtual void drawArm (juce::Graphics&, const Arm&) = 0;
    virtual void drawReel (juce::Graphics&, const Spool&) = 0;
    virtual void drawPinchRoller (juce::Graphics&, Point) = 0;

    static Area headBody (const geometry::DeckGeometry&, float alongPlate);
    static Arm armAt (Point pivot, float angle);
};

std::unique_ptr<DeckPainter> makeSkinnedDeckPainter();
std::unique_ptr<DeckPainter> makeMinimalDeckPainter (const ThemePalette&, bool wireframe);
} // namespace corvan
