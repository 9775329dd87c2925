/*
 * Works out where the mixer's strips go, as plain geometry without components. A layout picks a
 * strip height in design units, derives one scale for the whole row, and has centredOn place the
 * row on its sheet.
 */
#include "console/mixer/MixerLayout.h"

namespace corvan
{
namespace
{
/** Between these the fader takes up the difference. */
float limitedStripHeight (float height)
{
    return juce::jlimit (1250.0f, 1550.0f, height);
}

MixerLayout centredOn (juce::Rectangle<int> sheet, int numStrips, float stripHeight, float scale)
{
    const juce::Point size ((float) (numStrips * MixerLayout::stripWidth), stripHeight);
    return { numStrips, stripHeight, scale, sheet.toFloat().getCentre() - size * scale / 2.0f, sheet };
}
} // namespace

MixerLayout MixerLayout::fittingAll (int numStrips, juce::Rectangle<int> view)
{
    const auto scaleToWidth = (float) view.getWidth() / (float) (numStrips * stripWidth);
    const auto height = limitedStripHeight ((float) view.getHeight() / scaleToWidth);

    // The smaller scale wins, so the row fits both ways. Ten strips in 1220 by 800 would fit the
    // width at 1.0, but the height is raised from 800 to 1250, so the scale becomes 0.64.
    return centredOn (view, numStrips, height, juce::jmin (scaleToWidth, (float) view.getHeight() / height));
}

MixerLayout MixerLayout::scrolling (int numStrips, juce::Rectangle<int> view)
{
    constexpr auto designUnitsPerPixel = 1.3f;

    // A view 1000 high gives strips of 1300 units at a scale of 0.77, each about 94 pixels wide.
    const auto height = limitedStripHeight (designUnitsPerPixel * (float) view.getHeight());
    const auto scale = (float) view.getHeight() / height;
    const auto width = juce::roundToInt ((float) (numStrips * stripWidth) * scale);

    return centredOn (view.withWidth (juce::jmax (width, view.getWidth())), numStrips, height, scale);
}

juce::Rectangle<int> MixerLayout::firstWindowSize (int numStrips, juce::Rectangle<int> display)
{
    // The margin leaves room for the window's frame, on whichever side of its bounds the system puts that.
    constexpr auto margin = 40, scrollBar = 8, narrowest = 700;

    const auto room = display.reduced (margin).withZeroOrigin();
    // With a view of no width, the sheet is just as wide as the strips need.
    const auto needed = scrolling (numStrips, { 0, room.getHeight() - scrollBar }).sheet.getWidth();

    return room.withWidth (juce::jmin (juce::jmax (needed, narrowest), room.getWidth()));
}
} // namespace corvan
