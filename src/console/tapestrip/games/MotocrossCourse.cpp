/*
 * Draws one frame of the race from the state of the game, without changing it. A CoursePainter
 * fixes the camera and the lane measures when it is built, and its at method turns metres and
 * lanes into screen points for the whole picture. Layers go from back to front: hills, lanes,
 * features, rivals, finish and player, so the player is never hidden. Shapes are sized in lane
 * heights, and they scale with the strip.
 */
#include "console/tapestrip/games/MotocrossCourse.h"

namespace corvan
{
namespace
{
using Point = juce::Point<float>;

const juce::Colour coolingBlue (0xff5ad8ff), dangerRed (0xffff5a5a);

// The player rides 7.8 / 26, or 30 %, of the way across the view.
constexpr float metresInView = 26.0f, metresBehindPlayer = 7.8f;

/** One unit high, facing right, and standing on the origin. */
juce::Path bikeOutline (bool withRider)
{
    constexpr float wheelRadius = 0.17f;
    // Up is negative y. The axles lie one wheel radius above the origin, so the tyres touch the
    // ground at y = 0.
    const Point rearAxle (-0.3f, -wheelRadius), frontAxle (0.32f, -wheelRadius), footrest (0.0f, -0.2f);
    const Point saddle (-0.12f, -0.44f), steeringHead (0.2f, -0.44f), handlebar (0.16f, -0.53f);
    const Point shoulder (0.0f, -0.73f), knee (0.08f, -0.38f), head (0.04f, -0.84f);

    juce::Path path;
    addCircle (path, rearAxle, wheelRadius);
    addCircle (path, frontAxle, wheelRadius);

    const auto addLines = [&] (Point from, std::initializer_list<Point> points)
    {
        path.startNewSubPath (from);

        for (const auto point : points)
            path.lineTo (point);
    };

    // Ends where it began, which closes the frame.
    addLines (steeringHead, { saddle, rearAxle, footrest, steeringHead });
    addLines (frontAxle, { handlebar, handlebar.translated (-0.08f, 0.0f) });

    if (withRider)
    {
        addLines (footrest, { knee, saddle, shoulder, handlebar });
        addCircle (path, head, 0.1f);
    }

    return path;
}

// Lives for a single frame: it keeps references to the screen and the game, and its camera would
// go stale once the bike moves.
class CoursePainter
{
public:
    CoursePainter (const ScopeScreen& scope, const TapeMotocrossGame& race) : screen (scope), game (race) {}

    void paint() const
    {
        drawHills();

        for (int lane = 0; lane < MotocrossTrack::numLanes; ++lane)
            drawLane (lane);

        // Tests for overlap with the view and not for the start alone, so a long feature stays
        // drawn while its start is already behind the camera.
        for (const auto& feature : game.track.features)
            if (feature.end() >= camera && feature.start <= camera + metresInView)
                drawFeature (feature);

        for (const auto& rival : game.track.rivals)
            if (isNearView (rival.position))
                drawBike (false, at (rival.position, (float) rival.lane), 0.92f * laneHeight, 0.0f, dangerRed);

        if (isNearView (game.track.length))
            drawFinish();

        drawPlayer();
    }

private:
    /** A place on a lane's line, or some lane heights above it. Lane -1 is the track's upper edge. */
    Point at (float metres, float lane, float above = 0.0f) const noexcept
    {
        // With the camera at 10 m, a place at 23 m is 13 / 26 of the way across, the middle. Lane
        // 0 lies one lane height below the top edge and lane 3 lies four below it; an above of
        // 0.15 lifts the point by 15 % of a lane.
        return { screen.area.getX() + (metres - camera) / metresInView * screen.area.getWidth(),
                 trackTop + (lane + 1.0f - above) * laneHeight };
    }

    juce::Line<float> acrossView (float lane) const { return { at (camera, lane), at (camera + metresInView, lane) }; }
    bool isNearView (float metres) const noexcept
    {
        // The 2 m to spare on each side let bikes slide past the edge instead of vanishing while
        // half in view.
        return metres >= camera - 2.0f && metres <= camera + metresInView + 2.0f;
    }

