/*
 * Paints buttons, sliders, alerts, menus and title bars as flat shapes coloured from one
 * ThemePalette, or, while wireframeMode is set, draws buttons, vertical faders and knobs as
 * outlines. Colour travels by two routes: the drawing methods mostly read the palette at each
 * repaint, whereas the framework's own drawing reads colour ids, into which
 * applyPaletteToColourIds copies the palette. A changed palette therefore needs that call before
 * both routes agree. The helpers at the top let a button's own properties win over its component
 * id, and the id over the palette's general colours.
 */
#include "appearance/looks/ModernLookAndFeel.h"

#include "appearance/Fonts.h"
#include "appearance/ReadableText.h"
#include "appearance/looks/CloseButtons.h"
#include "appearance/looks/FlatControls.h"
#include "appearance/looks/LookParts.h"
#include "appearance/skins/SkinColours.h"
#include "appearance/themes/ThemeFile.h"

namespace corvan
{
namespace
{
// The first match wins: the button's own property, then its id, then the accent. The prefixes are
// case-sensitive, so "MUTE_1" is red while "mute_1" falls through to the accent.
juce::Colour litColourOf (const juce::Button& button, const ThemePalette& palette)
{
    // The string must hold all eight digits: "ff00ff00" is opaque green, but "00ff00" has an alpha
    // of zero and paints nothing.
    if (const auto* own = button.getProperties().getVarPointer ("litColour"))
        return juce::Colour::fromString (own->toString());

    const auto& id = button.getComponentID();

    if (id.startsWith ("MUTE") || id == "loop_cut")
        return palette.cRed;

    if (id.startsWith ("SOLO") || id == "loop_clear")
        return palette.cSolo;

    return id.startsWith ("MON") || id.startsWith ("AUX") ? palette.cSend : palette.cAccent;
}

// The prefixes do not mean the same colours as they do for buttons: "AUX" gives a knob cSolo but
// gives a lit button cSend.
juce::Colour dotColourOf (const juce::Slider& knob, const ThemePalette& palette)
{
    const auto& id = knob.getComponentID();

    if (id.startsWith ("EQ_"))
        return palette.cRed;

    if (id.startsWith ("AUX"))
        return palette.cSolo;

    return id.startsWith ("PAN") ? palette.cSend : palette.cDark;
}

/** Views colour their buttons for the skinned interface; those colours give way to the theme's. */
juce::Colour themedFace (juce::Colour face, const ThemePalette& palette, bool dark)
{
    // Tested before the stock faces because it maps to a pair of colours of its own and not to the
    // palette's button colour.
    if (face == juce::Colour (0xff222222))
        return juce::Colour (dark ? 0xff3a3a3a : 0xff2c3e50);

    // Colours compare by exact ARGB value, so 0xff2b2b2b is replaced while 0xff2c2c2c counts as a
    // deliberate choice and stays. Of the transparent colours listed by name, transparent white
    // matches and transparent black does not.
    const auto isStock =
        face == juce::Colour (0xff2b2b2b) || face == juce::Colours::transparentWhite || face == stockKeyFace;
    return isStock ? palette.cButton : face;
}

/** White or near black, whichever reads better: a mid-tone face such as the accent's teal is lit but not dark. One on
    which neither reads is given the caption that does.
*/
juce::Colour captionOn (juce::Colour face)
{
    const juce::Colour white = juce::Colours::white, nearBlack (0xff2a2a2a);
    // A tie goes to white.
    const auto caption = contrastOf (white, face) >= contrastOf (nearBlack, face) ? white : nearBlack;
    return contrastOf (caption, face) >= readableContrast ? caption : readableOn (face, caption);
}

juce::Colour captionColourOf (const juce::TextButton& button, bool on, const ThemePalette& palette)
{
    // An explicit caption colour is returned before any contrast check, so whoever sets it answers
    // for its being readable on both the lit and the unlit face.
    if (const auto* own = button.getProperties().getVarPointer ("labelColour"))
        return juce::Colour::fromString (own->toString());

    if (on)
        return captionOn (litColourOf (button, palette));

    const auto face = themedFace (button.findColour (juce::TextButton::buttonColourId), palette, palette.isDark);
    // A transparent face shows what lies behind the button, so the caption is judged against the
    // chassis colour instead.
    return captionOn (face.isTransparent() ? palette.cChassis1 : face);
}

juce::Font buttonFont (int buttonHeight, float smallest)
{
    // Four tenths of the height, within limits: a 40 pixel button gets 16, a 60 pixel one is held
    // to 20 instead of 24, and a 20 pixel one is raised from 8 to the caller's smallest size.
    return boldFont (juce::jlimit (smallest, 20.0f, 0.4f * (float) buttonHeight));
}

/** The text colour, unless it could not be read on that ground. */
juce::Colour legibleOn (juce::Colour ground, juce::Colour text)
{
    constexpr auto leastContrast = 0.28f;
    const auto contrast = std::abs (text.getPerceivedBrightness() - ground.getPerceivedBrightness());
    // Brightness runs from 0 to 1. On a white ground, text of brightness 0.8 differs by only 0.2,
    // so it is replaced by white overlaid with 85 percent black, a dark grey. Text of brightness
    // 0.5 is kept.
    return contrast < leastContrast ? ground.contrasting (0.85f) : text;
}
} // namespace

ModernLookAndFeel::ModernLookAndFeel()
{
    // The theme has to be read first, because the next call copies colours out of the palette and
    // does not follow it afterwards.
    readModernTheme (palette);
    applyPaletteToColourIds();
}

juce::Colour ModernLookAndFeel::fieldBackground() const
{
    return palette.isDark ? juce::Colour (0xff1a1a1a) : juce::Colours::white;
}

juce::Colour ModernLookAndFeel::fieldOutline() const
{
    return palette.isDark ? flat::darkLine : flat::lightLine;
}

// Shared by the alert's header, the window's title bar and the framework's widget background, so a
// change here shows in all three.
juce::Colour ModernLookAndFeel::headerColour() const
{
    return palette.isDark ? juce::Colour (0xff343a40) : palette.cStrip;
}

// Copies the palette into the colour ids of this look. A colour set on a component itself still
// wins over these. The order matters near the end, where an id painted earlier is read back.
void ModernLookAndFeel::applyPaletteToColourIds()
{
    const auto paint = [this] (juce::Colour colour, std::initializer_list<int> ids)
    {
        for (const auto id : ids)
            setColour (id, colour);
    };

    paint (palette.cChassis1, { juce::PopupMenu::backgroundColourId, juce::AlertWindow::backgroundColourId,
                                juce::ResizableWindow::backgroundColourId });
    // The text button's "off" colour is also what ProgramLook::drawMenuBarItem uses for the titles
    // in the menu bar.
    paint (palette.cDark,
           { juce::PopupMenu::textColourId, juce::ComboBox::arrowColourId, juce::AlertWindow::textColourId,
             juce::DocumentWindow::textColourId, juce::TextButton::textColourOffId, juce::Slider::textBoxTextColourId,
             juce::Label::textColourId });
    // A heading is softer than the items below it, but no less readable on the menu.
    paint (readableOn (palette.cChassis1, palette.cDark.withAlpha (0.5f)), { juce::PopupMenu::headerTextColourId });
    paint (palette.cAccent,
           { juce::PopupMenu::highlightedBackgroundColourId, juce::TextEditor::focusedOutlineColourId });
    paint (juce::Colours::white, { juce::PopupMenu::highlightedTextColourId, juce::TextButton::textColourOnId });
    paint (palette.isDark ? juce::Colour (0xff333333) : palette.cStrip, { juce::TextButton::buttonColourId });

    paint (fieldBackground(), { juce::ComboBox::backgroundColourId, juce::ListBox::backgroundColourId,
                                juce::TextEditor::backgroundColourId });
    // The field's ground is a fixed colour and not a palette entry, so a theme's text colour may
    // come too close to it and has to be checked.
    paint (legibleOn (fieldBackground(), palette.cDark),
           { juce::ComboBox::textColourId, juce::ListBox::textColourId, juce::TextEditor::textColourId,
             juce::TextEditor::highlightedTextColourId });

    // The framework's dark scheme would write selected text white, which a light theme's field does not show.
    paint (palette.cAccent.withAlpha (0.35f), { juce::TextEditor::highlightColourId });
    paint (fieldOutline(),
           { juce::ComboBox::outlineColourId, juce::TextEditor::outlineColourId, juce::AlertWindow::outlineColourId });

    // Left to the framework's dark scheme, these would be white on white or a lit switch as dark as an unlit one.
    getCurrentColourScheme().setUIColour (ColourScheme::widgetBackground, headerColour());
    paint (palette.cAccent, { juce::TextButton::buttonOnColourId, juce::ProgressBar::foregroundColourId });
    paint (fieldOutline(), { juce::ProgressBar::backgroundColourId });

    using Browser = juce::FileBrowserComponent;
    paint (palette.cDark, { juce::FileChooserDialogBox::titleTextColourId });
    paint (fieldBackground(), { Browser::currentPathBoxBackgroundColourId, Browser::filenameBoxBackgroundColourId });
    // Reads back the field text colour that legibleOn settled above, so this must stay below the
    // line that paints TextEditor::textColourId.
    paint (findColour (juce::TextEditor::textColourId),
           { juce::Label::textWhenEditingColourId, juce::DirectoryContentsDisplayComponent::textColourId,
             Browser::currentPathBoxTextColourId, Browser::currentPathBoxArrowColourId,
             Browser::filenameBoxTextColourId, juce::ToggleButton::tickColourId,
             juce::ToggleButton::tickDisabledColourId });
}

// Draws the face first and then the symbol or record dot over it. Both branches leave the graphics
// context set to the symbol's colour, which the drawing after them relies on.
void ModernLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                              bool, bool down)
{
    const auto on = looksPressed (button, down);
    const auto bounds = button.getLocalBounds();
    const auto centre = bounds.toFloat().getCentre();

    if (wireframeMode)
    {
        flat::drawWireButton (g, bounds, on);
        g.setColour (phosphorGreen);
    }
    else
    {
        const auto face = themedFace (background, palette, isDarkColour (palette.cButton));
        // The outline is derived from the palette's button colour even when the face is lit or has
        // a colour of its own, so it does not change as the button is pressed.
        flat::drawButton (g, bounds, on, on ? litColourOf (button, palette) : face, flat::outlineFor (palette.cButton));
        g.setColour (on ? juce::Colours::white : palette.cDark);
    }

    // The symbols grow with the large keys of the wide layout.
    constexpr auto ordinaryKeyHeight = 50.0f;
    // Never below 1, so small keys keep the symbol's ordinary size: a key 100 pixels high doubles
    // it, and one 30 pixels high leaves it alone.
    const auto growth = std::max (1.0f, (float) bounds.getHeight() / ordinaryKeyHeight);
    const juce::Graphics::ScopedSaveState saved (g);
    // Scaling about the centre keeps the symbol in the middle. The face is already painted, so it
    // is not enlarged with it.
    g.addTransform (juce::AffineTransform::scale (growth, growth, centre.x, centre.y));

    const auto recordDot = juce::Rectangle (8.0f, 8.0f).withCentre (centre);

    // The record key is recognised by its id alone and gets a dot, green and hollow in wireframe
    // mode and otherwise filled red, whether the key is lit or not.
    if (button.getComponentID() != "rec_button")
    {
        flat::drawTransportSymbol (g, button.getComponentID(), centre);
    }
    else if (wireframeMode)
    {
        g.drawEllipse (recordDot, 1.5f);
    }
    else
    {
        g.setColour (palette.cRed);
        g.fillEllipse (recordDot);
    }
}

