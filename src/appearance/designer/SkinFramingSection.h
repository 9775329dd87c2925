#pragma once

#include "appearance/designer/DesignerParts.h"

namespace corvan::designer
{
/** The zoom of the face, the place of the masking tape, and the writing on it. */
class SkinFramingSection : public juce::Component
{
public:
    static constexpr int height = 140;

    explicit SkinFramingSection (SkinManager&);

    void refreshFromSkin();
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void applyField (int index);
    void resetView();

    SkinManager& skin;
    OptionSwitch autoFrame, textLinked, markerEffect;
    juce::OwnedArray<Field> fields;
    juce::TextButton resetButton { "Reset View" };
    juce::ComboBox fontBox { "Font" };
    Caption fontCaption { "Font", fontBox };
};
} // namespace corvan::designer
