/*
 * Paints the backdrop of the tape room page and the single rows of its reel list, from a
 * ready-made layout and cards whose texts are already formatted. The page goes down in layers,
 * from the ground and sidebar to the title, a faint reel, and then either the selected card's
 * details or a prompt, so later calls cover earlier ones. The helpers set font and colour afresh
 * on each call, so no step relies on what the one before left in the graphics context.
 */
#include "taperoom/TapeRoomPainting.h"

#include "appearance/Fonts.h"
#include "taperoom/ConsoleBrowserLook.h"

namespace corvan
{
namespace
{
using Box = juce::Rectangle<int>;

juce::Colour white (float alpha)
{
    return juce::Colours::white.withAlpha (alpha);
}

// Text too long for its box ends in an ellipsis, which is drawText's default.
void write (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour, Box box,
            juce::Justification justification = juce::Justification::centredLeft)
{
    g.setFont (font);
    g.setColour (colour);
    g.drawText (text, box, justification);
}

void fill (juce::Graphics& g, Box box, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRect (box);
}

/** Empty for a reel whose settings are damaged. */
juce::String formatOf (const ReelInfoCard& card, const juce::String& separator)
{
    // Empty parts go first, so that a missing one leaves no stray separator: "", "8" and "15" join
    // with one separator, not two.
    juce::StringArray parts { card.lengthText, card.tracksText, card.rateText };
    parts.removeEmptyStrings();
    return parts.joinIntoString (separator);
}

void paintFaintReel (juce::Graphics& g, const TapeRoomLayout& layout)
{
    // The disc starts 0.45 of its diameter from the right edge, so the rest runs off the page. At
    // a height of 800 it is 720 across, starts 324 from the edge and has 40 above and below.
    const auto diameter = 0.9f * (float) layout.height;
    const juce::Rectangle flange ((float) layout.width - 0.45f * diameter, 0.5f * ((float) layout.height - diameter),
                                  diameter, diameter);

    g.setColour (white (0.015f));
    g.drawEllipse (flange, 12.0f);
    g.drawEllipse (flange.reduced (diameter / 4.0f), 4.0f);
}

void paintDetails (juce::Graphics& g, const TapeRoomLayout& layout, const ReelInfoCard& card)
{
    // The four rows stand at 180, 225, 270 and 315. The next step would be 360, where the layout
    // puts the location, so a fifth row needs that box and the buttons under it moved.
    constexpr int firstRowY = 180, rowSpacing = 45, rowHeight = 20;
    const auto detailsWidth = layout.details.getWidth();

    const auto paintLabel = [&] (const juce::String& label, int y) {
        write (g, label, boldFont (11.0f), white (0.35f), { TapeRoomLayout::detailsLeft, y, 100, rowHeight });
    };

    write (g, card.name, boldFont (42.0f), white (1.0f), layout.reelName);
    // The rule and the line under it borrow the left edge and width of the name's box, which ends
    // at 130.
    fill (g, layout.reelName.withY (140).withHeight (1), white (0.05f));
    write (g, card.heldText, boldFont (13.0f), ConsoleBrowserLook::accent, layout.reelName.withY (146).withHeight (20));

    const std::pair<juce::String, juce::String> rows[] { { "FORMAT", formatOf (card, "   |   ") },
                                                         { "MODIFIED", card.dateText },
                                                         { "SIZE", card.sizeText },
                                                         { "RAM USAGE", card.ramText } };

    for (auto y = firstRowY; const auto& [label, value] : rows)
    {
        paintLabel (label, y);
        write (g, value, plainFont (14.0f), white (0.9f),
               { TapeRoomLayout::valuesLeft, y - 1, detailsWidth - 200, rowHeight });
        y += rowSpacing;
    }

    paintLabel ("LOCATION", layout.location.getY());
    // This is 30 narrower than the layout's own box: on a page 1000 wide, 428 instead of 458.
    write (g, card.location, plainFont (12.0f), ConsoleBrowserLook::accent,
           layout.location.withWidth (detailsWidth - 250));
}
} // namespace

void paintTapeRoom (juce::Graphics& g, const TapeRoomLayout& layout, const ReelInfoCard* selected)
{
    // The seam is a dark line at x = 320 and a light one at 321. The details start at 322, which
    // is why their box is offset by 2.
    const auto seam = layout.sidebar.withX (layout.sidebar.getRight()).withWidth (1);

    g.fillAll (juce::Colour (0xff1e1e1e));
    fill (g, layout.sidebar, juce::Colour (0xff181818));
    fill (g, seam, juce::Colours::black.withAlpha (0.6f));
    fill (g, seam.translated (1, 0), white (0.04f));

    write (g, "PROJECT ARCHIVE", boldFont (16.0f), white (0.9f), layout.title);
    paintFaintReel (g, layout);

    if (selected != nullptr)
        paintDetails (g, layout, *selected);
    else
        write (g, "SELECT A TAPE", plainFont (20.0f), white (0.1f), layout.details, juce::Justification::centred);

    write (g, "v" CORVAN_VERSION, plainFont (20.0f), white (0.1f), layout.version);
}

// Works within the given row alone, in the coordinates of the context, and leaves the ground of an
// unselected row to whatever lies behind it.
void paintReelRow (juce::Graphics& g, const ReelInfoCard& card, Box row, bool isSelected)
{
    if (isSelected)
    {
        fill (g, row, juce::Colour (0xff2a2a2a));
        fill (g, row.withWidth (3), ConsoleBrowserLook::accent);
    }
    else
    {
        fill (g, row.reduced (20, 0).removeFromBottom (1), white (0.04f));
    }

    // The sidebar is too narrow for the date to stand beside the format.
    auto text = row.reduced (25, 10);

    // Each removeFromTop takes its strip off `text`, so the order of these calls sets the order of
    // the lines. Margins, name and format use 59 of the row's height, and the last line gets what
    // is left.
    write (g, card.name, boldFont (16.0f), white (isSelected ? 1.0f : 0.8f), text.removeFromTop (22));
    // A damaged reel's words are longer than any figures, and would otherwise lose their end.
    constexpr auto narrowestScale = 0.8f;
    g.setFont (boldFont (12.0f));
    g.setColour (isSelected ? ConsoleBrowserLook::accent : juce::Colours::grey);
    g.drawFittedText (formatOf (card, "  |  "), text.removeFromTop (17), juce::Justification::centredLeft, 1,
                      narrowestScale);

    // The held text takes the place of the date, since there is room for one of them.
    if (card.heldText.isNotEmpty())
        write (g, card.heldText, boldFont (11.0f), ConsoleBrowserLook::accent, text);
    else
        write (g, card.dateText, plainFont (11.0f), white (isSelected ? 0.6f : 0.3f), text);
}
} // namespace corvan
