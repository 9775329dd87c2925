/*
 * Paints controls from the skin's pictures and has a substitute for buttons and linear sliders
 * whose picture is missing. A button tries the picture for its component id, then the general
 * button picture, and last a painted push key; toggle buttons and linear sliders fall back to
 * ProgramLook. The paint methods read the shared skin afresh. The alert text colour is the
 * exception: it is stored in the look, so the constructor sets it and the change callback renews
 * it.
 */
#include "appearance/looks/CustomLookAndFeel.h"

#include "appearance/Fonts.h"
#include "appearance/ReadableText.h"
#include "appearance/ScaledImages.h"
#include "appearance/looks/CloseButtons.h"
#include "appearance/looks/LookParts.h"
#include "appearance/looks/SkinnedSliders.h"
#include "appearance/skins/SkinColours.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace corvan
{
namespace
{
using enum SkinImageSlot;

constexpr auto midiLearnButtonId = "midi_learn_button";

// Written as alpha, red, green, blue, so 0xf2000000 is a nearly opaque black. The constructor
// applies these once, and a change of skin leaves them alone; AlertWindow::textColourId is absent
// because it depends on the skin.
constexpr std::pair<int, juce::uint32> lookColours[] = {
    { juce::PopupMenu::backgroundColourId, 0xf2000000 },
    { juce::PopupMenu::textColourId, 0xffffffff },
    { juce::PopupMenu::highlightedBackgroundColourId, 0xffd6d6d6 },
    { juce::PopupMenu::highlightedTextColourId, 0xff000000 },
    { juce::ComboBox::backgroundColourId, 0x80000000 },
    { juce::ComboBox::textColourId, 0xffffffff },
    { juce::ComboBox::outlineColourId, 0x80ffffff },
    { juce::ComboBox::arrowColourId, 0xffffffff },
    { juce::TextButton::buttonColourId, 0xffd0c0b0 },
    { juce::TextButton::textColourOffId, 0xff000000 },
    { juce::TextButton::textColourOnId, 0xff000000 },
    { juce::TextEditor::backgroundColourId, 0xff151515 },
    { juce::TextEditor::textColourId, 0xffffffff },
    { juce::TextEditor::outlineColourId, 0x80808080 },
    { juce::TextEditor::focusedOutlineColourId, 0xffffa500 },
    { juce::ResizableWindow::backgroundColourId, 0xff2b2b2b },
    { juce::DocumentWindow::textColourId, 0xffffffff },
    { juce::ListBox::backgroundColourId, 0xff151515 },
    { juce::ListBox::textColourId, 0xffffffff },
    { juce::ListBox::outlineColourId, 0x80808080 },
    { juce::ScrollBar::thumbColourId, 0xffd3d3d3 },
    { juce::AlertWindow::backgroundColourId, 0xff2b2b2b },
    { juce::FileBrowserComponent::currentPathBoxBackgroundColourId, 0xff151515 },
    { juce::FileBrowserComponent::filenameBoxBackgroundColourId, 0xff151515 },
    { juce::ProgressBar::backgroundColourId, 0xff151515 },
    { juce::ProgressBar::foregroundColourId, 0xffd0c0b0 },
};

bool isInAlert (const juce::Component& button)
{
    return button.findParentComponentOfClass<juce::AlertWindow>() != nullptr;
}

// Finds the window by walking up the button's ancestors, so the answer can change when a button is
// moved to another parent.
bool isInUtilityWindow (const juce::Component& button)
{
    if (button.findParentComponentOfClass<juce::AudioDeviceSelectorComponent>() != nullptr
        || button.findParentComponentOfClass<juce::FileChooserDialogBox>() != nullptr)
        return true;

    const auto* window = button.findParentComponentOfClass<juce::DocumentWindow>();
    // These windows are known only by their names. Renaming or translating a title here or at the
    // window changes how its buttons are drawn.
    return window != nullptr && (window->getName() == "Plugin Manager" || window->getName() == "Custom Skin");
}

// Buttons for which this is true do without the general button picture, the skin's caption colour
// and the toggle pictures.
bool isInPlainContext (const juce::Component& button)
{
    return isInAlert (button) || isInUtilityWindow (button);
}

void drawLearnRing (juce::Graphics& g, const juce::Button& button)
{
    drawLearnBox (g, button, juce::Colours::cyan, 3.0f, 0.3f);
}

// Everything scales with the button's width alone. At 40 px the pins are 2.4 px across on a circle
// of radius 6, inside a shell of radius 9 drawn with a line of 1.6 px.
void drawMidiSocket (juce::Graphics& g, const juce::Button& button)
{
    constexpr auto pi = juce::MathConstants<float>::pi, notch = juce::degreesToRadians (35.0f);
    const auto width = (float) button.getWidth();
    const auto centre = button.getLocalBounds().toFloat().getCentre().translated (0.0f, -2.0f);

    g.setColour (button.getToggleState() ? juce::Colours::cyan : juce::Colours::white.withAlpha (0.7f));

    // Angles run clockwise from the top, so the five pins stand at -90, -45, 0, 45 and 90 degrees,
    // across the upper half.
    for (int pin = -2; pin <= 2; ++pin)
        g.fillEllipse (juce::Rectangle (0.06f * width, 0.06f * width)
                           .withCentre (centre.getPointOnCircumference (0.15f * width, (float) pin * pi / 4)));

    juce::Path shell;
    // The arc runs from 35 to 325 degrees, which leaves a gap of 70 degrees at the top as the
    // socket's notch.
    shell.addCentredArc (centre.x, centre.y, 0.225f * width, 0.225f * width, 0.0f, notch, 2 * pi - notch, true);
    g.strokePath (shell, { 0.04f * width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

// The unlit grey is fixed and ignores the button's own textColourOffId. Only ids that begin with
// "ARM_" let the skin replace it.
juce::Colour toggleCaptionColour (const SkinManager& skin, const juce::Button& button)
{
    const juce::Colour unlit (0xffbbbbbb);

    if (button.getToggleState())
        return button.findColour (juce::TextButton::textColourOnId);

    return button.getComponentID().startsWith ("ARM_") ? skin.buttonTextColour (button, unlit) : unlit;
}

// The indent is a quarter of the shorter side, or an eighth where the button joins a neighbour. A
// free key of 80 by 32 px loses 8 px at each side and 4 px at top and bottom, leaving 64 by 24 for
// the caption.
juce::Rectangle<int> captionArea (const juce::Button& button)
{
    const auto side = juce::jmin (button.getWidth(), button.getHeight());
    const auto indent = [side] (bool connected) { return side / (connected ? 8 : 4); };

    return button.getLocalBounds()
        .reduced (0, juce::jmin (4, button.proportionOfHeight (0.3f)))
        .withTrimmedLeft (indent (button.isConnectedOnLeft()))
        .withTrimmedRight (indent (button.isConnectedOnRight()));
}
} // namespace

CustomLookAndFeel::CustomLookAndFeel()
{
    for (const auto& [id, argb] : lookColours)
        setColour (id, juce::Colour (argb));

    // The framework's title bars, which would be slate blue.
    getCurrentColourScheme().setUIColour (ColourScheme::widgetBackground, juce::Colour (0xff1a1a1a));

    // Registering as a listener does not trigger a callback, so the first alert text colour is set
    // by hand.
    changeListenerCallback (skin.get());
    skin->addChangeListener (this);
}

CustomLookAndFeel::~CustomLookAndFeel()
{
    // The skin is shared and can outlive this look; still registered, it would call a destroyed
    // object at its next change.
    skin->removeChangeListener (this);
}

// The broadcaster is ignored: the look listens to the skin alone, and the constructor calls this
// directly.
void CustomLookAndFeel::changeListenerCallback (juce::ChangeBroadcaster*)
{
    setColour (juce::AlertWindow::textColourId, alertTextColour());
}

juce::Colour CustomLookAndFeel::alertPanelColour() const
{
    // The fallback is the same grey as AlertWindow::backgroundColourId in lookColours.
    return skin->getColourOr (SkinColourSlot::dialogPanel, juce::Colour (0xff2b2b2b));
}

juce::Colour CustomLookAndFeel::alertTextColour() const
{
    // The contrast is judged against the same panel colour that drawAlertBox fills in, so both
    // must keep using alertPanelColour().
    return readableOn (alertPanelColour(), skin->getColourOr (SkinColourSlot::dialogText, juce::Colours::white));
}

// Matches the whole id by its text. An id that is not in the table gives an empty result, and the
// caller goes on to the general button picture.
std::optional<CustomLookAndFeel::KeyPictures> CustomLookAndFeel::transportPicturesFor (const juce::String& componentId)
{
    static constexpr std::pair<const char*, KeyPictures> keys[] = {
        { "play_button", { playOff, playOn } }, { "stop_button", { stopOff, stopOn } },
        { "rec_button", { recOff, recOn } },    { "rew_button", { rewOff, rewOn } },
        { "ff_button", { ffOff, ffOn } },       { "rtz_button", { rtzOff, rtzOn } },
        { "zero_button", { zeroOff, zeroOn } },
    };

    for (const auto& [id, pictures] : keys)
        if (componentId == id)
            return pictures;

    return {};
}

bool CustomLookAndFeel::drawKeyPicture (juce::Graphics& g, const juce::Button& button, KeyPictures pictures,
                                        bool pressed) const
{
    const auto up = skin->imageInForce (pictures.up), down = skin->imageInForce (pictures.down);

    // Both pictures are required though only one is drawn. With one missing, the key would switch
    // between a picture and a painted face as it is pressed.
    if (up.isNull() || down.isNull())
        return false;

    drawShrunk (g, pressed ? down : up, button.getLocalBounds().toFloat());
    return true;
}

// Chooses the colour for a key that is painted because no picture was drawn. The order of the
// tests matters: a colour set on a button in a utility window is returned before the check for
// dark faces, which would replace it.
juce::Colour CustomLookAndFeel::plainKeyFace (const juce::Button& button, juce::Colour background) const
{
    constexpr auto darkestFace = 0.4f;

    // A utility window's own colours mark its keys ("Apply Changes" is dark green), and its white captions need them.
    if (isInUtilityWindow (button) && button.isColourSpecified (juce::TextButton::buttonColourId))
        return background;

    // An alert's keys match its header. A utility window's keys get here only without a colour of
    // their own and keep the look's, so the skin maps just the remaining keys.
    const auto face = isInAlert (button)           ? skin->getColourOr (SkinColourSlot::dialogHeader, background)
                      : isInUtilityWindow (button) ? background
                                                   : skin->mapButtonFace (background);

    // The condition covers both tests. A grey of 0xff505050 has a lightness of about 0.31 and
    // gives way to the stock face, while 0xff808080, at about 0.5, stays. A fully transparent face
    // is replaced whatever its lightness.
    return face.getLightness() < darkestFace || face.isTransparent() ? stockKeyFace : face;
}

void CustomLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                              bool, bool down)
{
    // This key follows the mouse alone, through down, and is finished here without a learn ring.
    // If either of its pictures is missing, it goes on as an ordinary key.
    if (button.getComponentID() == "mixer_button"
        && drawKeyPicture (g, button, { mixerButtonUp, mixerButtonDown }, down))
        return;

    const auto pressed = looksPressed (button, down);
    const auto transport = transportPicturesFor (button.getComponentID());

    // The order gives a transport key its own picture first and the general one second. The plain
    // context holds back only the general picture, so a transport id keeps its picture there too.
    const auto pictured =
        (transport && drawKeyPicture (g, button, *transport, pressed))
        || (! isInPlainContext (button) && drawKeyPicture (g, button, { buttonUp, buttonDown }, pressed));

    if (! pictured)
        drawPushKey (g, button, plainKeyFace (button, background), pressed, consoleKeyStyle);

    // Drawn after the face, which would otherwise cover it.
    drawLearnRing (g, button);
}

juce::Font CustomLookAndFeel::getTextButtonFont (juce::TextButton& button, int buttonHeight)
{
    // The size follows the height here: a button 30 px high gets a 12 px font.
    if (button.getComponentID() == midiLearnButtonId)
        return boldFont (0.4f * (float) buttonHeight);

    return ProgramLook::getTextButtonFont (button, buttonHeight);
}

void CustomLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down)
{
    const auto own = button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                                : juce::TextButton::textColourOffId);
    const auto colour = skin->buttonTextColour (button, own);

    // The painting below is needed only where the skin has changed the colour. An unchanged
    // colour, or a button in an alert or utility window, is left to ProgramLook.
    if (colour == own || isInPlainContext (button))
        return ProgramLook::drawButtonText (g, button, highlighted, down);

    // Asks this look's own font method, so the MIDI learn button keeps its special size on this
    // path too.
    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.setColour (colour.withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));
    g.drawFittedText (button.getButtonText(), captionArea (button), juce::Justification::centred, 2);
}