    void drawHills() const
    {
        constexpr int numSegments = 48;
        juce::Path hills;

        for (int i = 0; i <= numSegments; ++i)
        {
            // The hills scroll slower than the track, which gives depth. A metre of camera travel
            // shifts them by 0.22 / 0.85 of a segment, about 0.5 % of the width, while the track
            // moves by 1 / 26, about 3.8 %.
            const auto phase = 0.85f * (float) i + 0.22f * camera;
            // Stays between 0 and 1, so the ridge keeps between 0.29 and 0.16 of the way down,
            // clear of the track's edge at 0.32.
            const auto rise = 0.5f + 0.5f * std::sin (0.37f * phase) * std::cos (0.13f * phase);
            const auto point = screen.area.getRelativePoint ((float) i / numSegments, 0.29f - 0.13f * rise);

            if (i == 0)
                hills.startNewSubPath (point);
            else
                hills.lineTo (point);
        }

        screen.stroke (hills, phosphorGreen.withAlpha (0.22f), 1.0f);
        screen.line (acrossView (-1.0f), phosphorGreen.withAlpha (0.4f), 0.9f);
    }

    void drawLane (int index) const
    {
        constexpr float tickMetres = 2.0f;
        const auto isRidden = index == game.bike.lane();
        const auto lane = (float) index;
        juce::Path ticks;

        // Starting from a multiple of the tick distance ties the ticks to the track: with the
        // camera at 13 m the first is at 12 m. Counted from the camera itself, they would seem to
        // stand still.
        for (auto metres = tickMetres * std::floor (camera / tickMetres); isNearView (metres); metres += tickMetres)
            addLine (ticks, at (metres, lane), at (metres, lane, 0.15f));

        screen.line (acrossView (lane), phosphorGreen.withAlpha (isRidden ? 0.6f : 0.26f), isRidden ? 1.3f : 0.9f);
        screen.stroke (ticks, phosphorGreen.withAlpha (isRidden ? 0.32f : 0.16f), 0.8f);
    }

    void drawFeature (const TrackFeature& feature) const
    {
        switch (feature.kind)
        {
            case TrackFeature::Kind::ramp: return drawRamp (feature, (float) feature.lane);
            case TrackFeature::Kind::bumps: return drawBumps (feature, (float) feature.lane);
            case TrackFeature::Kind::mud: return drawMud (feature, (float) feature.lane);
            case TrackFeature::Kind::coolingArrows: return drawArrows (feature, (float) feature.lane);
        }
    }

    void drawRamp (const TrackFeature& ramp, float lane) const
    {
        // Turns a height in bike sizes into lane heights by the same factor as drawPlayer, so a
        // bike at the height of the lip is drawn level with it.
        const auto lip = TapeMotocrossGame::rampHeight * lanesPerBikeSize;
        juce::Path wedge, struts;

        // The slope comes first, and the wedge is then continued straight down from the lip to the
        // lane.
        addLine (wedge, at (ramp.start, lane), at (ramp.end(), lane, lip));
        wedge.lineTo (at (ramp.end(), lane));

        for (const auto part : { 0.25f, 0.5f, 0.75f })
        {
            const auto metres = ramp.start + part * ramp.length;
            addLine (struts, at (metres, lane), at (metres, lane, part * lip));
        }

        screen.strokeGlowPath (wedge, phosphorGreen, 1.2f);
        screen.stroke (struts, phosphorGreen.withAlpha (0.35f), 0.7f);
    }

    void drawBumps (const TrackFeature& bumps, float lane) const
    {
        // Humps are stretched to fill the length exactly: 7 m gives 4 humps of 1.75 m. There are
        // at least two, which also keeps the division below from a zero count.
        const auto count = std::max ((int) (bumps.length / 1.5f), 2);
        const auto humpLength = bumps.length / (float) count;

        juce::Path humps;
        humps.startNewSubPath (at (bumps.start, lane));

        for (int i = 1; i <= count; ++i)
        {
            const auto end = bumps.start + (float) i * humpLength;
            // A quadratic curve reaches half the height of its control point, so a hump rises 0.2
            // of a lane.
            humps.quadraticTo (at (end - 0.5f * humpLength, lane, 0.4f), at (end, lane));
        }

        screen.strokeGlowPath (humps, warningAmber, 1.0f);
    }

    void drawMud (const TrackFeature& mud, float lane) const
    {
        juce::Path hatches;

        for (auto metres = mud.start; metres < mud.end(); metres += 0.5f)
            addLine (hatches, at (metres, lane), at (metres, lane, 0.2f).translated (0.2f * laneHeight, 0.0f));

        screen.stroke (hatches, warningAmber.withAlpha (0.85f), 0.9f);
        screen.line ({ at (mud.start, lane, 0.24f), at (mud.end(), lane, 0.24f) }, warningAmber.withAlpha (0.55f),
                     0.8f);
    }

