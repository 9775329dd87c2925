/*
 * Draws one pad from a `Face`, a snapshot of all it shows, and passes mouse presses on as
 * callbacks with the pad's index. follow() builds the next face from the pad's state and the
 * previous flash, and show() stores it and repaints only if a field differs. paint() reads nothing
 * of the pad itself, only the stored face and the palette of the moment, so new content has to go
 * through the face to be seen.
 */
#include "editors/sampler/SamplerPadView.h"

#include "appearance/Fonts.h"
#include "editors/sampler/SamplerLooks.h"
#include "editors/sampler/SamplerPadKeys.h"
#include "editors/sampler/SamplerPadMenu.h"

namespace corvan
{
SamplerPadView::SamplerPadView (int padIndex) : index (padIndex)
{
    // Clicking a pad leaves the keyboard focus where it was, so whichever component handles the
    // keys goes on receiving them.
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
}

void SamplerPadView::show (const Face& shown)
{
    if (shown == face)
        return;

    face = shown;
    repaint();
}

void SamplerPadView::follow (const SamplerPad* pad, bool learning, bool selected, bool showKey)
{
    constexpr float decay = 0.8f, levelToFlash = 4.0f, unlit = 0.01f;

    auto next = face;
    const auto level = pad != nullptr ? juce::jlimit (0.0f, 1.0f, levelToFlash * pad->outputLevel) : 0.0f;
    // A louder level is taken at once, otherwise the flash loses a fifth per call: an output level
    // of 0.1 lights it to 0.4, then 0.32, then 0.256. Below 0.01 it snaps to 0, as an endlessly
    // shrinking value would make each face differ and repaint the pad every time. From full it
    // takes 21 calls to go out.
    next.flash = level > face.flash ? level : (face.flash * decay < unlit ? 0.0f : face.flash * decay);
    next.selected = selected;
    next.learning = learning;
    next.showKey = showKey;
    // Filled in even while keys are hidden; `showKey` alone decides whether it is drawn.
    next.keyText = SamplerPadKeys::keyOf (index);
    next.hasSample = pad != nullptr && pad->holdsSample();
    next.name = pad != nullptr ? pad->sample.getName() : juce::String();
    next.noteText = pad != nullptr ? SamplerPadMenu::noteName (pad->note) : juce::String();
    show (next);
}

void SamplerPadView::mouseDown (const juce::MouseEvent& event)
{
    const auto& callback = event.mods.isRightButtonDown() ? onMenu : onPress;

    if (callback)
        callback (index);
}

void SamplerPadView::mouseUp (const juce::MouseEvent& event)
{
    // JUCE sends the release to the component that got the press, even if the pointer has left it,
    // so a pad dragged off is still let go. The right button made no press and so gets no release.
    if (! event.mods.isRightButtonDown() && onRelease)
        onRelease (index);
}

void SamplerPadView::paint (juce::Graphics& g)
{
    const auto palette = SamplerPalette::current();
    const auto w = getWidth(), h = getHeight();
    const auto r = juce::Rectangle (3, 3, std::max (0, w - 6), std::max (0, h - 6)).toFloat();
    // The name's band is up to 20 high and ends 12 above the lower edge: a pad 98 high has b = 74
    // and a band from 66 to 86. On very low pads the limits at 0 keep the sizes from going
    // negative.
    const auto b = std::max (0, h - 24);
    const auto band = juce::Rectangle (12, 12 + b - std::min (b, 20), std::max (0, w - 24), std::min (b, 20));
    const auto marked = face.learning || face.selected;

    if (palette.skinned)
    {
        // Painted from back to front: the shadow, showing 2.5 pixels lower than the key, then the
        // key's face, the flash, the edge lines and the frame.
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x47));
        g.fillRoundedRectangle (r.withY (5.5f), 9.0f);
        g.setGradientFill (
            { juce::Colour (0xffebe1ce), 0.0f, r.getY(), juce::Colour (0xffc8c0ae), 0.0f, r.getBottom(), false });
        g.fillRoundedRectangle (r, 8.0f);

