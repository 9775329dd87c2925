/*
 * Draws the slide and the keyboard picture that belongs above it. Both use thumbReach as the inset
 * at either end, so a note's position on the keyboard is the thumb's centre at that pitch. The
 * keyboard is painted in layers, from the glow of the white keys through their dividing lines to
 * the black keys and their glow, with the ticks last; a changed order would hide some of them.
 */
#include "editors/synths/SlideKeyboard.h"

namespace corvan
{
namespace
{
// Both ends are a C, so the picture starts and ends on a white key and shows 49 notes over 48
// steps.
constexpr int lowestNote = 36, highestNote = 84, semitones = highestNote - lowestNote;

bool isBlack (int note)
{
    switch (note % 12)
    {
        case 1:
        case 3:
        case 6:
        case 8:
        case 10: return true;
        default: return false;
    }
}

/** How strongly a key is lit, from 0 to 255, by how far the pitch lies from it. */
juce::uint8 glow (float pitch, int note, float strength)
{
    // Callers must keep the distance below 1, since a negative base with the power 1.5 is not a
    // number. Pitch 60.25 against note 60 at strength 0.7 gives 0.75^1.5 = 0.65, times 0.7 times
    // 255, or 116.
    const auto distance = std::abs (pitch - (float) note);
    return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (std::pow (1.0f - distance, 1.5f) * strength * 255.0f));
}
} // namespace

void TannerinSliderLook::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                           float, float, juce::Slider::SliderStyle, juce::Slider&)
{
    const auto cy = (float) y + (float) height / 2.0f;
    const juce::Rectangle rail ((float) x, cy - 5.0f, (float) width, 10.0f);

    juce::ColourGradient railShade (juce::Colour (0xfff0f0f0), 0.0f, rail.getY(), juce::Colour (0xff111111), 0.0f,
                                    rail.getBottom(), false);
    railShade.addColour (0.3, juce::Colours::white);
    railShade.addColour (0.7, juce::Colour (0xff444444));
    railShade.addColour (0.9, juce::Colour (0xff777777));
    g.setGradientFill (railShade);
    g.fillRoundedRectangle (rail, 5.0f);

    // `position` is the thumb's centre; the thumb is 24 wide, twice thumbReach, so at either end
    // of its travel it just touches the slider's edge.
    const auto thumbHeight = 0.85f * (float) height, left = position - 12.0f, top = cy - thumbHeight / 2.0f;

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x99));
    g.fillRoundedRectangle (left + 3.0f, top + 5.0f, 24.0f, thumbHeight, 4.0f);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffe8e8e8), left, 0.0f, juce::Colour (0xff888888),
                                             left + 24.0f, 0.0f, false));
    g.fillRoundedRectangle (left, top, 24.0f, thumbHeight, 3.0f);

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0xb2));
    g.fillRect (left, cy - 6.0f, 24.0f, 12.0f);

    juce::Path pointer;
    pointer.addTriangle (position - 5.0f, top + 6.0f, position + 5.0f, top + 6.0f, position, top - 6.0f);
    g.setColour (juce::Colours::red);
    g.fillPath (pointer);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x80));
    // A light left edge and a dark right one make the pointer look raised.
    g.drawLine (position, top - 6.0f, position - 4.0f, top + 6.0f, 1.0f);
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x80));
    g.drawLine (position, top - 6.0f, position + 4.0f, top + 6.0f, 1.0f);

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x4c));
    g.fillRect (position - 2.0f, top + 8.0f, 4.0f, thumbHeight - 12.0f);
    g.setColour (juce::Colours::red.withAlpha ((juce::uint8) 0xd9));
    g.fillRect (position - 1.0f, top + 8.0f, 2.0f, thumbHeight - 12.0f);
}

