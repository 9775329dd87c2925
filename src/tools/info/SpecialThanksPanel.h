#pragma once

#include "tools/info/ScrollingCard.h"

namespace corvan
{
class SpecialThanksPanel : public ScrollingCard
{
public:
    /** The names run down three columns, in the order given. */
    SpecialThanksPanel (const juce::StringArray& supporters, std::function<void()> close);

private:
    void paintFace (juce::Graphics&, const CardColours&) override;
    int drawPage (juce::Graphics*, int width) const override;

    const juce::StringArray names;
};
} // namespace corvan
