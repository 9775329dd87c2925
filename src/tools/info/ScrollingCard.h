#pragma once

#include "tools/Card.h"

namespace corvan
{
/** A card with a header, a page that scrolls under it, and a key that closes it. */
class ScrollingCard : public Card
{
public:
    void resized() override;

protected:
    ScrollingCard (int headerHeight, std::function<void()> close);

    /** Returns the page's height at that width. Without a context it only measures. */
    virtual int drawPage (juce::Graphics*, int width) const = 0;

    /** Under the header, in a fainter shade of the colour of its last line. */
    void drawRule (juce::Graphics&, int y, juce::Colour) const;

private:
    struct Page : juce::Component
    {
        explicit Page (const ScrollingCard& owner) : card (owner) {}
        void paint (juce::Graphics& g) override { card.drawPage (&g, getWidth()); }

        const ScrollingCard& card;
    };

    const int pageTop;
    Page page { *this };
    juce::Viewport viewport;
};
} // namespace corvan