// Answers the framework when it asks for a button's font, for instance to measure a caption.
// drawButtonText does not call it but picks its font with a slightly lower limit, so a change to
// one does not carry over to the other.
juce::Font ModernLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return buttonFont (buttonHeight, 11.0f);
}

void ModernLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool down)
{
    constexpr auto sideRoom = 8.0f, smallestHeight = 9.0f;
    const auto text = button.getButtonText();
    auto font = buttonFont (button.getHeight(), 10.5f);

    // A long caption on one line gets a smaller font rather than squeezed letters.
    const auto room = (float) button.getWidth() - sideRoom;
    // With 60 pixels of room, a caption 80 wide at height 12 shrinks to 9, and one 100 wide would
    // need 7.2 but stops at 9. Captions with a line break are left alone because the width is
    // measured over the whole string.
    if (const auto width = font.getStringWidthFloat (text); ! text.containsChar ('\n') && room > 0.0f && width > room)
        font.setHeight (std::max (smallestHeight, font.getHeight() * room / width));

    g.setColour (captionColour (button, down));
    g.setFont (font);
    // A caption that is still too wide at the smallest height may wrap onto a second line here.
    g.drawFittedText (text, button.getLocalBounds().reduced (2), juce::Justification::centred, 2);
}

juce::Colour ModernLookAndFeel::captionColour (const juce::TextButton& button, bool down) const
{
    // In wireframe mode the green wins even over a button's "labelColour".
    const auto caption = wireframeMode ? phosphorGreen : captionColourOf (button, looksPressed (button, down), palette);
    // Multiplies the alpha instead of setting it, so a caption that is already translucent fades
    // further when disabled.
    return caption.withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.4f);
}

