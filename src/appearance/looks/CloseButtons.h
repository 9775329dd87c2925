#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The close button of a window in the minimal look: black in a light theme, otherwise white. */
class ModernCloseButton : public juce::Button
{
public:
    ModernCloseButton() : Button ("close") {}

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;
};

/** The close button of a window in the skinned look. */
class VintageCloseButton : public juce::Button
{
public:
    VintageCloseButton() : Button ("close") {}

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;
};
} // namespace corvan
