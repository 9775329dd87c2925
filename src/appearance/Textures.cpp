/*
 * Paints small decorations from random pixels and simple shapes, and keeps nothing between calls.
 */
#include "appearance/Textures.h"

namespace corvan
{
juce::Image makeNoiseTexture (int size, float density)
{
    // Starts out clear, so a pixel that loses the coin toss stays transparent.
    juce::Image texture (juce::Image::ARGB, size, size, true);
    const juce::Image::BitmapData pixels (texture, juce::Image::BitmapData::readWrite);
    juce::Random random;

    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (random.nextBool())
                pixels.setPixelColour (x, y, juce::Colours::black.withAlpha (random.nextFloat() * density));

    return texture;
}

void drawScrew (juce::Graphics& g, juce::Point<float> centre, float diameter)
{
    const juce::Colour lit (0xffdddddd), shaded (0xff555555);
    const auto head = juce::Rectangle (diameter, diameter).withCentre (centre);
    const auto cross = head.reduced (0.2f * diameter);
    // A quarter of the diameter, but at most 2: a head of 6 gets slots 1.5 wide, and one of 10
    // gets 2 rather than 2.5.
    const auto slotWidth = std::min (2.0f, 0.25f * diameter);

    g.setGradientFill (
        { lit, centre.translated (-diameter, -diameter), shaded, centre.translated (diameter, diameter), false });
    g.fillEllipse (head);
    g.setColour (shaded.darker (0.5f));
    g.drawLine ({ cross.getTopLeft(), cross.getBottomRight() }, slotWidth);
    g.drawLine ({ cross.getBottomLeft(), cross.getTopRight() }, slotWidth);
}
} // namespace corvan