// Paints the toggle as a push button with its caption inside, not as a tick box beside a text.
void ModernLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool down)
{
    const auto on = looksPressed (button, down);
    const auto bounds = button.getLocalBounds();

    if (wireframeMode)
    {
        flat::drawWireButton (g, bounds, on);
        g.setColour (phosphorGreen);
    }
    else
    {
        const auto own = button.findColour (juce::TextButton::buttonOnColourId);
        // findColour falls back to the look's value when the button has none of its own, so it is
        // a transparent colour, not a missing one, that selects red here.
        const auto lit = own.isTransparent() ? palette.cRed : own;
        flat::drawButton (g, bounds, on, on ? lit : palette.cButton, flat::outlineFor (palette.cButton));
        g.setColour (on ? juce::Colours::white : palette.cDark);
    }

    g.setFont (boldFont (12.0f));
    g.drawFittedText (button.getButtonText(), bounds.reduced (2), juce::Justification::centred, 1);
}

void ModernLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                          float minPosition, float maxPosition, juce::Slider::SliderStyle style,
                                          juce::Slider& slider)
{
    const auto travel = juce::Rectangle (x, y, width, height).toFloat();
    const auto whitened = slider.getProperties().contains ("mixerFader") && isDarkColour (palette.cFaderCap);
    const auto line = whitened ? juce::Colours::white : palette.cDark;

    // Tested ahead of wireframe mode, so horizontal, bar and other styles keep the framework's
    // drawing in both modes. For a vertical slider, position is a pixel coordinate and not a
    // proportion.
    if (style != juce::Slider::LinearVertical)
        ProgramLook::drawLinearSlider (g, x, y, width, height, position, minPosition, maxPosition, style, slider);
    else if (wireframeMode)
        flat::drawWireFader (g, travel, position);
    else
        flat::drawFader (g, travel, position, { palette.cFaderTrack, palette.cFaderCap, line });
}

void ModernLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float proportion,
                                          float startAngle, float endAngle, juce::Slider& slider)
{
    const auto area = juce::Rectangle (x, y, width, height).toFloat().reduced (2.0f);
    const auto diameter = juce::jmin (area.getWidth(), area.getHeight());
    // The knob stays round in an oblong area: 50 by 40 is reduced to 46 by 36 and holds a centred
    // circle 36 across.
    const auto circle = area.withSizeKeepingCentre (diameter, diameter);
    // Angles are in radians: over a travel from 4 to 8, a proportion of 0.25 points at 5.
    const auto angle = juce::jmap (proportion, startAngle, endAngle);

    if (wireframeMode)
        flat::drawWireKnob (g, circle, angle);
    else
        flat::drawKnob (g, circle, angle, palette.cKnob, dotColourOf (slider, palette));
}

void ModernLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                                      juce::TextLayout& layout)
{
    constexpr auto corner = 6.0f;
    const auto bounds = alert.getLocalBounds().toFloat();

    // The window is opaque, so its corners are painted too.
    g.fillAll (palette.cChassis1);
    drawAlertHeader (g, alert, corner, headerColour(), palette.isDark ? juce::Colours::white : palette.cDark,
                     boldFont (16.0f));

    g.setColour (flat::lightLine);
    g.drawRoundedRectangle (bounds.reduced (0.5f), corner, 1.0f);
    // The dividing line takes the last pixel row of the header, so it has to be drawn after the
    // band.
    g.fillRect (0, alertHeaderHeight - 1, alert.getWidth(), 1);

    // This colour is a default, which drawAlertMessage replaces when the alert carries its own.
    drawAlertMessage (g, alert, textArea, layout, juce::Colour (palette.isDark ? 0xebffffff : 0xff222222),
                      plainFont (16.0f));
}

