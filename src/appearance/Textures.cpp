#include "appearance/Textures.h"

namespace corvan
{
juce::Image makeNoiseTexture (int size, float density)
{
    juce::Image texture (juce::Image::ARGB, size, size, true);
    const juce::Image::BitmapData pixels (texture, juce::Image::BitmapData::readWrite);
    juce::Random random;

    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (random.nextBool())
                pixels.setPixelColour (x, y, juce::Colours::black.withAlpha (random.nextFloat() * density));

    return texture;
}
} // namespace corvan