    void drawArrows (const TrackFeature& patch, float lane) const
    {
        // Swings between 0.1 and 1, cut off at 0.25 so that the arrows never fade out.
        const auto pulse = std::max (0.55f + 0.45f * std::sin (6.0f * game.elapsedSeconds), 0.25f);
        juce::Path chevrons;

        for (auto metres = patch.start + 0.4f; metres < patch.end(); metres += 1.3f)
        {
            addLine (chevrons, at (metres, lane, 0.3f),
                     at (metres, lane, 0.15f).translated (0.255f * laneHeight, 0.0f));
            // Goes on from the tip back to the lane, which makes the lower arm of the chevron.
            chevrons.lineTo (at (metres, lane));
        }

        screen.strokeGlowPath (chevrons, coolingBlue.withAlpha (pulse), 1.1f);
        screen.line ({ at (patch.start, lane), at (patch.end(), lane) }, coolingBlue.withAlpha (0.35f), 1.4f);
    }

    void drawFinish() const
    {
        const auto top = at (game.track.length, -1.0f), foot = at (game.track.length, MotocrossTrack::numLanes - 1);
        const auto side = std::max (0.22f * laneHeight, 3.0f);

        juce::Path post;
        addLine (post, top, foot);
        screen.strokeGlowPath (post, phosphorGreen, 1.4f);

        // Only whole squares that fit above the foot are drawn, bright and dim in turn.
        for (int i = 0; (float) (i + 1) * side <= foot.y - top.y; ++i)
        {
            screen.g.setColour (phosphorGreen.withAlpha (i % 2 == 0 ? 0.7f : 0.15f));
            screen.g.fillRect (top.x - side, top.y + (float) i * side, side, side);
        }
    }

    void drawBike (bool withRider, Point ground, float size, float angle, juce::Colour colour) const
    {
        auto path = bikeOutline (withRider);
        // The order matters: the outline stands on the origin, so turning it before the move
        // pivots it about its place on the ground. Turned after the move, it would swing round the
        // corner of the screen.
        path.applyTransform (juce::AffineTransform::scale (size).rotated (angle).translated (ground));
        screen.strokeGlowPath (path, colour, 1.2f);
    }

    void drawPlayer() const
    {
        const auto& bike = game.bike;
        const auto size = 1.05f * laneHeight;
        const auto place = at (bike.distance, bike.lanePosition, bike.height * lanesPerBikeSize - 0.1f * bike.wobble);

        // The shadow stays on the lane while the bike rises, and shrinks and fades with height: at
        // height 1 it has 0.65 of its full width, and it never falls below 0.15.
        if (bike.height > 0.02f)
        {
            const auto nearness = std::max (1.0f - 0.35f * bike.height, 0.15f);
            screen.g.setColour (phosphorGreen.withAlpha (0.25f * nearness));
            screen.g.fillEllipse (juce::Rectangle (0.6f * nearness * size, 0.1f * size)
                                      .withCentre (at (bike.distance, bike.lanePosition)));
        }

        // White for the first half of every 0.16 s while the landing flash lasts.
        const auto flashes = bike.landingFlashSeconds > 0.0f && std::fmod (game.elapsedSeconds, 0.16f) < 0.08f;

        if (bike.wipeoutSeconds > 0.0f)
            drawBike (true, place, size, bike.wipeoutSpin, dangerRed);
        else
            drawBike (true, place, size, bike.pitch, flashes ? juce::Colours::white : phosphorGreen);

        if (bike.overheatSeconds > 0.0f)
            drawSmoke (place, size);
    }

    void drawSmoke (Point ground, float size) const
    {
        screen.g.setColour (warningAmber.withAlpha (0.7f));

        for (const auto head : { 0.0f, 0.33f, 0.67f })
        {
            // Each puff rises for one second and starts again, a third of a cycle from the next.
            // At 5.5 s the three stand at 0.5, 0.83 and 0.17 of their way.
            const auto risen = std::fmod (game.elapsedSeconds + head, 1.0f);
            const Point drift (0.15f * std::sin (9.0f * risen) - 0.2f, -0.9f - 0.8f * risen);
            screen.g.fillEllipse (juce::Rectangle (0.12f * size, 0.1f * size).withCentre (ground + drift * size));
        }
    }

    static constexpr float lanesPerBikeSize = 0.95f;

    const ScopeScreen& screen;
    const TapeMotocrossGame& game;

    // Members are initialised in the order of declaration, so the two references must stay above
    // these, and trackTop above laneHeight. The camera waits at 0 until the bike has gone 7.8 m.
    const float camera = std::max (game.bike.distance - metresBehindPlayer, 0.0f);
    const float trackTop = screen.down (0.32f);
    const float laneHeight = (screen.down (0.97f) - trackTop) / MotocrossTrack::numLanes;
};
} // namespace

void drawMotocrossCourse (const ScopeScreen& screen, const TapeMotocrossGame& game)
{
    CoursePainter (screen, game).paint();
}
} // namespace corvan
