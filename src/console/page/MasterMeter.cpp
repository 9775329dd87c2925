/*
 * Draws the master output's level from a snapshot: `showReading` copies the engine's meter values
 * into `shown`, compares them with the snapshot before and asks for a repaint only where the two
 * differ. The paint methods take levels and clip state from `shown` and not from the engine, so
 * what is drawn is what was compared. Snapshots are taken on construction, on paced ticks and
 * straight after a press has cleared the holds. `place` has to run before there is anything to
 * see, because it sets the box that the drawing is measured from.
 */
#include "console/page/MasterMeter.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/ChassisGround.h"
#include "appearance/skins/SkinColours.h"
#include "console/controls/ValueTexts.h"

namespace corvan
{
namespace
{
namespace Colours = juce::Colours;

constexpr int areaWidth = 150, headroom = 15;
constexpr int barWidth = 15, barPitch = 50, scaleHeight = 140, footHeight = 10;
constexpr float scaleFootDb = -60.0f, scaleRangeDb = 66.0f, warningDb = -3.0f;

// Full scale, a gain of 1.0, is red whichever colours are passed in. Below it the warning starts
// at -3 dB, a gain of about 0.708: 0.8 is -1.9 dB and takes `warning`, 0.5 is -6 dB and takes
// `safe`.
juce::Colour colourFor (float level, juce::Colour safe, juce::Colour warning)
{
    if (level >= 1.0f)
        return Colours::red;

    return juce::Decibels::gainToDecibels (level) >= warningDb ? warning : safe;
}

bool isWireframe()
{
    return minimalLook() != nullptr && minimalLook()->wireframeMode;
}

/** For figures on the box, which a theme may make light. */
juce::Colour boxInk()
{
    const auto* flat = minimalLook();

    if (flat == nullptr)
        return Colours::white;

    const auto& palette = flat->palette;
    // `cDark` can be read on the box only if one of the two colours is lighter than half
    // brightness and the other darker. If both fall on the same side, the ink is derived from the
    // box colour itself.
    const auto legible = (palette.cMeter.getBrightness() < 0.5f) != (palette.cDark.getBrightness() < 0.5f);
    return legible ? palette.cDark : palette.cMeter.contrasting (0.85f);
}
} // namespace

MasterMeter::MasterMeter (Engine& machine) : engine (machine)
{
    showReading();
}

void MasterMeter::place (juce::Rectangle<int> boxInParent)
{
    // The negative trim moves the top edge up by `headroom` and keeps the bottom, so the component
    // is 15 pixels taller than the box. In local coordinates the box then starts at (0, 15) and
    // keeps the width it had in the parent.
    setBounds (boxInParent.withWidth (areaWidth).withTrimmedTop (-headroom));
    box = boxInParent - getPosition();
}

int MasterMeter::barHeightFor (float level) noexcept
{
    // The floor passed to `gainToDecibels` makes silence -60 dB instead of minus infinity, so the
    // height cannot be negative. A gain of 1.0 gives 60 / 66 * 140, cut to 127 pixels; 2.0 is just
    // over +6 dB and is held at 140.
    const auto decibels = juce::Decibels::gainToDecibels (level, scaleFootDb);
    return (int) (scaleHeight * juce::jmin (1.0f, (decibels - scaleFootDb) / scaleRangeDb));
}

void MasterMeter::tick()
{
    if (pace.ticksDue (engine.parameters.lightGui.isOn()) > 0)
        showReading();
}

void MasterMeter::showReading()
{
    const auto& meters = engine.masterMeters;
    const auto lowCpu = engine.parameters.lightGui.isOn();

    // Hiss below the foot of the scale must not keep the meter repainting.
    const auto visible = [] (float level) { return barHeightFor (level) > 0 ? level : 0.0f; };
    // Low CPU Mode draws no bars, so their levels are stored as zero there. A moving level then
    // makes no difference between snapshots and causes no repaint.
    const auto barOf = [&] (std::size_t side) { return lowCpu ? 0.0f : visible (meters.level[side]); };

    const Reading now { .level = { barOf (0), barOf (1) },
                        .heldPeak = { visible (meters.heldPeak[0]), visible (meters.heldPeak[1]) },
                        .heldMaximum = visible (meters.heldOutputMaximum),
                        .clipLit = meters.clipLit,
                        .unityGain = engine.parameters.isUnityGain(),
                        .lowCpu = lowCpu };

    // The new snapshot has to be in `shown` before a repaint is asked for, since painting reads it
    // from there.
    const auto before = std::exchange (shown, now);

    // The lamp stands over the master fader, which would otherwise be drawn again with every move of a bar.
    if (std::tie (before.clipLit, before.unityGain, before.lowCpu) != std::tie (now.clipLit, now.unityGain, now.lowCpu))
        repaint();
    else if (before != now)
        repaint (box);
}

void MasterMeter::mouseDown (const juce::MouseEvent&)
{
    engine.masterMeters.clearHolds();
    // Shows the cleared holds at once instead of waiting for the next tick that `pace` lets
    // through.
    showReading();
}

void MasterMeter::paint (juce::Graphics& g)
{
    // The box fills its whole ground, so it has to come first. The readout comes last because it
    // covers the top of the right bar.
    paintBox (g);

    if (shown.lowCpu)
    {
        paintFigures (g);
    }
    else
    {
        paintBar (g, 0);
        paintBar (g, 1);
        paintLamp (g);
    }

    paintPeakReadout (g);
}

void MasterMeter::paintBox (juce::Graphics& g) const
{
    constexpr auto gridStep = 30, gridLines = 4;

    if (const auto* flat = minimalLook())
    {
        g.setColour (flat->palette.cMeter);
        g.fillRoundedRectangle (box.toFloat(), 6.0f);
        g.setColour (flat->palette.cMeter.getBrightness() < 0.5f ? juce::Colour (0xff444444) : Colours::grey);
        g.drawRoundedRectangle (box.toFloat().reduced (0.5f), 6.0f, 1.0f);
        return;
    }

    g.setColour (Colours::black);
    g.fillRoundedRectangle (box.toFloat(), 5.0f);
    g.setColour (Colours::grey.withAlpha (0.3f));

    // The lines lie 30, 60, 90 and 120 pixels above the bottom of the box. Low CPU Mode leaves
    // them out, as its figures stand there.
    for (int line = 1; line <= gridLines && ! shown.lowCpu; ++line)
        g.fillRect (box.withY (box.getBottom() - line * gridStep).withHeight (1).toFloat());
}

void MasterMeter::paintBar (juce::Graphics& g, std::size_t side) const
{
    const auto wire = isWireframe();
    const auto level = shown.level[side], held = shown.heldPeak[side];
    // The left bar starts 35 pixels left of the box's centre and the right one 50 further on, 15
    // to the right of it. Both stand on `foot`, which leaves 10 pixels below for the letter.
    const auto x = box.getCentreX() - 35 + (int) side * barPitch, foot = box.getBottom() - footHeight;

    g.setColour (wire ? phosphorGreen : colourFor (level, Colours::limegreen, Colours::yellow));
    g.fillRect (x, foot - barHeightFor (level), barWidth, barHeightFor (level));

    // `showReading` has already set peaks too low for one pixel to zero. Without this test a
    // silent side would show a mark lying at the foot.
    if (held > 0.0f)
    {
        g.setColour (wire ? juce::Colour (0xff8dff4a) : colourFor (held, Colours::orange, Colours::orange));
        g.fillRect (x - 2, foot - barHeightFor (held), barWidth + 4, 2);
    }

    g.setColour (wire ? phosphorGreen : boxInk().withAlpha (0.83f));
    g.setFont (plainFont (10.0f));
    g.drawText (side == 0 ? "L" : "R", x, foot, barWidth, footHeight, juce::Justification::centred, false);
}

void MasterMeter::paintFigures (juce::Graphics& g) const
{
    const auto lineAt = [this] (int y) { return box.withY (box.getY() + y).withHeight (20); };
    const std::pair<const char*, float> figures[] = { { "L: ", shown.heldPeak[0] },
                                                      { "R: ", shown.heldPeak[1] },
                                                      { "D: ", shown.heldMaximum } };
    g.setFont (monoFont (14.0f));

    // The rows start 34, 58 and 82 pixels below the top of the box, which leaves the line at 110
    // free for the overload message.
    for (int row = 0; const auto& [letter, level] : figures)
    {
        g.setColour (colourFor (level, boxInk(), Colours::orange));
        g.drawText (letter + levelText (level), lineAt (34 + 24 * row++), juce::Justification::centred, false);
    }

    if (! shown.clipLit)
        return;

    g.setColour (Colours::red);
    g.setFont (monoFont (16.0f));
    // The plus sign is part of the caption, so the level is kept at 1.0 or more: a held maximum of
    // 0.9 goes in as 1.0.
    g.drawFittedText ((shown.unityGain ? "OVER +" : "PEAK +") + levelText (juce::jmax (shown.heldMaximum, 1.0f)),
                      lineAt (110), juce::Justification::centred, 1);
}

void MasterMeter::paintPeakReadout (juce::Graphics& g) const
{
    const auto text = signedLevelText (std::ranges::max (shown.heldPeak));
    const auto font = monoFont (12.0f);
    // The patch is only as wide as the text and two pixels more, in the top right corner, so it
    // hides as little of the bar as it can.
    const auto area = box.reduced (6, 4).removeFromTop (12).removeFromRight (font.getStringWidth (text) + 2);

    // An overload takes the right bar up behind the figure, in the same red.
    g.setColour (minimalLook() != nullptr ? minimalLook()->palette.cMeter : Colours::black);
    g.fillRect (area);

    g.setColour (shown.clipLit ? Colours::red : boxInk());
    g.setFont (font);
    g.drawText (text, area, juce::Justification::centredRight, false);
}

void MasterMeter::paintLamp (juce::Graphics& g) const
{
    // The caption ends at y = 13, above the box that starts at 15, so it stands on the chassis.
    // That is why its ink is checked against the ground there when no minimal look is in force.
    const juce::Rectangle caption (areaWidth - 30, 3, 30, 10);
    const juce::Rectangle lamp ((float) areaWidth - 20.0f, (float) headroom, 8.0f, 8.0f);

    const auto* flat = minimalLook();
    const auto ink = flat != nullptr ? flat->palette.cDark : skinColour (SkinColourSlot::knobCaption, Colours::white);

    g.setColour (flat != nullptr ? ink.withAlpha (0.6f) : readableOnChassis (*this, caption, ink.withAlpha (0.6f)));
    g.setFont (plainFont (10.0f));
    g.drawText (shown.unityGain ? "PEAK" : "CLIP", caption, juce::Justification::centred, false);

    g.setColour (shown.clipLit ? Colours::red : juce::Colour (0xff330000));
    g.fillEllipse (lamp);

    if (shown.clipLit)
    {
        g.setColour (Colours::red.withAlpha (0.5f));
        // The glow reaches 4 pixels round the lamp, from x = 126 to 142 and y = 11 to 27, which
        // stays inside the component's 150 pixels.
        g.fillEllipse (lamp.expanded (4.0f));
    }
}
} // namespace corvan