// The framework paints a toggle button in this one call, so picture, caption and learn ring are
// all drawn here, in that order.
void CustomLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down)
{
    const auto pictures = button.getComponentID() == "small_button" ? KeyPictures { smallButtonUp, smallButtonDown }
                                                                    : KeyPictures { buttonUp, buttonDown };

    // The context is tested before the picture is tried, and a failed drawKeyPicture has painted
    // nothing, so ProgramLook starts on an untouched button in both cases.
    if (isInPlainContext (button) || ! drawKeyPicture (g, button, pictures, looksPressed (button, down)))
        return ProgramLook::drawToggleButton (g, button, highlighted, down);

    // The socket takes the place of the caption, and this button gets no learn ring.
    if (button.getComponentID() == midiLearnButtonId)
        return drawMidiSocket (g, button);

    g.setColour (toggleCaptionColour (*skin, button));
    g.setFont (boldFont (14.0f));
    g.drawFittedText (button.getButtonText(), button.getLocalBounds().reduced (2), juce::Justification::centred, 1);
    drawLearnRing (g, button);
}

// The position is a pixel coordinate along the travel and becomes the centre of the cap.
void CustomLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                          float minPosition, float maxPosition, juce::Slider::SliderStyle style,
                                          juce::Slider& slider)
{
    const auto track = juce::Rectangle (x, y, width, height).toFloat();
    const auto cap = skin->imageInForce (slider.isVertical() ? faderVertical : faderHorizontal);

    // The style is compared exactly because isVertical() is also true for bar, two-value and
    // three-value sliders, which ProgramLook draws.
    if (cap.isValid() && style == juce::Slider::LinearVertical)
    {
        const auto area = track.withHeight (skinned::faderCapHeight (cap, track.getWidth()));
        skinned::drawFaderCap (g, cap, slider, area.withCentre ({ track.getCentreX(), position }));
    }
    else if (cap.isValid() && style == juce::Slider::LinearHorizontal)
    {
        // The cap's area is a square as high as the track. getSliderThumbRadius relies on this
        // when it returns half the height.
        drawShrunk (g, cap, track.withWidth (track.getHeight()).withCentre ({ position, track.getCentreY() }));
    }
    else
    {
        ProgramLook::drawLinearSlider (g, x, y, width, height, position, minPosition, maxPosition, style, slider);
    }
}

