/*
 * Lays out a card whose middle part scrolls. The derived panel's drawPage serves twice, first to
 * measure the page in resized and later to paint it.
 */
#include "tools/info/ScrollingCard.h"

#include "appearance/skins/SkinColours.h"

namespace corvan
{
namespace
{
constexpr int margin = 18, footerHeight = 38, scrollBarRoom = 12;
} // namespace

ScrollingCard::ScrollingCard (int headerHeight, std::function<void()> close)
    : Card ("CLOSE", std::move (close)),
      pageTop (margin + headerHeight)
{
    // The page is a member, so the viewport must not delete it.
    viewport.setViewedComponent (&page, false);
    viewport.setScrollBarsShown (true, false);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, stockKeyFace);
    addAndMakeVisible (viewport);
}

void ScrollingCard::resized()
{
    viewport.setBounds (getLocalBounds().reduced (margin).withTop (pageTop).withTrimmedBottom (footerHeight));
    closeButton.setBounds ((getWidth() - 280) / 2, getHeight() - 46, 280, 30);

    // Room for the scroll bar is kept even when none shows, so the text never runs beneath it.
    const auto width = viewport.getWidth() - scrollBarRoom;
    page.setSize (width, drawPage (nullptr, width));
}

void ScrollingCard::drawRule (juce::Graphics& g, int y, juce::Colour colour) const
{
    g.setColour (colour.withAlpha (0.25f));
    g.fillRect (20, y, getWidth() - 40, 1);
}
} // namespace corvan
