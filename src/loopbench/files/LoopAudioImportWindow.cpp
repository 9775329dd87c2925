/*
 * Shows a decoded file as a waveform, lets the user pick and hear a stretch of it, and loads that
 * stretch into the bench. Mouse events are turned into places across the overview and handed to
 * the LoopImportSection, which holds the selection and view; painting reads them back from it.
 * Preview and load both take a fresh copy of the section, in the channel mode of the two toggle
 * keys. The previewing flag pairs starts with stops: it guards the stop calls in closing, loading
 * and destruction. The window owns the component as a member and closes itself later, after the
 * key's click has finished.
 */
#include "loopbench/files/LoopAudioImportWindow.h"

#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
constexpr juce::uint32 background = 0xff2e3b34, panel = 0xff1e2823, cream = 0xffe8e0cf, sage = 0xff9fb0a2;
constexpr juce::uint32 green = 0xff8fd6a0, selected = 0x248fd6a0, outside = 0x999fb0a2, playhead = 0xffffd27a;
// An alpha out of 255, so about 35% black. Its type selects the withAlpha overload that takes a
// byte; a float there would be read as 0 to 1.
constexpr juce::uint8 shadeOutside = 89;
constexpr int margin = 18, headerHeight = 44, titleHeight = 26, hintTop = 42, hintHeight = 18;
constexpr int keyGap = 10, modeRowHeight = 34, actionRowHeight = 36;
// Below 251 pixels of room the overview is 120 high; from there on it takes all but 130. The two
// rules meet without a jump: 250 would give 120 either way, and 251 gives 121.
constexpr int shortOverview = 120, roomForShortOverview = 251, belowOverview = 130;
constexpr int previewRepaintMs = 33;
constexpr float columnReach = 0.46f, cornerRadius = 4.0f;
} // namespace

LoopAudioImportComponent::LoopAudioImportComponent (LoopBenchHost& bench, LoopImportSection picked,
                                                    const juce::String& name, LoopImportLinks linksToUse)
    : host (bench),
      section (std::move (picked)),
      fileName (name),
      links (std::move (linksToUse))
{
    setupKey (stereoKey, [this] { restartPreview(); });
    setupKey (sumMonoKey, [this] { restartPreview(); });
    setupKey (playKey, [this] { previewing ? stopPreview() : startPreview(); });
    setupKey (loadKey, [this] { loadToLoop(); });
    setupKey (cancelKey, [this] { close(); });

    // One radio group makes the two modes exclusive, so sumsToMono needs to look at one key only.
    for (auto* mode : { &stereoKey, &sumMonoKey })
    {
        mode->setClickingTogglesState (true);
        mode->setRadioGroupId (1);
    }

    // A mono file has no second side to keep, so STEREO is disabled and SUM MONO starts chosen.
    stereoKey.setEnabled (section.isStereoFile());
    (section.isStereoFile() ? stereoKey : sumMonoKey).setToggleState (true, juce::dontSendNotification);
    setSize (width, height);
}

// Covers a window that goes while a preview still plays. After stopPreview the flag is false, so
// the stop is not sent twice.
LoopAudioImportComponent::~LoopAudioImportComponent()
{
    if (previewing && links.onPreviewStop)
        links.onPreviewStop();
}

void LoopAudioImportComponent::setupKey (juce::TextButton& key, std::function<void()> action)
{
    // The look is a member declared before the keys, so it is destroyed after them; a look must
    // outlive the components that use it.
    key.setLookAndFeel (&keyLook);
    key.onClick = std::move (action);
    addAndMakeVisible (key);
}

// Also serves as the restart: while a preview plays, it hands over a new copy without a stop in
// between. The timer repaints about 30 times a second to move the playhead.
void LoopAudioImportComponent::startPreview()
{
    links.onPreviewStart (section.copySection (sumsToMono()));
    previewing = true;
    playKey.setButtonText ("STOP");
    playKey.setToggleState (true, juce::dontSendNotification);
    startTimer (previewRepaintMs);
}

void LoopAudioImportComponent::stopPreview()
{
    links.onPreviewStop();
    previewing = false;
    playKey.setButtonText ("PLAY");
    playKey.setToggleState (false, juce::dontSendNotification);
    stopTimer();
    repaint();
}

