#pragma once

#include "appearance/designer/DesignerParts.h"

namespace corvan::designer
{
/** The switches for what the program draws around a skin's pictures, and the link to the templates. */
class SkinOptionsSection : public juce::Component
{
public:
    static constexpr int height = 56;

    /** Without the address of the maker's site the link is disabled. */
    SkinOptionsSection (SkinManager&, const juce::String& siteAddress);

    void refreshFromSkin();
    void resized() override;

private:
    std::array<OptionSwitch*, 5> switches() { return { &ticks, &knobShadow, &screws, &tape, &reelShadow }; }

    OptionSwitch ticks, knobShadow, screws, tape, reelShadow;
    juce::TextButton templates { "Templates / Skins" };
};
} // namespace corvan::designer
