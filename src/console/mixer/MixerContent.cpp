/*
 * Shows a strip for each track in a viewport, and keeps the strips, their layout and the theme
 * current. A shared timer drives tick, which rebuilds the strips when the track count has changed,
 * then ticks them and the transport bar. A rebuild and a change of options both end in resized,
 * which applies a MixerLayout to the sheet, the holder and the strips. A menu choice goes out
 * through onOptionsChosen, and takes effect here when setOptions is called.
 */
#include "console/mixer/MixerContent.h"

#include "appearance/widgets/Windows.h"
#include "console/BenchColours.h"
#include "console/mixer/MixerLayout.h"

namespace corvan
{
namespace
{
enum ItemId
{
    transportItem = 1,
    scrollItem,
    styleItem
};

template <typename... Types>
bool isOrLiesIn (const juce::Component& component)
{
    // True if the component or one of its ancestors is of a listed type, so the label inside a
    // slider counts as the slider.
    return ((dynamic_cast<const Types*> (&component) || component.findParentComponentOfClass<Types>()) || ...);
}

/** These have their own use for a right-click or a double click. */
bool isControl (const juce::Component& component)
{
    return isOrLiesIn<juce::Slider, juce::Button, juce::Label, juce::ScrollBar, StripMeter> (component);
}
} // namespace

MixerContent::MixerContent (SpoolvaneDelayAudioProcessor& machine, const MixerOptions& initial) : processor (machine)
{
    sheet.addAndMakeVisible (holder);
    // With false the viewport does not delete the sheet, which is a member.
    viewport.setViewedComponent (&sheet, false);
    viewport.setWantsKeyboardFocus (false);

    addAndMakeVisible (viewport);
    addChildComponent (transportBar);
    // With true, presses on nested children arrive in mouseDown too, and eventComponent tells
    // which one was hit.
    viewport.addMouseListener (this, true);
    transportBar.addMouseListener (this, true);

    setOpaque (true);
    setWantsKeyboardFocus (true);
    // There are no strips yet, so the layout in here stops early; rebuildStrips completes it.
    setOptions (initial);
    rebuildStrips();
    ticks.start (consoleTickMs);
}

void MixerContent::setOptions (const MixerOptions& newOptions)
{
    options = newOptions;
    viewport.setScrollBarsShown (false, options.scrollMode);
    transportBar.setVisible (options.showTransport);
    resized();
}

void MixerContent::rebuildStrips()
{
    const auto form = skinned ? StripForm::benchMixer : StripForm::mixer;
    strips.clear();

    for (int track = 0; track < processor.engine.reel.getNumTracks(); ++track)
        holder.addAndMakeVisible (strips.add (std::make_unique<ChannelStripComponent> (track, processor, form)));

    resized();
}

void MixerContent::tick()
{
    // Nothing is lost while hidden: the track count and the theme are compared with what was last
    // shown, so the next visible tick catches up.
    if (! isOnScreen (*this))
        return;

    if (strips.size() != processor.engine.reel.getNumTracks())
        rebuildStrips();

    // Knobs and faders are drawn from cached pictures, which a new theme has to replace.
    if (const auto* flat = minimalLook(); flat != nullptr && std::exchange (shownTheme, flat->palette) != flat->palette)
        sendLookAndFeelChange();

    for (auto* strip : strips)
        strip->tick();

    transportBar.tick();
}

void MixerContent::paint (juce::Graphics& g)
{
    g.fillAll (skinned ? benchColour() : findColour (juce::ResizableWindow::backgroundColourId));
}

void MixerContent::resized()
{
    auto area = getLocalBounds();

    if (options.showTransport)
        transportBar.setBounds (area.removeFromBottom (transportBar.getPreferredHeight()));

    viewport.setBounds (area);
    // Room for the scroll bar is kept even while none shows, so the strips' height does not depend
    // on their number.
    area.removeFromBottom (options.scrollMode ? viewport.getScrollBarThickness() : 0);

    // fittingAll divides by the number of strips, and by a scale that is 0 for an empty width.
    if (strips.isEmpty() || area.isEmpty())
        return;

    const auto layout = options.scrollMode ? MixerLayout::scrolling (strips.size(), area)
                                           : MixerLayout::fittingAll (strips.size(), area);

    sheet.setSize (layout.sheet.getWidth(), layout.sheet.getHeight());
    // These bounds are in design units, and the transform makes pixels of them. Ten strips are
    // 1220 units wide, which a scale of 0.5 shows as 610 pixels.
    holder.setBounds (layout.designBounds());
    holder.setTransform (layout.transform());

    for (auto row = layout.designBounds(); auto* strip : strips)
        strip->setBounds (row.removeFromLeft (MixerLayout::stripWidth));
}

void MixerContent::mouseDown (const juce::MouseEvent& event)
{
    // The control test comes first, so that a press on a control is not remembered as the first of
    // two.
    if (! isControl (*event.eventComponent) && gesture.asksForMenu (event))
        showViewMenu();
}

void MixerContent::showViewMenu()
{
    juce::PopupMenu menu;
    menu.addItem (transportItem, "Show Transport / Buttons", true, options.showTransport);
    menu.addSeparator();
    menu.addItem (scrollItem, options.scrollMode ? "Fit All (overview)" : "Scroll (large channels)");

    if (skinned)
        menu.addItem (styleItem, options.simplifiedStyle ? "Classic (skeuomorphic)" : "Simplify (flat)");

    const auto choose = [this] (int itemId)
    {
        // Each comparison flips its option if its item was chosen and keeps it otherwise. With
        // scrollMode true, scrollItem gives true != true, so false; another item gives true !=
        // false, so true.
        onOptionsChosen ({ .scrollMode = options.scrollMode != (itemId == scrollItem),
                           .simplifiedStyle = options.simplifiedStyle != (itemId == styleItem),
                           .showTransport = options.showTransport != (itemId == transportItem) });
    };

    showMenuFor (*this, menu, choose);
}
} // namespace corvan
