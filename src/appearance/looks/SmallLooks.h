#pragma once

#include "appearance/Textures.h"
#include "appearance/skins/SkinManager.h"

namespace corvan
{
/** Light, raised keys on rack faceplates and device panels. In the Minimal UI it draws as the minimal look does. */
class RackButtonLook : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background, bool highlighted,
                               bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

private:
    const std::shared_ptr<SkinManager> skin = getSkinManager();
};

/** Dark display windows whose caption glows in the button's text colour. */
class RhythmLCDLook : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background, bool highlighted,
                               bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
};

/** Track names, written with a marker pen on masking tape; in the Minimal UI, printed in a box. */
class SharpieLabelLook : public juce::LookAndFeel_V4
{
public:
    /** Takes the size, typeface, ink and marker effect that are in force. */
    void follow (const SkinManager&);

    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Font getLabelFont (juce::Label&) override;

    float textScale = 1.0f;

    /** Empty, or one that is not installed, for the marker pen. */
    juce::String fontName;
    juce::Colour inkColour { stockInk };
    bool markerEffect = true;

    /** Invalid for flat ink. */
    juce::Image inkTexture = makeNoiseTexture (128, 0.4f);

private:
    static constexpr juce::uint32 stockInk = 0xff0a0a18;

    void drawMarkerStrokes (juce::Graphics&, juce::Label&, juce::Rectangle<float> area);
};
} // namespace corvan