// Called when the mode or the selection changes, as the playing audio is a copy that does not
// follow them. Does nothing when no preview plays.
void LoopAudioImportComponent::restartPreview()
{
    if (previewing)
        startPreview();
}

// Copies the section, silences the preview, loads, reports the load and closes, in that order.
// onLoaded must follow loadAudio, since it tells the bench's window that the load has been made.
void LoopAudioImportComponent::loadToLoop()
{
    const auto loop = section.copySection (sumsToMono());

    if (previewing)
        stopPreview();

    host.loadAudio (loop, loop.getNumSamples(), loop.getNumChannels() > 1);
    links.onLoaded();
    close();
}

void LoopAudioImportComponent::close()
{
    if (previewing)
        stopPreview();

    // The call runs on a copy, so the function being executed survives even if it replaces onClose
    // or destroys this component. Nothing here may touch a member after it.
    if (const auto closeWindow = onClose)
        closeWindow();
}

void LoopAudioImportComponent::resized()
{
    auto area = getLocalBounds().reduced (margin);
    area.removeFromTop (headerHeight);

    overviewArea =
        area.removeFromTop (area.getHeight() < roomForShortOverview ? shortOverview : area.getHeight() - belowOverview);
    lengthArea = area.removeFromTop (std::min (30, area.getHeight()));

    auto modes = area.removeFromTop (modeRowHeight);
    const auto modeWidth = std::min ((modes.getWidth() - keyGap) / 2, 200);
    stereoKey.setBounds (modes.removeFromLeft (modeWidth));
    modes.removeFromLeft (keyGap);
    sumMonoKey.setBounds (modes.removeFromLeft (modeWidth));

    area.removeFromTop (std::min (12, std::max (0, area.getHeight() - actionRowHeight)));
    auto actions = area.removeFromTop (actionRowHeight);
    cancelKey.setBounds (actions.removeFromLeft (std::min (actions.getWidth() / 4, 150)));
    actions.removeFromLeft (keyGap);
    playKey.setBounds (actions.removeFromLeft (std::min (actions.getWidth() / 3, 150)));
    loadKey.setBounds (actions.removeFromRight (std::min (actions.getWidth(), 220)));
}

void LoopAudioImportComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (background));
    const auto inner = getLocalBounds().reduced (margin);

    g.setColour (juce::Colour (cream));
    g.setFont (boldFont (18.0f));
    g.drawText ("IMPORT AUDIO  -  " + fileName, inner.withHeight (titleHeight), juce::Justification::centredLeft, true);

    g.setColour (juce::Colour (sage));
    g.setFont (plainFont (13.0f));
    g.drawText ("Drag to choose the section - scroll to zoom. The loop length becomes the selection.",
                inner.withY (hintTop).withHeight (hintHeight), juce::Justification::centredLeft, true);

    paintOverview (g);

    g.setColour (juce::Colour (cream));
    g.setFont (boldFont (15.0f));
    g.drawText (describeLength(), lengthArea, juce::Justification::centredLeft, true);
}

