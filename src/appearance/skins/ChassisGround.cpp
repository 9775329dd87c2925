#include "appearance/skins/ChassisGround.h"

#include "appearance/ReadableText.h"
#include "appearance/skins/SkinManager.h"

namespace corvan
{
namespace
{
const juce::Identifier chassisCanvas ("chassisCanvas");

const juce::Component* canvasAround (const juce::Component& component)
{
    for (auto* around = component.getParentComponent(); around != nullptr; around = around->getParentComponent())
        if (around->getProperties().contains (chassisCanvas))
            return around;

    return nullptr;
}

/** The mean of the picture's opaque pixels in that area, which is in the picture's own pixels; none where the picture
    is mostly clear and what shows is whatever lies below it.
*/
std::optional<juce::Colour> meanColourIn (const juce::Image& picture, juce::Rectangle<int> area)
{
    area = area.getIntersection (picture.getBounds());

    if (area.isEmpty())
        return std::nullopt;

    const juce::Image::BitmapData pixels (picture, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    std::array<double, 3> sums {};
    auto opacity = 0.0;

    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
        {
            const auto colour = pixels.getPixelColour (x, y);
            const auto alpha = colour.getFloatAlpha();
            sums[0] += alpha * colour.getRed();
            sums[1] += alpha * colour.getGreen();
            sums[2] += alpha * colour.getBlue();
            opacity += alpha;
        }

    if (opacity < 0.5 * area.getWidth() * area.getHeight())
        return std::nullopt;

    const auto channel = [opacity] (double sum) { return (juce::uint8) juce::roundToInt (sum / opacity); };
    return juce::Colour (channel (sums[0]), channel (sums[1]), channel (sums[2]));
}
} // namespace

void markChassisCanvas (juce::Component& canvas)
{
    canvas.getProperties().set (chassisCanvas, true);
}

juce::Colour readableOnChassis (const juce::Component& component, juce::Rectangle<int> area, juce::Colour wanted)
{
    const auto* canvas = canvasAround (component);

    if (canvas == nullptr || canvas->getWidth() <= 0 || canvas->getHeight() <= 0)
        return wanted;

    const auto picture = getSkinManager()->imageInForce (SkinImageSlot::chassis);
    const auto onCanvas = canvas->getLocalArea (&component, area).toFloat();
    const auto toPicture = juce::AffineTransform::scale ((float) picture.getWidth() / (float) canvas->getWidth(),
                                                         (float) picture.getHeight() / (float) canvas->getHeight());
    const auto ground = meanColourIn (picture, onCanvas.transformedBy (toPicture).getSmallestIntegerContainer());

    return ground.has_value() ? readableOn (*ground, wanted) : wanted;
}
} // namespace corvan
