/*
 * Draws a strip's meter in one of four forms picked from the style, and handles presses on it.
 * Readings go through `MeterState` into `shown`, a coarse copy of what is visible; a repaint is
 * asked for when that copy changes in a way the current form would show. Painting takes level,
 * overload and lamp from `shown`, not from the state, so whatever changes the state must call
 * `showState` afterwards.
 */
#include "console/strip/StripMeter.h"

#include "appearance/Fonts.h"
#include "appearance/skins/SkinColours.h"
#include "console/controls/ValueTexts.h"

namespace corvan
{
namespace
{
using Box = juce::Rectangle<float>;
using geometry::MeterSwing;
using juce::Colours::black, juce::Colours::red, juce::Colours::white;

constexpr float flatCorner = 4.0f;
const juce::Colour flatRed { 0xffe74c3c }, numberGrey { 0xff555555 };

bool isDim (juce::Colour colour)
{
    return colour.getBrightness() < 0.5f;
}

// Ticks from `firstRedTick` on take the hot colour, and that first one is drawn twice as thick to
// mark the border.
void drawTicks (juce::Graphics& g, const MeterSwing& swing, int count, juce::Colour safe, juce::Colour hot)
{
    for (int tick = 0; tick < count; ++tick)
    {
        const auto angle = MeterSwing::tickAngle (tick);

        g.setColour (tick < MeterSwing::firstRedTick ? safe : hot);
        g.drawLine ({ swing.pivot.getPointOnCircumference (swing.tickInnerRadius, angle),
                      swing.pivot.getPointOnCircumference (swing.tickOuterRadius, angle) },
                    tick == MeterSwing::firstRedTick ? 2.0f : 1.0f);
    }
}

struct Needle
{
    juce::Colour colour;
    float width, shadowOffset, shadowAlpha;

    void draw (juce::Graphics& g, juce::Rectangle<int> window, float level) const
    {
        const MeterSwing swing (window.toFloat());
        const auto tip = swing.pivot.getPointOnCircumference (swing.needleLength, MeterSwing::needleAngle (level));
        const juce::Point offset (shadowOffset, shadowOffset);

        const juce::Graphics::ScopedSaveState saved (g);
        // The needle and its shadow may reach past the window, so they are clipped one pixel
        // inside it. The saved state lifts the clip again for whatever is drawn next.
        g.reduceClipRegion (window.reduced (1));
        g.setColour (black.withAlpha (shadowAlpha));
        g.drawLine ({ swing.pivot + offset, tip + offset }, 2.0f);
        g.setColour (colour);
        g.drawLine ({ swing.pivot, tip }, width);
    }
};

void drawLitLamp (juce::Graphics& g, Box lamp)
{
    g.setColour (red.withAlpha (0.6f));
    g.fillEllipse (lamp.expanded (3.0f));
    g.setColour (red);
    g.fillEllipse (lamp);
}

void drawFrame (juce::Graphics& g, Box face, float corner, juce::Colour colour, float width)
{
    g.setColour (colour);
    // A stroke lies half on each side of its path. Moving the path in by half the width keeps all
    // of it within the face: a width of 3 moves it by 1.5.
    g.drawRoundedRectangle (face.reduced (width / 2.0f), corner, width);
}
} // namespace

void StripMeter::setStyle (const StripStyle& newStyle)
{
    style = newStyle;
    // The new style may call for another form, which rounds the level differently, so `shown` is
    // brought up to date before the repaint.
    showState();
    repaint();
}

void StripMeter::showTrack (int track, int clipCountSoFar)
{
    trackNumber = track + 1;
    // A fresh state drops the former track's levels and lamp, and starts from the clips counted so
    // far, so old ones do not light it.
    state = MeterState (clipCountSoFar);
    shown = {};
    repaint();
}

void StripMeter::follow (const MeterReading& reading, int ticks, ClipHoldMode holdMode)
{
    state.follow (reading, ticks, holdMode, juce::Time::getMillisecondCounter());
    showState();
}

void StripMeter::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;

    // Any press puts the lamp out, including one that opens the menu. `onPress` runs before
    // `onMenu`, and both must be set, as calling an empty `std::function` throws.
    state.putOutClipLamp();
    showState();
    onPress();

    if (gesture.asksForMenu (event))
        onMenu();
}

StripMeter::Kind StripMeter::getKind() const noexcept
{
    // On the bench a flat style is passed over and the classic needle is used. The readout needs
    // both the chassis and `lowCpu`.
    if (style.flat != nullptr && ! style.isOnBench())
        return style.needleMeters ? Kind::flatNeedle : Kind::flatBar;

    return style.lowCpu && style.isOnChassis() ? Kind::readout : Kind::classicNeedle;
}

void StripMeter::showState()
{
    // A step moves the tip of the needle by about a quarter of a pixel.
    constexpr auto stepsPerUnit = 256.0f;

    const auto isText = getKind() == Kind::readout;
    // Needles and bars round to steps of 1/256, so 0.500 and 0.501 both become 128/256 and cause
    // no repaint. The readout keeps the exact level, because its text decides.
    const auto level = isText ? state.getLevel() : std::round (state.getLevel() * stepsPerUnit) / stepsPerUnit;
    const Shown now { level, state.getPeak() > 1.0f, state.isClipLit() };

    // The readout draws neither overload nor lamp, so changes in those alone do not repaint it.
    if (isText ? levelText (now.level) != levelText (shown.level) : now != shown)
        repaint();

    // Stored even without a repaint, so that a paint asked for by something else draws the latest
    // values.
    shown = now;
}

