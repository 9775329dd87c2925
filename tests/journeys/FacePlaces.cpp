/*
 * Turns a control of the face into a point that Program::click can take. The layout is worked out
 * anew on each call from the size of the focused window, so a place is stale once that window is
 * resized.
 */
#include "journeys/FacePlaces.h"

#include "app/face/FacePlan.h"
#include "journeys/Program.h"

namespace corvan::test
{
namespace
{
constexpr auto menuBarHeight = 24;
} // namespace

juce::Rectangle<int> focusedWindowSize()
{
    // The output ends in a geometry such as 1920x1080: getIntValue stops at the x and gives 1920,
    // and what follows the x gives 1080.
    const auto size =
        runTool ("xdotool", { "getwindowfocus", "getwindowgeometry" }).fromLastOccurrenceOf (" ", false, false);
    return { size.getIntValue(), size.fromLastOccurrenceOf ("x", false, false).getIntValue() };
}

juce::Point<int> placeOnConsole (const std::function<juce::Point<int> (const geometry::ConsoleLayout&)>& where)
{
    const auto editor = focusedWindowSize().withTrimmedBottom (menuBarHeight);
    const auto plan = planFace (FaceVariant::skinned, editor, {});
    const auto console = plan.controls.console;
    const auto layout = geometry::consoleLayout (console.getWidth(), console.getHeight(), false);

    // Clicks count the menu bar as inside, so the height trimmed above comes back here.
    return (where (layout) + console.getPosition()).transformedBy (plan.toEditor).translated (0, menuBarHeight);
}

juce::Point<int> placeOf (juce::Rectangle<int> geometry::StripLayout::*control, std::size_t track)
{
    return placeOnConsole (
        [&] (const geometry::ConsoleLayout& layout)
        {
            const auto strip = layout.strips[track];
            const auto bounds = geometry::stripLayout (strip.getWidth(), strip.getHeight(), geometry::skinnedStrip);
            return (bounds.*control).getCentre() + strip.getPosition();
        });
}
} // namespace corvan::test
