/*
 * Draws the tracks of the tape into one image, as lanes from top to bottom with a time ruler laid
 * over them. The draw method chooses how much tape to show, fetches a peak for each pixel column
 * and passes the lanes one by one to drawLane. The palette is worked out anew for each drawing,
 * from the look in force. Peaks and ruler are scaled by the same span, which is what keeps the
 * marks in line with the sound.
 */
#include "tools/overview/WaveformLanes.h"

#include "appearance/Fonts.h"
#include "tools/ToolColours.h"

namespace corvan
{
namespace
{
constexpr int rulerHeight = 16, roomPerMark = 90;
constexpr double shortestSpanSeconds = 4.0;

/** The share of the colour circle that the lanes spread over. */
constexpr float hueSpread = 0.22f;

juce::Colour dimmed (juce::Colour colour, float factor)
{
    // The library divides each channel by one plus the amount. A factor of 0.8 gives an amount of
    // 0.25, and 1 / 1.25 is 0.8 again. The factor must be above 0 and at most 1.
    return colour.darker (1.0f / factor - 1.0f);
}

struct WaveformPalette
{
    static WaveformPalette inForce()
    {
        using juce::Colour;
        const auto window = ToolColours::inForce();

        if (const auto* look = minimalLook())
        {
            const auto dark = look->palette.isDark;

            return { .window = window,
                     .laneTop = Colour (dark ? 0xff2c333b : 0xff3c434c),
                     .laneBottom = Colour (dark ? 0xff181c21 : 0xff272c33),
                     .shadowLine = Colour (0x8c000000),
                     .highlightLine = Colour (0x0dffffff),
                     .gridLine = Colour (0x0fffffff),
                     .wave = look->palette.cAccent };
        }

        const Colour stockTape (0xff7c5a38);
        const auto tape = skinBenchColour (SkinColourSlot::tapePath, stockTape);
        const auto bottom = tape == stockTape ? Colour (0xff452f1c) : dimmed (tape, 1.0f / 1.8f);

        return { .window = window,
                 .laneTop = tape,
                 .laneBottom = bottom,
                 .shadowLine = tape == stockTape ? Colour (0xff241609) : dimmed (bottom, 0.625f),
                 .highlightLine = Colour (0x12ffffff),
                 .gridLine = Colour (0x0dffffff),
                 .wave = skinBenchColour (SkinColourSlot::tapeStrip, Colour (0xff33e6bb)) };
    }

