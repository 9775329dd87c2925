/*
 * Works out which component beneath the pane a click was aimed at. `findControlAt` gets the
 * deepest one from `findHitAt`, then climbs until it meets an id.
 */
#include "appearance/widgets/MidiGlassPane.h"

namespace corvan
{
juce::Component* MidiGlassPane::findHitAt (const juce::MouseEvent& event)
{
    auto* parent = getParentComponent();

    if (parent == nullptr)
        return nullptr;

    // `getComponentAt` would find the pane itself, so the pane steps aside for the search and must
    // take clicks again afterwards.
    setInterceptsMouseClicks (false, false);
    auto* hit = parent->getComponentAt (event.getEventRelativeTo (parent).position);
    setInterceptsMouseClicks (true, true);
    return hit != parent ? hit : nullptr;
}

juce::Component* MidiGlassPane::findControlAt (const juce::MouseEvent& event)
{
    auto* parent = getParentComponent();
    auto* hit = findHitAt (event);

    if (dynamic_cast<const juce::Label*> (hit) != nullptr
        && dynamic_cast<const juce::Slider*> (hit->getParentComponent()) != nullptr)
        return nullptr;

    // A label without an id leads up to its list; arriving at the parent means that no control was
    // hit.
    while (hit != nullptr && hit != parent && hit->getComponentID().isEmpty())
        hit = hit->getParentComponent();

    return hit != parent ? hit : nullptr;
}

void MidiGlassPane::mouseDown (const juce::MouseEvent& event)
{
    // A copy runs, so the callback may replace or clear `onMouseDown` meanwhile.
    if (const auto callback = onMouseDown)
        callback (event);
}

void MidiGlassPane::paint (juce::Graphics& g)
{
    if (onPaint)
        onPaint (g);
}
} // namespace corvan
