#pragma once

#include "appearance/looks/ProgramLook.h"
#include "appearance/skins/SkinManager.h"

namespace corvan
{
/** The look of the Normal UI: controls drawn from the skin's pictures, or from the stock ones. It asks the skin in
    every paint call, so a changed skin shows at the next repaint.

    A control's component id picks its picture: the seven transport keys by their ids, "mixer_button", "small_button"
    and "midi_learn_button", and knobs as `skinned::knobSlotFor` says. The property "ledOn" lights a lamp on a knob or
    a fader. Buttons in alerts and utility windows are drawn without pictures.
*/
class CustomLookAndFeel : public ProgramLook, private juce::ChangeListener
{
public:
    CustomLookAndFeel();
    ~CustomLookAndFeel() override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background, bool highlighted,
                               bool down) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float position, float minPosition,
                           float maxPosition, juce::Slider::SliderStyle, juce::Slider&) override;
    int getSliderThumbRadius (juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float proportion, float startAngle,
                           float endAngle, juce::Slider&) override;
    juce::Font getSliderPopupFont (juce::Slider&) override;

    juce::Font getLabelFont (juce::Label&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;

    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;

private:
    /** The framework writes the names of an alert's fields in a colour of the look, over the skin's panel. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    juce::Colour alertPanelColour() const;

    /** The skin's dialog text while it reads on the skin's panel. */
    juce::Colour alertTextColour() const;

    struct KeyPictures
    {
        SkinImageSlot up, down;
    };

    static std::optional<KeyPictures> transportPicturesFor (const juce::String& componentId);

    /** False, with nothing drawn, when either picture is missing. */
    bool drawKeyPicture (juce::Graphics&, const juce::Button&, KeyPictures, bool pressed) const;
    juce::Colour plainKeyFace (const juce::Button&, juce::Colour background) const;

    const std::shared_ptr<SkinManager> skin = getSkinManager();
};
} // namespace corvan