    ToolColours window;
    juce::Colour laneTop, laneBottom, shadowLine, highlightLine, gridLine, wave;
};

struct Lane
{
    juce::Rectangle<int> area;
    juce::Colour colour;
    juce::String title;
    // Only refers to peaks held elsewhere, so a lane must not outlive them.
    std::span<const TrackPeaks::Peak> columns;
};

juce::String laneTitle (const Parameters& parameters, int track)
{
    // Trimming matters for a track without a name: track 2 then reads "T3", with no spaces after
    // it.
    return ("T" + juce::String (track + 1) + "  " + parameters.getTrackName (track)).trimEnd();
}

void drawRuler (juce::Graphics& g, const WaveformPalette& palette, juce::Rectangle<int> bounds, double spanSeconds)
{
    g.setColour (dimmed (palette.window.plate, 0.8f));
    g.fillRect (bounds.withHeight (rulerHeight));
    g.setColour (palette.shadowLine);
    g.fillRect (0, rulerHeight - 1, bounds.getWidth(), 1);
    g.setFont (plainFont (10.0f));

    const auto step = rulerStepSeconds (spanSeconds, bounds.getWidth());

    for (int mark = 0; mark * step < spanSeconds; ++mark)
    {
        // Each place is computed from the mark's number rather than by adding up steps, so
        // rounding errors do not build up along the ruler.
        const auto x = (int) (mark * step / spanSeconds * bounds.getWidth());

        g.setColour (palette.gridLine);
        g.fillRect (bounds.withTop (rulerHeight).withX (x).withWidth (1));
        g.setColour (palette.window.textOnPlate.withAlpha (0.55f));
        g.fillRect (x, 10, 1, 6);
        g.setColour (palette.window.textOnPlate.withAlpha (0.85f));
        g.drawText (formatRulerTime (mark * step), x + 3, 0, 56, 12, juce::Justification::centredLeft);
    }
}

/** False when there was only silence to draw. */
bool drawPeaks (juce::Graphics& g, const Lane& lane)
{
    const auto height = (float) lane.area.getHeight();
    const auto middle = (float) lane.area.getCentreY();

    // The margin shrinks with a narrow lane, which would otherwise have no room left.
    const auto amplitude = height / 2.0f - std::min (8.0f, height / 8.0f);
    auto anyDrawn = false;

    for (auto x = 0.0f; const auto& peak : lane.columns)
    {
        if (! peak.isEmpty())
        {
            // Clipped to full scale, so that an overload stays inside its lane. As y grows
            // downwards, the upper end is subtracted: a peak from -0.25 to 0.5, with an amplitude
            // of 40 about a middle of 100, starts at 80 and is 30 high. The minimum of one pixel
            // keeps a very quiet column visible.
            const auto shown = peak.getIntersectionWith ({ -1.0f, 1.0f });
            g.fillRect (x, middle - shown.getEnd() * amplitude, 1.0f, std::max (1.0f, shown.getLength() * amplitude));
            anyDrawn = true;
        }

        ++x;
    }

    return anyDrawn;
}

void drawTitle (juce::Graphics& g, const Lane& lane, juce::Colour ink, juce::Colour ground)
{
    const auto font = boldFont (12.0f);
    const auto width = std::min (240, font.getStringWidth (lane.title) + 1);
    // A lane of 21 pixels or more has its title 4 pixels down, and one of 17 pixels has it 2 down.
    // Below 13 pixels the title starts at the top edge, and its box and font shrink to the lane.
    const auto top = lane.area.getY() + juce::jlimit (0, 4, (lane.area.getHeight() - 13) / 2);
    const auto area = juce::Rectangle (8, top, width, 13).getIntersection (lane.area);

    // The peaks behind it are of the same colour.
    g.setColour (ground);
    g.fillRoundedRectangle (area.expanded (4, 0).toFloat(), 3.0f);

    g.setColour (ink);
    g.setFont (font.withHeight (std::min (font.getHeight(), (float) area.getHeight())));
    g.drawText (lane.title, area, juce::Justification::centredLeft);
}

void drawLane (juce::Graphics& g, const WaveformPalette& palette, const Lane& lane)
{
    const auto line = lane.area.withHeight (1);

    g.setGradientFill (juce::ColourGradient::vertical (palette.laneTop, palette.laneBottom, lane.area.toFloat()));
    g.fillRect (lane.area);
    g.setColour (palette.highlightLine);
    g.fillRect (line.translated (0, 1));
    g.setColour (palette.shadowLine);
    // Lies just below the lane's area, in the one-pixel gap that draw leaves between lanes.
    g.fillRect (line.withY (lane.area.getBottom()));
    g.setColour (lane.colour.withAlpha (0.22f));
    g.fillRect (line.withY (lane.area.getCentreY()));

    // drawPeaks fills with whatever colour is set, so this has to come right before it.
    g.setColour (lane.colour.withAlpha (0.9f));

    // The title follows the peaks so that its ground covers them. A silent lane has nothing to
    // cover and gets a plain title without one.
    if (drawPeaks (g, lane))
        drawTitle (g, lane, lane.colour.brighter (0.4f), palette.laneBottom.withAlpha (0.8f));
    else
        drawTitle (g, lane, palette.laneTop.contrasting().withAlpha (0.55f), juce::Colours::transparentBlack);
}
} // namespace

juce::String formatRulerTime (double seconds)
{
    const auto whole = (int) std::lround (seconds);

    if (seconds >= 60.0)
        return juce::String::formatted ("%d:%02d", whole / 60, whole % 60);

    // The tolerance absorbs the rounding in a multiplied step: a mark that comes out as 2.9999999
    // reads "3s", not "3.0s".
    return (std::abs (seconds - whole) < 0.001 ? juce::String (whole) : juce::String (seconds, 1)) + "s";
}

double rulerStepSeconds (double spanSeconds, int width)
{
    constexpr std::array steps { 0.1,  0.2,  0.5,   1.0,   2.0,   5.0,   10.0,   15.0,
                                 30.0, 60.0, 120.0, 300.0, 600.0, 900.0, 1800.0, 3600.0 };

    // Takes the first step that is no shorter than the span divided by the marks that fit. At 600
    // pixels 6 marks fit, so a span of 60 s gives 10 s. The search leaves out the last step, which
    // is therefore the answer for anything longer and keeps the result inside the array.
    return *std::lower_bound (steps.begin(), steps.end() - 1, spanSeconds / std::max (1, width / roomPerMark));
}

WaveformLanes::Picture WaveformLanes::draw (int width, int height)
{
    const auto& reel = engine.reel;
    const auto numTracks = reel.getNumTracks();
    const auto wanted = std::max<double> (shortestSpanSeconds * reel.getSampleRate(), reel.getLongestExtent());
    // Shows the longest extent, but at least 4 s, and no more than the reel has: 10 s used on a
    // reel of 60 s shows 10 s, and 1 s shows 4 s. The lower bound of one sample keeps the span
    // from being zero, as it is divided by later.
    const auto spanSamples = std::clamp<double> (reel.getLengthSamples(), 1.0, wanted);

    const auto palette = WaveformPalette::inForce();
    const auto columns = peaks.getColumns (0.0, spanSamples, width);
    // Multiplying before dividing spreads the leftover pixels, so the last lane ends at the bottom
    // edge. With a height of 116 and three tracks, the tops are 16, 49 and 82, and the end is 116.
    const auto laneTop = [&] (int track) { return rulerHeight + track * (height - rulerHeight) / numTracks; };

    Picture picture { juce::Image (juce::Image::RGB, width, height, true), spanSamples / reel.getSampleRate() };
    juce::Graphics g (picture.image);
    g.fillAll (palette.window.background);

    for (int track = 0; track < numTracks; ++track)
    {
        // Hues spread around the wave colour: of four tracks the first is turned by -0.11 of the
        // circle, the third not at all and the fourth by 0.055.
        const Lane lane { .area = { 0, laneTop (track), width, laneTop (track + 1) - laneTop (track) - 1 },
                          .colour =
                              palette.wave.withRotatedHue (((float) track / (float) numTracks - 0.5f) * hueSpread),
                          .title = laneTitle (engine.parameters, track),
                          .columns = columns[(size_t) track] };

        drawLane (g, palette, lane);
    }

    drawRuler (g, palette, picture.image.getBounds(), picture.spanSeconds);
    return picture;
}
} // namespace corvan