// The framework's default layout shortens the travel by this radius at both ends, so that a cap
// centred on the last position stays inside the slider. It must therefore be half the cap's length
// along the travel and change with the sizes in drawLinearSlider.
int CustomLookAndFeel::getSliderThumbRadius (juce::Slider& slider)
{
    if (slider.isHorizontal())
        return slider.getHeight() / 2;

    if (const auto cap = skin->imageInForce (faderVertical); slider.isVertical() && cap.isValid())
        return (int) (0.5f * skinned::faderCapHeight (cap, (float) slider.getWidth()));

    // Without a vertical cap picture the radius is 12 px at most, and less on a narrow slider: 10
    // px for a width of 20.
    return juce::jmin (12, slider.getWidth() / 2);
}

// Nothing falls back to ProgramLook here; skinned::drawKnob has the whole job and gets the skin
// for it.
void CustomLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float proportion,
                                          float startAngle, float endAngle, juce::Slider& slider)
{
    const auto area = juce::Rectangle (x, y, width, height).toFloat();
    skinned::drawKnob (g, *skin, slider, area, proportion, { startAngle, endAngle });
}

juce::Font CustomLookAndFeel::getSliderPopupFont (juce::Slider&)
{
    return boldFont (15.0f);
}

juce::Font CustomLookAndFeel::getLabelFont (juce::Label& label)
{
    // A slider's value box is a label whose direct parent is the slider. Other labels keep the
    // font set on them.
    const auto isValueBox = dynamic_cast<juce::Slider*> (label.getParentComponent()) != nullptr;
    return isValueBox ? monoFont (11.0f, juce::Font::plain) : label.getFont();
}

