#include "appearance/skins/ChassisGround.h"

#include "appearance/ReadableText.h"
#include "appearance/skins/SkinManager.h"

#include <map>

namespace corvan
{
namespace
{
const juce::Identifier chassisCanvas ("chassisCanvas");

struct Place
{
    int canvasWidth, canvasHeight;
    juce::Rectangle<int> area;
    juce::uint32 wanted;

    auto tied() const
    {
        return std::tuple (canvasWidth, canvasHeight, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                           wanted);
    }

    bool operator<(const Place& other) const { return tied() < other.tied(); }
};

/** A meter's caption is painted again with every move of its level, so what is worked out once is kept, for as long
    as the same picture lies under the same place of a canvas of the same size. Message thread.
*/
class WorkedColours : private juce::ImagePixelData::Listener
{
public:
    static std::map<Place, juce::Colour>& of (const juce::Image& picture)
    {
        static WorkedColours kept;
        kept.follow (picture.getPixelData());
        return kept.colours;
    }

    ~WorkedColours() override { follow (nullptr); }

private:
    void follow (juce::ImagePixelData* data)
    {
        if (data == followed)
            return;

        if (followed != nullptr)
            followed->listeners.remove (this);

        colours.clear();
        followed = data;

        if (followed != nullptr)
            followed->listeners.add (this);
    }

    void imageDataChanged (juce::ImagePixelData*) override { colours.clear(); }

    void imageDataBeingDeleted (juce::ImagePixelData*) override
    {
        followed = nullptr;
        colours.clear();
    }

    juce::ImagePixelData* followed = nullptr;
    std::map<Place, juce::Colour> colours;
};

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
    const auto onCanvas = canvas->getLocalArea (&component, area);

    auto& worked = WorkedColours::of (picture);
    const Place place { canvas->getWidth(), canvas->getHeight(), onCanvas, wanted.getARGB() };

    if (const auto known = worked.find (place); known != worked.end())
        return known->second;

    const auto toPicture = juce::AffineTransform::scale ((float) picture.getWidth() / (float) canvas->getWidth(),
                                                         (float) picture.getHeight() / (float) canvas->getHeight());
    const auto ground =
        meanColourIn (picture, onCanvas.toFloat().transformedBy (toPicture).getSmallestIntegerContainer());

    // Every size that a window is dragged through leaves places behind.
    constexpr std::size_t mostPlaces = 256;

    if (worked.size() >= mostPlaces)
        worked.clear();

    return worked[place] = ground.has_value() ? readableOn (*ground, wanted) : wanted;
}
} // namespace corvan
