#pragma once

#include "tools/info/ScrollingCard.h"

namespace corvan
{
/** The release notes of this version. */
class WhatsNewPanel : public ScrollingCard
{
public:
    explicit WhatsNewPanel (std::function<void()> close);

private:
    void paintFace (juce::Graphics&, const CardColours&) override;
    int drawPage (juce::Graphics*, int width) const override;
};
} // namespace corvan
