/*
 * Builds one row for each colour slot and keeps its field in step with the skin. Typed text and
 * picked colours both go to the `SkinManager`, and `refreshFromSkin` reads them back into the
 * fields. The cell after the last row holds the notice that the custom skin is off.
 */
#include "appearance/designer/SkinColoursSection.h"

#include "appearance/Fonts.h"
#include "appearance/widgets/Choosers.h"

namespace corvan::designer
{
namespace
{
constexpr int captionWidth = 96;

juce::String describe (SkinColourSlot slot)
{
    return infoOf (slot).label
           + juce::String (slot == SkinColourSlot::benchText
                               ? " colour. Blank = contrasted against whatever you made the bench."
                               : " colour. Blank = leave it as the app draws it.");
}
} // namespace

SkinColoursSection::Row::Row (SkinColourSlot colourSlot)
    : slot (colourSlot),
      field (infoOf (slot).label, describe (slot), "hex, e.g. e8dcc0")
{
}

SkinColoursSection::SkinColoursSection (SkinManager& manager) : skin (manager)
{
    for (const auto slot : skinColourSlots)
    {
        // The array owns the rows through pointers, so the address that the callbacks capture
        // stays good as more rows are added.
        auto* row = rows.add (std::make_unique<Row> (slot));
        row->field.onTextChange = [this, row] { applyField (*row); };
        row->pick.onClick = [this, row] { openColourPicker (*row); };
        addAndMakeVisible (row->field);
        addAndMakeVisible (row->pick);
    }
}

void SkinColoursSection::applyField (Row& row)
{
    skin.setColour (row.slot, row.field.getText());
    // Shows the colour that the skin now holds in place of the text as it was typed.
    refreshFromSkin();
}

void SkinColoursSection::openColourPicker (Row& row)
{
    const auto initial = skin.getOptions().colours[row.slot].value_or (juce::Colour (0xffe8dcc0));

    // The callback takes a copy of the slot, so it does not depend on the row.
    pickColour (row.pick, { .name = infoOf (row.slot).label, .initial = initial },
                [this, slot = row.slot] (juce::Colour picked) { skin.dragColour (slot, picked); });
}

void SkinColoursSection::refreshFromSkin()
{
    for (auto* row : rows)
    {
        const auto colour = skin.getOptions().colours[row->slot];
        row->field.show (skinColourText (colour), colour);
    }

    // The notice is painted by this component and not by a child, so it needs a repaint of its own
    // when the skin is switched on or off.
    repaint (cellAt (rows.size()));
}

// Fills the left column first: index 13 is row 3 of the right column, at y = 28 + 3 * 26 = 106.
// The two columns hold 20 cells and the notice needs one, so at most 19 colours fit.
juce::Rectangle<int> SkinColoursSection::cellAt (int index) const
{
    const auto columnWidth = getWidth() / 2;
    return { columnWidth * (index / rowsPerColumn), headingHeight + rowStep * (index % rowsPerColumn), columnWidth,
             22 };
}

void SkinColoursSection::paint (juce::Graphics& g)
{
    drawSectionHeading (g, "Colours", getLocalBounds());

    if (skin.isActive())
        return;

    g.setColour (juce::Colours::orange.withAlpha (0.85f));
    g.setFont (plainFont (12.0f));
    g.drawText ("Custom skin is OFF -- the stock Normal UI is showing.",
                cellAt (rows.size()).withTrimmedLeft (captionWidth), juce::Justification::centredLeft, true);
}

void SkinColoursSection::resized()
{
    for (int i = 0; i < rows.size(); ++i)
    {
        // The trimmed strip on the left is where the field's attached caption goes.
        auto cell = cellAt (i).withTrimmedLeft (captionWidth);
        rows[i]->field.setBounds (cell.removeFromLeft (84));
        rows[i]->pick.setBounds (cell.withTrimmedLeft (8).removeFromLeft (62));
    }
}
} // namespace corvan::designer
