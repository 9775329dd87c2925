/*
 * Draws a checklist as a list box that is its own model, and turns presses into ticks. The
 * checklist holds all the state: painting looks each entry up by its row, so a change made
 * elsewhere shows after `refresh()`.
 */
#include "hosting/manager/PluginListView.h"

#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
const juce::Colour untickedRow (0xff222222), tickedRow (0xff444444);

void drawTick (juce::Graphics& g, juce::Rectangle<int> box, const PluginListEntry& entry)
{
    g.setColour (juce::Colours::black);
    g.fillRect (box);
    g.setColour (juce::Colours::grey);
    g.drawRect (box);

    if (entry.selected)
    {
        // Green is a scanned entry that stays, orange one that is still to be scanned.
        g.setColour (entry.known ? juce::Colours::lightgreen : juce::Colours::orange);
        g.fillRect (box.reduced (2));
    }
}

void drawFormatBadge (juce::Graphics& g, juce::Rectangle<int> column, const PluginListEntry& entry)
{
    const auto badge = column.withSizeKeepingCentre (32, 16);

    g.setColour (juce::Colour (entry.isAudioUnit ? 0xff2980b9 : 0xffd35400));
    g.fillRoundedRectangle (badge.toFloat(), 4.0f);
    g.setColour (juce::Colours::white.withAlpha (0.9f));
    g.setFont (boldFont (10.0f));
    g.drawText (entry.isAudioUnit ? "AU" : "VST3", badge, juce::Justification::centred);
}
} // namespace

PluginListView::PluginListView (PluginChecklist& listToShow) : checklist (listToShow)
{
    setModel (this);
    setRowHeight (28);
    setColour (backgroundColourId, untickedRow.darker());
}

// The model is a base of this same object and is destroyed before the list box, which must not be
// left pointing to it.
PluginListView::~PluginListView()
{
    setModel (nullptr);
}

void PluginListView::refresh()
{
    // This picks up a new number of rows. The repaint is needed as well, since the same number of
    // rows can show other entries or ticks.
    updateContent();
    repaint();
}

void PluginListView::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool)
{
    constexpr int tickWidth = 30, widestName = 180, badgeWidth = 36, gap = 10;
    // A list box may ask for rows past the last one, and those stay blank.
    const auto* entry = checklist.entryAt (row);

    if (entry == nullptr)
        return;

    juce::Rectangle area (width, height);
    const auto nameFont = plainFont (14.0f);

    g.fillAll (entry->selected ? tickedRow : untickedRow);
    g.setColour (juce::Colours::white.withAlpha (0.1f));
    g.fillRect (0, height - 1, width, 1);
    drawTick (g, area.removeFromLeft (tickWidth).reduced (8), *entry);

    g.setColour (juce::Colours::white);
    g.setFont (nameFont);
    // The badge follows the name instead of standing in a fixed column: a name 90 wide takes 100,
    // one 200 wide is held to 180.
    g.drawText (entry->name, area.removeFromLeft (std::min (widestName, nameFont.getStringWidth (entry->name) + gap)),
                juce::Justification::centredLeft);

    drawFormatBadge (g, area.removeFromLeft (badgeWidth), *entry);

    g.setColour (juce::Colours::darkgrey.brighter (1.0f));
    g.setFont (plainFont (12.0f));
    g.drawText (entry->manufacturer, area.withTrimmedLeft (gap), juce::Justification::centredLeft);
}

void PluginListView::listBoxItemClicked (int row, const juce::MouseEvent& event)
{
    checklist.click (row, event.mods.isShiftDown());

    // The list box would report a press on its selected row only at the release.
    deselectAllRows();
    repaint();
}
} // namespace corvan
