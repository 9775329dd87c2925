#pragma once

#include "appearance/designer/DesignerParts.h"
#include "appearance/widgets/Choosers.h"

namespace corvan::designer
{
/** One image slot: its thumbnail, what it is for, and the buttons that fill and empty it. */
class SkinImageRow : public juce::Component
{
public:
    SkinImageRow (SkinManager&, SkinImageSlot, FilePicker&);

    void refreshFromSkin();
    void paint (juce::Graphics&) override;
    void resized() override;

    const SkinImageSlot slot;

private:
    void chooseSlotImage (FilePicker&);
    void storeKnobMode();
    void drawThumbnail (juce::Graphics&, juce::Rectangle<int> box) const;

    SkinManager& skin;
    juce::TextButton load { "Load..." }, clear { "Clear" };
    juce::ComboBox knobMode;
};

/** All the slots under their groups' headings. It is given a width and takes the height it needs. */
class SkinImageList : public juce::Component
{
public:
    explicit SkinImageList (SkinManager&);

    void layoutRows (int width);
    void refreshFromSkin();
    void paint (juce::Graphics&) override;

private:
    FilePicker picker;
    juce::OwnedArray<SkinImageRow> rows;
};
} // namespace corvan::designer
