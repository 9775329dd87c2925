/*
 * Draws the bench's status line and its pair of needle meters, both of which let mouse clicks
 * through to what lies beneath. New values are pushed in from outside, and each component compares
 * them with what it last showed, so that an unchanged display costs no repaint. For the meters,
 * `follow` smooths the peaks into levels, reduces these to whole needle steps for that comparison,
 * and leaves the levels for `paint` to draw.
 */
#include "loopbench/face/BenchDisplays.h"

#include "appearance/Fonts.h"
#include "loopbench/face/BenchWidgets.h"

namespace corvan
{
namespace
{
constexpr float fullNeedle = 1.4f, needleSwing = 1.2f, needleRest = -0.6f, fallShare = 0.8f;

/** The needle's angle in thousandths of a radian, as far as a repaint can show it. */
int needleStep (float level)
{
    // A step is 1/500 of a radian, so the whole swing of 1.2 gives 0 to 600, and a level of 0.7
    // gives 300.
    return juce::roundToInt ((std::clamp (level, 0.0f, fullNeedle) * needleSwing / fullNeedle) * 500.0f);
}
} // namespace

StatusDisplay::StatusDisplay()
{
    setInterceptsMouseClicks (false, false);
}

void StatusDisplay::setText (const juce::String& newText)
{
    if (newText == text)
        return;

    text = newText;
    repaint();
}

void StatusDisplay::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black.withAlpha (0.9f));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 4.0f);
    g.setColour (juce::Colour (0xe635e07a));
    g.setFont (juce::Font (juce::Font::getDefaultMonospacedFontName(), 16.0f, juce::Font::plain));
    g.drawText (text, getLocalBounds().reduced (10, 0), juce::Justification::centredLeft, false);
}

BenchMeters::BenchMeters()
{
    setInterceptsMouseClicks (false, false);
}

void BenchMeters::follow (float leftPeak, float rightPeak)
{
    const std::array peaks { leftPeak, rightPeak };

    for (size_t side = 0; side < 2; ++side)
    {
        auto& level = levels[side];
        // A higher peak is taken over at once; otherwise a fifth of the gap closes with each call.
        // After a level of 1, silence gives 0.8, 0.64, 0.512 and so on, so the speed of the fall
        // depends on how often this is called.
        level = peaks[side] > level ? peaks[side] : (1.0f - fallShare) * peaks[side] + fallShare * level;

        // The fall only approaches zero, so the last remainder is cut off to let the needle come
        // to rest.
        if (level < 1.0e-4f)
            level = 0.0f;
    }

    // The lamp is part of the comparison: 10000 lies far above the highest step of 600, so
    // crossing a level of 1 repaints even when the needle stays on the same step. The starting
    // value of -1 matches no step, which makes the first call repaint.
    const std::array steps { needleStep (levels[0]) + (levels[0] > 1.0f ? 10000 : 0),
                             needleStep (levels[1]) + (levels[1] > 1.0f ? 10000 : 0) };

    if (steps != drawnAngles)
    {
        drawnAngles = steps;
        repaint();
    }
}

void BenchMeters::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    // The 12 pixels are a margin of 2 at either side and the gap of 8 between the meters.
    const auto width = (area.getWidth() - 12.0f) / 2.0f;
    const juce::Rectangle<float> left (area.getX() + 2.0f, area.getY() + 2.0f, width, area.getHeight() - 4.0f);

    drawBenchMeter (g, left, levels[0], "L");
    drawBenchMeter (g, left.withX (left.getX() + width + 8.0f), levels[1], "R");
}

void drawBenchMeter (juce::Graphics& g, juce::Rectangle<float> area, float level, const juce::String& label)
{
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 128));
    g.fillRoundedRectangle (area.expanded (1.0f), 6.0f);
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff6a6a6a), area.getY(),
                                                       juce::Colour (0xff2a2a2a), area.getBottom()));
    g.fillRoundedRectangle (area, 6.0f);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 46));
    g.drawRoundedRectangle (area, 6.0f, 1.0f);

    const auto face = area.reduced (4.0f);
    g.setColour (juce::Colour (0xffecdca2));
    g.fillRect (face);
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 115));
    g.drawRect (face, 1.0f);

    // The needle turns about a point below the face, by 0.55 of the face's height. With a radius
    // of 1.28 heights, the scale's highest point lies 0.27 of the height under the upper edge.
    const juce::Point<float> pivot { face.getCentreX(), face.getBottom() + 0.55f * face.getHeight() };
    const auto radius = 1.28f * face.getHeight();
    // Angle 0 points straight up, and positive angles lean to the right.
    const auto pointAt = [pivot] (float angle, float distance)
    { return pivot + juce::Point<float> (std::sin (angle), -std::cos (angle)) * distance; };

    {
        const juce::Graphics::ScopedSaveState saved (g);
        // The needle is drawn all the way from its pivot, so the clip hides the part below the
        // face. The saved state ends with this block, before the label and lamp are drawn.
        g.reduceClipRegion (face.toNearestInt());

        for (int tick = 0; tick <= 10; ++tick)
        {
            const auto angle = needleRest + needleSwing * (float) tick / 10.0f;
            // Ticks are 0.14 of level apart, so the seventh stands at 0.98, just about full level;
            // it is drawn thicker, and the red begins there.
            g.setColour (tick < 7 ? juce::Colours::black.withAlpha ((juce::uint8) 191)
                                  : juce::Colour (0xffff0000).withAlpha ((juce::uint8) 204));
            g.drawLine ({ pointAt (angle, radius - 6.0f), pointAt (angle, radius) }, tick == 7 ? 1.8f : 1.0f);
        }

        const auto angle = std::clamp (level, 0.0f, fullNeedle) * needleSwing / fullNeedle + needleRest;
        const auto tip = pointAt (angle, radius + 3.0f);
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 64));
        g.drawLine ({ pivot.translated (1.5f, 0.0f), tip.translated (1.5f, 0.0f) }, 1.6f);
        g.setColour (juce::Colour (0xffcc3300));
        g.drawLine ({ pivot, tip }, 1.6f);
    }

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 153));
    g.setFont (benchFont (11.0f));
    g.drawText (label, face.withHeight (14.0f), juce::Justification::centred);

    g.setColour (level > 1.0f ? juce::Colour (0xffff0000) : juce::Colour (0xff330000));
    g.fillEllipse (face.getRight() - 9.0f, face.getY() + 4.0f, 5.0f, 5.0f);
}
} // namespace corvan
