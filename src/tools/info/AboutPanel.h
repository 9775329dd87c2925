#pragma once

#include "tools/Card.h"

namespace corvan
{
class AboutPanel : public Card
{
public:
    /** Without the address of the maker's home page, its button is disabled. */
    AboutPanel (const juce::String& siteAddress, std::function<void()> close);

    void resized() override;

private:
    void paintFace (juce::Graphics&, const CardColours&) override;

    juce::TextButton siteButton;
};
} // namespace corvan
