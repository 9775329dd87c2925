/*
 * Shows a row per image slot, with a thumbnail, a caption and controls that act on the SkinManager
 * at once. The rows keep no copy of an image: painting asks the manager, and refreshFromSkin()
 * brings the mode box up to date and repaints. layoutRows() must run before painting, because it
 * leaves the space for the group headings, and paint() finds that space again from the rows'
 * positions. The rows share the list's one file picker.
 */
#include "appearance/designer/SkinImageList.h"

#include "appearance/Fonts.h"

namespace corvan::designer
{
namespace
{
using juce::Colours::white;

constexpr int groupHeadingHeight = 24;

bool startsGroup (SkinImageSlot slot)
{
    // Index 0 is tested first, since index - 1 would wrap round there. The group names are
    // compared as text, and a group's slots must be adjacent in the table, or its heading appears
    // again for each run.
    const auto index = (std::size_t) slot;
    return index == 0 || std::string_view (skinImageTable[index - 1].group) != skinImageTable[index].group;
}

/** Of a filmstrip, the middle frame: the whole strip would shrink to a thread. */
juce::Image previewOf (const juce::Image& image, bool isKnob)
{
    const auto side = image.getWidth();
    // The width must not be zero; drawThumbnail() asks only for filled slots. A knob image of 64
    // by 640 has 10 frames, and its preview starts at 10 / 2 * 64 = 320. Dividing before
    // multiplying keeps the cut on a frame's edge when the count is odd.
    const auto frames = image.getHeight() / side;
    return isKnob && frames > 1 ? image.getClippedImage ({ 0, frames / 2 * side, side, side }) : image;
}
} // namespace

SkinImageRow::SkinImageRow (SkinManager& manager, SkinImageSlot imageSlot, FilePicker& picker)
    : Component (infoOf (imageSlot).name),
      slot (imageSlot),
      skin (manager)
{
    // The picker is held by reference and must outlive the row. The list declares it before its
    // rows, so it is destroyed after them.
    load.onClick = [this, &picker] { chooseSlotImage (picker); };
    clear.onClick = [this] { skin.clearSlotImage (slot); };
    addAndMakeVisible (load);
    addAndMakeVisible (clear);

    if (isKnobSlot (slot))
    {
        knobMode.addItemList ({ "Auto", "Filmstrip", "Rotate" }, 1);
        knobMode.setTooltip ("Filmstrip = square frames stacked vertically.  "
                             "Rotate = one picture of a knob, spun to follow the value.");
        knobMode.onChange = [this] { storeKnobMode(); };
        addAndMakeVisible (knobMode);
    }
}

void SkinImageRow::chooseSlotImage (FilePicker& picker)
{
    picker.chooseToOpen ("Choose an image for " + getName(), {}, "*.png;*.jpg;*.jpeg;*.gif",
                         [this] (const auto& file) { report (skin.loadSlotImage (slot, file)); });
}

void SkinImageRow::storeKnobMode()
{
    // The option is stored as a whole, so the modes of all slots are copied, one is changed and
    // the set is written back.
    auto modes = skin.getOptions().knobModes;
    modes[slot] = knobModeFromStored (knobMode.getSelectedItemIndex());
    skin.setOption (&SkinOptions::knobModes, modes);
}

void SkinImageRow::refreshFromSkin()
{
    // The mode's number serves as the item index, so the items must stay in the order of the enum.
    // A notification here would make storeKnobMode() write the value straight back to the skin.
    knobMode.setSelectedItemIndex ((int) skin.getOptions().knobModes[slot], juce::dontSendNotification);
    knobMode.setEnabled (skin.hasImage (slot));
    repaint();
}

void SkinImageRow::resized()
{
    auto controls = getLocalBounds().withSizeKeepingCentre (getWidth() - 12, 24);
    clear.setBounds (controls.removeFromRight (62));
    // Takes 80 from the right and gives back 6 as the gap, which leaves a button 74 wide.
    load.setBounds (controls.removeFromRight (74 + 6).withTrimmedRight (6));
    knobMode.setBounds (controls.removeFromRight (94 + 8).withTrimmedRight (8));
}

void SkinImageRow::paint (juce::Graphics& g)
{
    const auto isFilled = skin.hasImage (slot);
    const auto text =
        getLocalBounds().withLeft (64).withRight ((isKnobSlot (slot) ? knobMode.getX() : load.getX()) - 6);

    g.setColour (white.withAlpha (isFilled ? 0.06f : 0.025f));
    g.fillRoundedRectangle (getLocalBounds().toFloat().reduced (1.0f), 4.0f);
    drawThumbnail (g, { 8, 6, 46, 46 });

    g.setColour (white.withAlpha (isFilled ? 1.0f : 0.75f));
    g.setFont (boldFont (13.0f));
    g.drawText (getName(), text.withY (8).withHeight (16), juce::Justification::centredLeft, true);

    g.setColour (white.withAlpha (0.45f));
    g.setFont (plainFont (11.0f));
    g.drawText (infoOf (slot).description, text.withY (26).withHeight (26), juce::Justification::topLeft, true);
}

void SkinImageRow::drawThumbnail (juce::Graphics& g, juce::Rectangle<int> box) const
{
    g.fillCheckerBoard (box.toFloat(), 6.0f, 6.0f, juce::Colour (0xff2a2a2e), juce::Colour (0xff35353a));

    if (skin.hasImage (slot))
    {
        // drawImage() uses the opacity of the current colour, which paint() has left at 0.06 for a
        // filled row.
        g.setOpacity (1.0f);
        g.drawImage (previewOf (skin.getImage (slot), isKnobSlot (slot)), box.toFloat(),
                     juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
    }
    else
    {
        g.setColour (white.withAlpha (0.3f));
        g.setFont (boldFont (9.0f));
        g.drawText ("STOCK", box, juce::Justification::centred, false);
    }

    g.setColour (white.withAlpha (0.15f));
    g.drawRect (box);
}

SkinImageList::SkinImageList (SkinManager& skin)
{
    for (const auto slot : skinImageSlots)
        addAndMakeVisible (rows.add (std::make_unique<SkinImageRow> (skin, slot, picker)));
}

void SkinImageList::layoutRows (int width)
{
    constexpr int rowHeight = 58, rowGap = 4, groupGap = 10;
    auto y = 6;

    for (auto* row : rows)
    {
        // The first heading needs no gap above it, so the first row lies at 6 + 24 = 30 and the
        // next at 30 + 58 + 4 = 92, or at 126 if it opens a group.
        if (startsGroup (row->slot))
            y += groupHeadingHeight + (row == rows.getFirst() ? 0 : groupGap);

        row->setBounds (8, y, width - 24, rowHeight);
        y += rowHeight + rowGap;
    }

    setSize (width, y + 8);
}

void SkinImageList::refreshFromSkin()
{
    for (auto* row : rows)
        row->refreshFromSkin();
}

void SkinImageList::paint (juce::Graphics& g)
{
    for (const auto* row : rows)
        if (startsGroup (row->slot))
            drawSectionHeading (g, infoOf (row->slot).group,
                                getLocalBounds().reduced (10, 0).withY (row->getY() - groupHeadingHeight));
}
} // namespace corvan::designer
