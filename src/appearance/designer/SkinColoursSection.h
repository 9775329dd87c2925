#pragma once

#include "appearance/designer/DesignerParts.h"

namespace corvan::designer
{
/** A field and a picker for each of the skin's colours, in two columns. */
class SkinColoursSection : public juce::Component
{
public:
    static constexpr int rowsPerColumn = 10, rowStep = 26;
    static constexpr int height = headingHeight + rowsPerColumn * rowStep;

    explicit SkinColoursSection (SkinManager&);

    void refreshFromSkin();
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Row
    {
        explicit Row (SkinColourSlot);

        const SkinColourSlot slot;
        Field field;
        juce::TextButton pick { "Pick..." };
    };

    juce::Rectangle<int> cellAt (int index) const;
    void applyField (Row&);
    void openColourPicker (Row&);

    SkinManager& skin;
    juce::OwnedArray<Row> rows;
};
} // namespace corvan::designer
