#pragma once

#include "appearance/skins/SkinManager.h"

namespace corvan
{
/** Raised console keys in the skin's colours. In the Minimal UI it draws as the minimal look does. */
class ConsoleButtonLook : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background, bool highlighted,
                               bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

private:
    const std::shared_ptr<SkinManager> skin = getSkinManager();
};

/** A display window behind glass, with a red lamp if the button toggles. In the Minimal UI it draws as the minimal
    look does.
*/
class FormatDisplayLook : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background, bool highlighted,
                               bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
};
} // namespace corvan