void ModernLookAndFeel::drawMenuBarBackground (juce::Graphics& g, int width, int height, bool isMouseOver,
                                               juce::MenuBarComponent& bar)
{
    // The framework's bar is translucent, and the window behind it does not follow the theme.
    g.fillAll (palette.cBg);
    ProgramLook::drawMenuBarBackground (g, width, height, isMouseOver, bar);
}

void ModernLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // Takes the colour id and not the palette, so the ground changes with applyPaletteToColourIds.
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (palette.isDark ? juce::Colour (0xff6c757d) : flat::lightLine);
    g.drawRect (0, 0, width, height, 2);
}

void ModernLookAndFeel::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int width,
                                                    int height, int titleX, int titleWidth, const juce::Image*, bool)
{
    g.fillAll (headerColour());
    g.setColour (palette.isDark ? juce::Colour (0xff111111) : flat::lightLine);
    g.fillRect (0, height - 1, width, 1);

    g.setColour (palette.cDark);
    g.setFont (boldFont (16.0f));
    // The title is centred between the limits the window passes in, not across the whole bar, and
    // is cut short with an ellipsis if it does not fit.
    g.drawText (window.getName(), titleX, 0, titleWidth, height, juce::Justification::centred, true);
}

// The window that asks for the button takes ownership of it, which is why a bare new is returned.
juce::Button* ModernLookAndFeel::createDocumentWindowButton (int buttonType)
{
    if (buttonType == juce::DocumentWindow::closeButton)
        return new ModernCloseButton;

    return ProgramLook::createDocumentWindowButton (buttonType);
}

// The cast gives nullptr when the default look is of another type, so callers must check the
// result.
ModernLookAndFeel* minimalLook()
{
    return dynamic_cast<ModernLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel());
}

// A component without a look of its own answers with its nearest parent's, or else with the
// default, so the result can differ from minimalLook().
ModernLookAndFeel* minimalLookOf (const juce::Component& component)
{
    return dynamic_cast<ModernLookAndFeel*> (&component.getLookAndFeel());
}
} // namespace corvan