void paintSlideKeyboard (juce::Graphics& g, juce::Rectangle<float> area, float pitch, bool lights, SlideTicks ticks)
{
    // For an area 610 wide a step is (610 - 24) / 48 = 12.2, which puts note 60 at 12 + 24 * 12.2
    // = 305, the exact middle.
    const auto step = (area.getWidth() - 2.0f * (float) TannerinSliderLook::thumbReach) / (float) semitones;
    const auto xOf = [&] (int note)
    { return area.getX() + (float) TannerinSliderLook::thumbReach + (float) (note - lowestNote) * step; };

    // C and F have a black key only to their right, E and B only to their left.
    const auto spanOf = [&] (int note)
    {
        const auto pitchClass = note % 12;
        const auto opensLeft = pitchClass == 0 || pitchClass == 5, closesRight = pitchClass == 4 || pitchClass == 11;
        // Neighbouring spans meet without a gap: C ends one step to its right, where D, one step
        // to the left of its own centre, begins. D is two steps wide, C one and a half.
        return juce::Range (xOf (note) - (opensLeft ? step / 2.0f : step),
                            xOf (note) + (closesRight ? step / 2.0f : step));
    };

    if (lights)
    {
        for (int note = lowestNote; note <= highestNote; ++note)
        {
            // Only keys less than a semitone away light up, so a whole-numbered pitch lights one
            // key and 60.5 lights both 60 and 61.
            if (isBlack (note) || std::abs (pitch - (float) note) >= 1.0f)
                continue;

            const auto span = spanOf (note);
            // The colour is written without alpha, so it would be invisible until withAlpha() sets
            // one.
            g.setColour (juce::Colour (0x00ffcc).withAlpha (glow (pitch, note, 0.7f)));
            g.fillRect (area.withX (span.getStart()).withWidth (span.getLength()));
        }
    }

    g.setColour (juce::Colours::black);

    // The last key gets no dividing line, as the frame closes it. Rounding to whole pixels keeps
    // the lines sharp, and the black keys drawn later cover their upper part.
    if (area.getHeight() > 0.0f)
        for (int note = lowestNote; note < highestNote; ++note)
            if (! isBlack (note))
                g.fillRect ((float) juce::roundToInt (spanOf (note).getEnd()), area.getY(), 1.0f, area.getHeight());

    g.drawRect (area, 2.0f);

    for (int note = lowestNote; note <= highestNote; ++note)
    {
        if (! isBlack (note))
            continue;

        const juce::Rectangle key (xOf (note) - 0.4f * step, area.getY(), 0.8f * step, 0.65f * area.getHeight());
        g.setColour (juce::Colour (0xff111111));
        g.fillRoundedRectangle (key, 2.0f);

        // Taking off at most half of each side keeps the inner rectangle from going negative when
        // the area is tiny.
        const auto inner =
            key.reduced (std::min (1.0f, key.getWidth() / 2.0f), std::min (1.0f, key.getHeight() / 2.0f));
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff555555), 0.0f, inner.getY(), juce::Colours::black,
                                                 0.0f, inner.getBottom(), false));
        g.fillRoundedRectangle (inner, 2.0f);

        if (lights && std::abs (pitch - (float) note) < 1.0f)
        {
            g.setColour (juce::Colour (0xffffa500).withAlpha (glow (pitch, note, 0.85f)));
            g.fillRoundedRectangle (key, 2.0f);
        }
    }

    for (int note = lowestNote; note <= highestNote; ++note)
    {
        const auto isC = note % 12 == 0;
        // The ticks hang below the area's bottom edge, so the caller has to leave room for the
        // longest of them.
        const auto length = isC ? ticks.cLength : isBlack (note) ? ticks.blackLength : ticks.whiteLength;
        const auto thickness = isC ? ticks.cThickness : ticks.otherThickness;
        const auto x = xOf (note), bottom = area.getBottom();

        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x99));
        g.drawLine (x + 1.0f, bottom, x + 1.0f, bottom + length, thickness);
        g.setColour (isC ? juce::Colours::red : isBlack (note) ? juce::Colour (0xffaaaaaa) : juce::Colours::white);
        g.drawLine (x, bottom, x, bottom + length, thickness);
    }
}
} // namespace corvan