        // Capped at 0.7 so that the key's own shading still shows through at full flash.
        if (face.flash > 0.01f)
        {
            g.setColour (juce::Colour (0xfffdf6e6).withAlpha (std::min (face.flash, 0.7f)));
            g.fillRoundedRectangle (r, 8.0f);
        }

        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x80));
        g.drawLine (12.0f, 5.5f, (float) w - 12.0f, 5.5f, 1.3f);
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x1a));
        g.drawLine (12.0f, (float) h - 5.0f, (float) w - 12.0f, (float) h - 5.0f, 1.3f);

        // Learning wins over selected; either one also gets the thicker frame.
        g.setColour (juce::Colour (face.learning ? 0xffc0392b : face.selected ? 0xff4a3d28 : 0xff8a7c64));
        g.drawRoundedRectangle ({ 3.5f, 3.5f, (float) w - 7.0f, (float) h - 7.0f }, 8.0f, marked ? 2.6f : 1.2f);
    }
    else
    {
        // Brightens the face along with the flash. At 0, k is 1 and the colour is (44, 47, 54); at
        // 1, k is two thirds and it is (114, 116, 121).
        const auto k = 1.0f / (1.0f + 0.5f * face.flash);
        g.setColour (
            juce::Colour ((juce::uint8) (255 - 211 * k), (juce::uint8) (255 - 208 * k), (juce::uint8) (255 - 201 * k)));
        g.fillRoundedRectangle (r, 8.0f);

        if (face.flash > 0.01f)
        {
            g.setColour (palette.accent.withAlpha (std::min (face.flash, 0.75f)));
            g.fillRoundedRectangle (r, 8.0f);
        }

        g.setColour (face.learning   ? juce::Colour (0xffe74c3c)
                     : face.selected ? palette.accent
                                     : juce::Colours::white.withAlpha ((juce::uint8) 0x1f));
        g.drawRoundedRectangle (r, 8.0f, marked ? 2.5f : 1.0f);
    }

    const auto ink = juce::Colour (0xff4a4031);
    const auto white = juce::Colours::white;

    g.setColour (palette.skinned ? ink.withAlpha ((juce::uint8) 0xd9) : white.withAlpha ((juce::uint8) 0x8c));
    g.setFont (boldFont (20.0f));
    g.drawText (juce::String (index + 1), 12, 10, w - 24, h - 20, juce::Justification::topLeft);

    if (face.noteText.isNotEmpty())
    {
        g.setColour (palette.skinned ? ink.withAlpha ((juce::uint8) 0x8c) : white.withAlpha ((juce::uint8) 0x66));
        g.setFont (boldFont (11.0f));
        g.drawText (face.noteText, 12, 12, w - 24, h - 24, juce::Justification::topRight);
    }

    g.setFont (boldFont (13.0f));

    if (face.learning)
        g.setColour (juce::Colour (palette.skinned ? 0xffc0392b : 0xffe74c3c));
    else if (face.hasSample)
        g.setColour (palette.skinned ? ink : white);
    else
        g.setColour (palette.skinned ? ink.withAlpha ((juce::uint8) 0x66) : juce::Colours::grey);

    // Room kept free at the right of the band, so that a long name does not run under the key's
    // letter.
    const auto keyWidth = face.showKey && face.keyText.isNotEmpty() ? 18 : 0;
    const auto label = face.learning ? juce::String ("press a key...") : face.hasSample ? face.name : "(empty)";
    // One line, squeezed to no less than 80 % of its width before it is cut short.
    g.drawFittedText (label, band.withTrimmedRight (keyWidth), juce::Justification::centredLeft, 1, 0.8f);

    if (keyWidth > 0)
    {
        g.setColour (juce::Colour (palette.skinned ? 0xff5a4a34 : 0xff1abc9c));
        g.drawText (face.keyText, band, juce::Justification::centredRight);
    }
}
} // namespace corvan