void LoopAudioImportComponent::paintOverview (juce::Graphics& g) const
{
    const auto area = overviewArea.toFloat();
    const auto width = area.getWidth();
    const auto selection = section.getSelection();
    // Zooming can leave a selection edge out of view, so both places are held to the overview. A
    // selection wholly to one side collapses to no width, and the whole overview is shaded.
    const auto left = area.getX() + juce::jlimit (0.0f, width, section.placeOf (selection.getStart(), width));
    const auto right = area.getX() + juce::jlimit (0.0f, width, section.placeOf (selection.getEnd(), width));

    g.setColour (juce::Colour (panel));
    g.fillRoundedRectangle (area, cornerRadius);

    g.setColour (juce::Colours::black.withAlpha (shadeOutside));
    g.fillRect (area.withRight (left));
    g.fillRect (area.withLeft (right));
    g.setColour (juce::Colour (selected));
    g.fillRect (area.withLeft (left).withRight (right));
    g.setColour (juce::Colour (green));
    g.drawVerticalLine ((int) left, area.getY(), area.getBottom());
    // A selection that reaches the end of the view would put its line just past the area; one
    // pixel less keeps it visible.
    g.drawVerticalLine ((int) std::min (right, area.getRight() - 1.0f), area.getY(), area.getBottom());

    const auto& maxima = section.getColumnMaxima();
    const auto& minima = section.getColumnMinima();
    const auto centre = area.getCentreY(), reach = columnReach * area.getHeight();
    const auto view = section.getView();

    for (int column = 0; column < LoopImportSection::numColumns; ++column)
    {
        // The middle of the column decides its colour. With 0 to 48000 in view, column 750 stands
        // for sample 24016.
        const auto share = (column + 0.5) / LoopImportSection::numColumns;
        const auto sample = view.getStart() + share * view.getLength();
        const auto inside = sample >= selection.getStart() && sample < selection.getEnd();

        g.setColour (juce::Colour (inside ? green : outside));
        // Heights grow downwards, so the maximum is subtracted to rise above the centre. The extra
        // pixel keeps a silent column visible as a thin line.
        g.drawVerticalLine ((int) (area.getX() + (float) share * width), centre - reach * maxima[(size_t) column],
                            centre - reach * minima[(size_t) column] + 1.0f);
    }

    const auto position = previewing ? links.previewPosition() : -1;

    // The position counts from the section's start, so it is moved into file samples before the
    // view is tested. The playhead is left out when it lies beyond the zoomed view.
    if (position >= 0 && view.contains (selection.getStart() + position))
    {
        g.setColour (juce::Colour (playhead));
        g.drawVerticalLine ((int) (area.getX() + section.placeOf (selection.getStart() + position, width)), area.getY(),
                            area.getBottom());
    }
}

// Samples divided by the rate give seconds: 120000 at 48000 Hz reads "2.50 s". The note on the
// file appears only when the file exceeds the longest loop, as only then can it not be taken
// whole.
juce::String LoopAudioImportComponent::describeLength() const
{
    const auto rate = section.getSampleRate();
    auto text = "Loop length: " + juce::String (section.getSelection().getLength() / rate, 2) + " s";

    if (section.getFileLength() > section.getLongestLoop())
        text << "   (file " << juce::String (section.getFileLength() / rate, 1) << "s; max loop "
             << juce::String ((int) (section.getLongestLoop() / rate)) << "s)";

    return text;
}

void LoopAudioImportComponent::mouseDown (const juce::MouseEvent& event)
{
    if (overviewArea.contains (event.getPosition()))
    {
        section.press (event.position.x - (float) overviewArea.getX(), (float) overviewArea.getWidth());
        repaint();
    }
}

// No test of the area, so a drag may run past the overview's edges, where the section clamps it.
// After a press elsewhere the section is not dragging and ignores the call.
void LoopAudioImportComponent::mouseDrag (const juce::MouseEvent& event)
{
    section.drag (event.position.x - (float) overviewArea.getX(), (float) overviewArea.getWidth());
    repaint();
}

void LoopAudioImportComponent::mouseUp (const juce::MouseEvent&)
{
    // The preview restarts once, on release, and not for every movement. A release that ended no
    // drag leaves it playing undisturbed.
    if (section.release())
        restartPreview();

    repaint();
}

void LoopAudioImportComponent::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! overviewArea.contains (event.getPosition()))
        return;

    section.zoom (event.position.x - (float) overviewArea.getX(), (float) overviewArea.getWidth(), wheel.deltaY);
    repaint();
}

LoopAudioImportWindow::LoopAudioImportWindow (LoopBenchHost& bench, LoopImportSection picked,
                                              const juce::String& fileName, LoopImportLinks links)
    : ToolWindow ({ .title = "Import Audio to Loop", .background = juce::Colour (background), .alwaysOnTop = true }),
      content (bench, std::move (picked), fileName, std::move (links))
{
    // onClose runs inside a key's click, so the window must not be destroyed there, as that would
    // take the clicked key with it.
    content.onClose = [this] { closeSoon(); };
    setContentNonOwned (&content, true);
    centreWindowOnMainDisplay (*this);
}

LoopAudioImportWindow::~LoopAudioImportWindow()
{
    // The content is a member and is destroyed before the base class, so the window lets go of it
    // while it still exists.
    clearContentComponent();
}
} // namespace corvan
