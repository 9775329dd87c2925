/*
 * Hosts the mixer's strips in a resizable tool window, and decides their look. The content asks
 * for new options through onOptionsChosen; setOptions stores them, hands them back to the content,
 * and adapts the window's shape and look. A change of interface replaces the content, while a
 * message from the skin manager just applies the style again. The destructor leaves the options in
 * a static copy, from which the next window starts.
 */
#include "console/mixer/FullMixerWindow.h"

#include "appearance/CommandIds.h"
#include "console/BenchColours.h"
#include "console/mixer/MixerLayout.h"

namespace corvan
{
namespace
{
constexpr int minimumWidth = 560, minimumHeight = 360;

MixerOptions lastOptions;

/** Flat controls in the colours of the classic ones. */
ThemePalette simplifiedPalette()
{
    auto palette = ThemePalette::builtIn (false);

    palette.cBg = palette.cStrip = benchColour();
    palette.cChassis1 = palette.cKnob = palette.cFaderCap = palette.cButton = juce::Colour (0xffe6d8c8);
    palette.cChassis2 = palette.cSlot = palette.cReel = palette.cTransport = juce::Colour (0xffd7c9b8);
    palette.cScreen = palette.cMeter = juce::Colour (0xff151515);
    palette.cFaderTrack = juce::Colour (0xff6f6a60);
    palette.cTape = juce::Colour (0xff8f9a90);
    palette.cVU = juce::Colour (0xffecdca2);
    palette.cAccent = juce::Colour (0xff1abc9c);
    palette.cDark = juce::Colour (0xff2f322f);
    palette.cRed = juce::Colour (0xffb5483d);
    return palette;
}
} // namespace

FullMixerWindow::FullMixerWindow (SpoolvaneDelayAudioProcessor& machine)
    : ToolWindow ({ .title = "Mixer - All Tracks      (right-click a channel for more options)",
                    .buttons = allButtons,
                    .alwaysOnTop = true }),
      processor (machine),
      options (lastOptions)
{
    const auto display = mainDisplayArea();

    FullMixerWindow::interfaceChanged();
    setResizable (true, true);
    // The jmax calls keep the upper limits from falling below the lower ones on a very small
    // display.
    limits.setSizeLimits (minimumWidth, minimumHeight, juce::jmax (minimumWidth, display.getWidth()),
                          juce::jmax (minimumHeight, display.getHeight()));

    const auto first = MixerLayout::firstWindowSize (processor.engine.reel.getNumTracks(), display);
    placeAsLastTime (first.getWidth(), first.getHeight());
    // Has to follow the placing, since it takes the ratio from the size the window has now.
    holdShapeWhileFitting();

    onUnhandledKey = [this] (const juce::KeyPress& key) { return forwardKeyToMainEditor (processor, key); };
    skin->addChangeListener (this);
}

FullMixerWindow::~FullMixerWindow()
{
    lastOptions = options;

    skin->removeChangeListener (this);
    clearContentComponent();
    content.reset();
    // simplifiedLook is a member and is gone before the base class's destructor runs, so the
    // window must stop pointing to it here.
    setLookAndFeel (nullptr);
}

void FullMixerWindow::interfaceChanged()
{
    // The window does not own the content, so it has to let go of the old one before the
    // assignment below deletes it.
    clearContentComponent();
    applyStyle();

    content = std::make_unique<MixerContent> (processor, options);
    content->onOptionsChosen = [this] (MixerOptions chosen) { setOptions (chosen); };
    setContentNonOwned (content.get(), false);
    sendLookAndFeelChange();
}

void FullMixerWindow::setOptions (MixerOptions chosen)
{
    options = chosen;
    content->setOptions (options);
    holdShapeWhileFitting();
    applyStyle();
}

void FullMixerWindow::applyStyle()
{
    simplifiedLook.palette = simplifiedPalette();
    simplifiedLook.applyPaletteToColourIds();

    // The flat look is for the skinned interface. With nullptr the window goes back to the look it
    // inherits.
    setLookAndFeel (options.simplifiedStyle && minimalLook() == nullptr ? &simplifiedLook : nullptr);
    // setLookAndFeel sends no message when the pointer stays the same, yet the palette or the
    // inherited look may have changed.
    sendLookAndFeelChange();
}

void FullMixerWindow::holdShapeWhileFitting()
{
    // A ratio of 0 lifts the constraint. When fitting, a window of 1200 by 800 is held at 1.5; the
    // jmax avoids a division by zero.
    limits.setFixedAspectRatio (options.scrollMode ? 0.0 : (double) getWidth() / juce::jmax (getHeight(), 1));
}
} // namespace corvan
