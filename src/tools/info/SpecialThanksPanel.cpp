/*
 * Thanks the supporters by name on a scrolling card, with a fixed message in the header and the
 * names in columns below.
 */
#include "tools/info/SpecialThanksPanel.h"

#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
constexpr int headerHeight = 82, numColumns = 3, rowHeight = 17;
constexpr float inkAlpha = 0.85f;
} // namespace

SpecialThanksPanel::SpecialThanksPanel (const juce::StringArray& supporters, std::function<void()> close)
    : ScrollingCard (headerHeight, std::move (close)),
      names (supporters)
{
}

void SpecialThanksPanel::paintFace (juce::Graphics& g, const CardColours& colours)
{
    drawTitle (g, "SPECIAL THANKS", 17.0f, 16, 25);

    g.setColour (colours.text.withAlpha (inkAlpha));
    g.setFont (plainFont (13.5f));
    g.drawFittedText ("Thank you so much to my early supporters!\nYour support allows me to continue making fun tools.",
                      40, 44, getWidth() - 80, 38, juce::Justification::centred, 2);

    // The page starts at 100, the card's margin of 18 plus the header's 82, so the rule lies 8
    // above it.
    drawRule (g, 92, colours.text);
}

int SpecialThanksPanel::drawPage (juce::Graphics* g, int width) const
{
    // Rounds up, so ten names make four rows and fill the columns with 4, 4 and 2. Name 5 then
    // lands in column 1, row 1. An empty list still counts as one row.
    const auto numRows = std::max (1, (names.size() + numColumns - 1) / numColumns);
    const auto columnWidth = width / numColumns;

    if (g != nullptr)
    {
        g->setColour (CardColours::inForce().text.withAlpha (inkAlpha));
        g->setFont (plainFont (12.0f));

        for (int i = 0; i < names.size(); ++i)
            g->drawText (names[i], i / numRows * columnWidth + 6, i % numRows * rowHeight, columnWidth - 10, rowHeight,
                         juce::Justification::centredLeft);
    }

    return numRows * rowHeight + 6;
}
} // namespace corvan
