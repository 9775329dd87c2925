/*
 * Shows the rhythm machine's step grid in a resizable window, with a caption for each row and a
 * key that clears the pattern. Clicks are written to the engine by `steps`, and a timer asks it
 * every 33 ms to copy the engine's steps back to the keys. Without a rhythm engine no captions are
 * made, and the empty caption list tells resized() and paint() to leave the grid out. The window's
 * size goes into a file-level variable that the next window reads as it opens.
 */
#include "editors/rhythm/RhythmBreakoutWindow.h"

#include "appearance/CommandIds.h"
#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
namespace
{
constexpr int refreshMs = 33, firstWidth = 1100, firstHeight = 700, displayMargin = 40;

/** For the rest of the run. */
std::optional<juce::Point<int>> rememberedSize;
constexpr juce::uint32 background = 0xff2b2b2b, labelInk = 0xffd3d3d3, clearFace = 0xff222222;
} // namespace

RhythmBreakoutComponent::RhythmBreakoutComponent (SpoolvaneDelayAudioProcessor& owner,
                                                  std::shared_ptr<InstrumentPlugin> edited)
    : processor (owner),
      entry (edited),
      steps (*this, keyLook, edited, [this] { processor.engine.changes.markDirty(); })
{
    clearButton.setLookAndFeel (&keyLook);
    clearButton.setWantsKeyboardFocus (false);
    clearButton.setMouseClickGrabsKeyboardFocus (false);
    setSize (firstWidth, firstHeight);

    if (rhythmEngineOf (entry) == nullptr)
        return;

    for (const auto& drum : drums)
    {
        auto& label = *voiceLabels.emplace_back (std::make_unique<juce::Label> (drum.caption, drum.caption));
        label.setJustificationType (juce::Justification::centredRight);
        label.setFont (boldFont (14.0f));
        addAndMakeVisible (label);
    }

    clearButton.onClick = [this]
    {
        if (auto* rhythm = rhythmEngineOf (entry))
        {
            // This changes the engine alone; the keys go dark when the timer next calls follow().
            rhythm->params.clearSteps();
            processor.engine.changes.markDirty();
        }
    };
    addAndMakeVisible (clearButton);

    setWantsKeyboardFocus (true);
    lookAndFeelChanged();
    // setSize() above ran resized() while the caption list was still empty, so the grid is laid
    // out here.
    resized();
    startTimer (refreshMs);
}

RhythmBreakoutComponent::~RhythmBreakoutComponent()
{
    stopTimer();
    // clearButton is declared before keyLook and so is destroyed after it; it must let go of the
    // look first.
    clearButton.setLookAndFeel (nullptr);
}

void RhythmBreakoutComponent::timerCallback()
{
    if (steps.follow())
        repaint();
}

void RhythmBreakoutComponent::resized()
{
    if (voiceLabels.empty())
        return;

    const auto width = getWidth(), height = getHeight();
    const auto b = std::min ((width - 175) / 16, 60), r = std::min ((height - 130) / 10, 50);
    // A row takes 16 keys plus 165: caption 50, gap 10, fifteen gaps of 5 and three group gaps of
    // 10. At 1100 by 700, b is 57 and r is 50, so d is 545, y0 is 55 and x0 is 11.
    const auto d = 10 * r + 45, y0 = (height - d - 45) / 2, x0 = (width - (16 * b + 165)) / 2;

    for (int voice = 0; voice < numDrums; ++voice)
    {
        const auto y = y0 + voice * (r + 5);
        voiceLabels[(size_t) voice]->setBounds (x0, y, 50, r);

        for (int step = 0; step < numRhythmSteps; ++step)
            steps.at (voice, step).setBounds (x0 + 60 + step * (b + 5) + 10 * (step / 4), y, b, r);
    }

    clearButton.setBounds (x0 + 16 * b + 65, y0 + d + 15, 100, 26);
}

void RhythmBreakoutComponent::paint (juce::Graphics& g)
{
    const auto* minimal = minimalLook();
    g.fillAll (minimal != nullptr ? minimal->palette.cChassis1 : juce::Colour (background));

    if (voiceLabels.empty())
        return;

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x26));

    // Shades steps 0 to 3 and 8 to 11, so the groups of four alternate; the keys are children and
    // are drawn on top.
    for (const auto first : { 0, 8 })
        g.fillRoundedRectangle (steps.areaOf (first, first + 3).expanded (5).toFloat(), 6.0f);
}

void RhythmBreakoutComponent::paintOverChildren (juce::Graphics& g)
{
    steps.paintPlayingStep (g, minimalLook());
}

void RhythmBreakoutComponent::lookAndFeelChanged()
{
    const auto* minimal = minimalLook();

    for (auto& label : voiceLabels)
        label->setColour (juce::Label::textColourId,
                          minimal != nullptr ? minimal->palette.cDark : skinDeviceTextColour (juce::Colour (labelInk)));

    steps.colour (minimal);

    const auto face = minimal != nullptr ? minimal->palette.cChassis1 : juce::Colour (clearFace);
    clearButton.setColour (juce::TextButton::buttonColourId, face);
    clearButton.setColour (juce::TextButton::buttonOnColourId, face);
    clearButton.setColour (juce::TextButton::textColourOffId,
                           minimal != nullptr ? minimal->palette.cDark : juce::Colours::white);
    repaint();
}

RhythmBreakoutWindow::RhythmBreakoutWindow (SpoolvaneDelayAudioProcessor& processor,
                                            std::shared_ptr<InstrumentPlugin> entry)
    : ToolWindow ({ .title = "Velloran Sequencer",
                    .background = juce::Colour (background),
                    .buttons = allButtons,
                    .keys = Keys::escapeClosesAndTabCycles,
                    .alwaysOnTop = true }),
      content (processor, std::move (entry))
{
    onUnhandledKey = [&processor] (const juce::KeyPress& key) { return forwardKeyToMainEditor (processor, key); };
    setContentNonOwned (&content, true);
    setResizable (true, true);
    limits.setFixedAspectRatio ((double) firstWidth / (double) firstHeight);
    limits.setSizeLimits (firstWidth / 3, firstHeight / 3, 4000, 4000);

    const auto area = mainDisplayArea().reduced (displayMargin);
    const auto size = rememberedSize.value_or (juce::Point (firstWidth, firstHeight));
    // Each side is limited by itself: an area of 1200 by 640 turns 1100 by 700 into 1100 by 640.
    setBounds (area.withSizeKeepingCentre (std::min (size.x, area.getWidth()), std::min (size.y, area.getHeight())));
}

void RhythmBreakoutWindow::resized()
{
    ToolWindow::resized();

    // Without the visibility test, a size given before the window is shown could replace the one
    // to restore.
    if (getWidth() > 200 && isVisible() && ! isMinimised())
        rememberedSize = juce::Point (getWidth(), getHeight());
}

RhythmBreakoutWindow::~RhythmBreakoutWindow()
{
    // As a member, content is destroyed before the ToolWindow base, so the base has to drop it
    // while it still exists.
    clearContentComponent();
}
} // namespace corvan