juce::Font CustomLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return monoFont (11.5f);
}

void CustomLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                                      juce::TextLayout& layout)
{
    constexpr auto corner = 5.0f;
    const auto bounds = alert.getLocalBounds().toFloat();
    const auto header = skin->getColourOr (SkinColourSlot::dialogHeader, stockKeyFace);
    const auto panel = alertPanelColour();

    // The window is opaque, so its corners are painted too; the frame goes round the header, whole and inside.
    g.fillAll (panel);
    drawAlertHeader (g, alert, corner, header, header.contrasting (0.86f), boldFont (18.0f));
    // The shade darkens the last two pixel rows of the header, so it has to follow the header and
    // come before the frame.
    g.setColour (juce::Colours::black.withAlpha (0.3f));
    g.fillRect (0, alertHeaderHeight - 2, alert.getWidth(), 2);
    g.setColour (juce::Colours::black);
    // A line of 2 px centred 1 px inside the edge covers the outer two pixels in full, with
    // nothing clipped.
    g.drawRoundedRectangle (bounds.reduced (1.0f), corner, 2.0f);

    // At an alpha of 0.9 the text is a little weaker than the colour alertTextColour() has
    // checked, so it is checked against the panel once more.
    drawAlertMessage (g, alert, textArea, layout, readableOn (panel, alertTextColour().withAlpha (0.9f)),
                      fontNamed ("Segoe UI", 18.0f));
}

// The window that asks for the button takes ownership of it, hence the plain new.
juce::Button* CustomLookAndFeel::createDocumentWindowButton (int buttonType)
{
    if (buttonType == juce::DocumentWindow::closeButton)
        return new VintageCloseButton();

    return ProgramLook::createDocumentWindowButton (buttonType);
}
} // namespace corvan