void StripMeter::paint (juce::Graphics& g)
{
    switch (getKind())
    {
        case Kind::flatNeedle: return paintFlatNeedle (g);
        case Kind::flatBar: return paintFlatBar (g);
        case Kind::readout: return paintReadout (g);
        case Kind::classicNeedle: return paintClassicNeedle (g);
    }
}

void StripMeter::paintFlatNeedle (juce::Graphics& g) const
{
    const auto& palette = style.flat->palette;
    const auto wire = style.flat->wireframeMode;
    const auto face = getLocalBounds().toFloat();
    const auto ticks = wire                  ? phosphorGreen.withAlpha (0.6f)
                       : isDim (palette.cVU) ? white.withAlpha (0.35f)
                                             : palette.cDark.withAlpha (0.45f);

    g.setColour (palette.cVU);
    g.fillRoundedRectangle (face, flatCorner);
    drawTicks (g, MeterSwing (face), MeterSwing::divisions + 1, ticks, flatRed.withAlpha (0.85f));
    Needle { shown.over ? flatRed : palette.cAccent, 1.8f, 1.0f, 0.25f }.draw (g, getLocalBounds(), shown.level);

    // The wide, faint frame goes under the thin one that follows, which makes the outline glow.
    if (wire)
        drawFrame (g, face, flatCorner, phosphorGreen.withAlpha (0.22f), 3.0f);

    drawFrame (g, face, flatCorner, wire ? phosphorGreen : ticks.withAlpha (0.5f), wire ? 1.3f : 1.0f);

    if (shown.clipLit)
        drawLitLamp (g, { 5.0f, 5.0f, 5.0f, 5.0f });

    paintNumber (g, wire ? phosphorGreen : flatNumberColour(), 14.0f, juce::Justification::topRight);
}

void StripMeter::paintFlatBar (juce::Graphics& g) const
{
    constexpr auto fullLevel = 1.2f;
    auto face = getLocalBounds().toFloat();

    g.setColour (style.flat->palette.cVU);
    g.fillRoundedRectangle (face, flatCorner);
    g.setColour (shown.over ? flatRed : juce::Colour (0xff1abc9c));
    // A level of 1.2 fills the face, so 0.6 fills half of it; JUCE limits anything higher to the
    // full height. The call also cuts `face` down, so the ground has to be filled before it.
    g.fillRoundedRectangle (face.removeFromBottom (face.getHeight() * shown.level / fullLevel), flatCorner);

    paintNumber (g, flatNumberColour(), 14.0f, juce::Justification::topRight);
}

void StripMeter::paintReadout (juce::Graphics& g) const
{
    g.setColour (juce::Colour (0xffe6e1c5));
    g.fillRect (getLocalBounds().reduced (1));
    g.setColour (black.withAlpha (0.5f));
    g.drawRect (getLocalBounds());

    g.setColour (black);
    g.setFont (monoFont (15.0f * style.textScale));
    g.drawText (levelText (shown.level), getLocalBounds(), juce::Justification::centred, false);
}

void StripMeter::paintClassicNeedle (juce::Graphics& g) const
{
    constexpr auto corner = 3.0f;
    const auto face = getLocalBounds().toFloat();
    const Box lamp (face.getRight() - 10.0f, 5.0f, 5.0f, 5.0f);

    // Only the bench gets a face drawn here. Elsewhere the marks and needle go straight onto
    // whatever lies behind.
    if (style.isOnBench())
    {
        g.setColour (skinColour (SkinColourSlot::vuGlass, juce::Colour (0xffecdca2)));
        g.fillRoundedRectangle (face, corner);
        drawFrame (g, face, corner, black.withAlpha (0.45f), 1.0f);
    }

    drawTicks (g, MeterSwing (face), MeterSwing::divisions, black.withAlpha (0.8f), red.withAlpha (0.8f));
    Needle { juce::Colour (0xffcc3300), 1.5f, 2.0f, 0.3f }.draw (g, getLocalBounds(), shown.level);

    // The dark socket is drawn every time; a lit lamp then covers it and gets a white core.
    g.setColour (juce::Colour (0xff220000));
    g.fillEllipse (lamp);

    if (shown.clipLit)
    {
        drawLitLamp (g, lamp);
        g.setColour (white);
        g.fillEllipse (lamp.reduced (1.0f));
    }

    paintNumber (g, numberGrey, style.isOnBench() ? 17.0f : 14.0f, juce::Justification::bottomRight);
}

void StripMeter::paintNumber (juce::Graphics& g, juce::Colour colour, float height, juce::Justification corner) const
{
    g.setColour (colour);
    g.setFont (boldFont (height * style.textScale));
    g.drawText (juce::String (trackNumber), getLocalBounds().reduced (4, 2), corner, false);
}

// Reads `style.flat` without a test, so it is for the flat forms only, which `getKind` picks when
// that is set.
juce::Colour StripMeter::flatNumberColour() const
{
    return isDim (style.flat->palette.cVU) ? white.withAlpha (0.85f) : numberGrey;
}
} // namespace corvan
