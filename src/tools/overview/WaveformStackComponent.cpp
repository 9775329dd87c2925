/*
 * Shows a finished picture of the lanes and paints the clock and the play head over it, so that a
 * moving head costs two thin strips and not a new drawing. The timer moves the head and counts
 * down to the next drawing, while the refresh key draws at once. Clicks and the play head both
 * convert between pixels and seconds with the picture's own span, so they agree even while the
 * picture is out of date.
 */
#include "tools/overview/WaveformStackComponent.h"

#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
constexpr int tickMs = 66, ticksAfterResize = 4, ticksAfterRecording = 18;
constexpr int headerHeight = 34;

const juce::Colour playHeadColour { 0xffff5a4d };

/** Changes whenever any track does, also under a take that leaves the track as long as it was. */
TapeBuffer::Revision revisionOf (const Reel& reel) noexcept
{
    TapeBuffer::Revision sum = 0;

    for (const auto& track : reel.tracks())
        sum += track.getBuffer().getRevision();

    return sum;
}
} // namespace

juce::String formatHeaderTime (double seconds)
{
    // Cut off rather than rounded, and split only afterwards: 59.999 s reads "0:59.99", never
    // "0:60.00".
    const auto hundredths = (int) (std::max (0.0, seconds) * 100.0);
    return juce::String::formatted ("%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

WaveformStackComponent::WaveformStackComponent (Engine& machine) : engine (machine)
{
    dressAsConsoleKey (refreshButton, keyLook);
    refreshButton.onClick = [this] { rebuildImage(); };
    addAndMakeVisible (refreshButton);

    setOpaque (true);
    setWantsKeyboardFocus (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    startTimer (tickMs);
}

juce::Rectangle<int> WaveformStackComponent::getLanesArea() const
{
    return getLocalBounds().withTrimmedTop (headerHeight);
}

juce::Rectangle<int> WaveformStackComponent::getClockArea() const
{
    return getLocalBounds().withHeight (headerHeight).withSizeKeepingCentre (150, headerHeight);
}

void WaveformStackComponent::resized()
{
    refreshButton.setBounds (getWidth() - 96, 5, 84, 24);

    // Until the size has been still for 4 ticks, about a quarter of a second, paint stretches the
    // old picture. The first time there is none to stretch, so it is drawn at once.
    if (picture.image.isValid())
        rebuildIn (ticksAfterResize);
    else
        rebuildImage();
}

void WaveformStackComponent::rebuildImage()
{
    if (const auto area = getLanesArea(); ! area.isEmpty())
    {
        // Noted before drawing, so a change to the tape during the drawing is still seen as new on
        // the next tick.
        seenRevision = revisionOf (engine.reel);
        colours = ToolColours::inForce();
        picture = lanes.draw (area.getWidth(), area.getHeight());
        followPlayHead();
        repaint();
    }
}

void WaveformStackComponent::paint (juce::Graphics& g)
{
    g.setColour (colours.plate);
    g.fillRect (0, 0, getWidth(), headerHeight);

    g.setColour (colours.textOnPlate.withAlpha (0.75f));
    g.setFont (plainFont (12.0f));
    g.drawText ("All Track Waveforms  --  Refresh to update after recording", 10, 0, getClockArea().getX() - 18,
                headerHeight, juce::Justification::centredLeft);

    g.setColour (colours.textOnPlate);
    g.setFont (boldFont (16.0f));
    g.drawText (clockText, getClockArea(), juce::Justification::centred);

    g.setOpacity (1.0f);
    g.drawImage (picture.image, getLanesArea().toFloat());

    g.setColour (playHeadColour);
    g.fillRect (getLanesArea().withX (playHeadX).withWidth (1));
}

void WaveformStackComponent::mouseDown (const juce::MouseEvent& event)
{
    // Decided by where the press began: a drag that starts in the header does not move the tape,
    // and one that starts in the lanes may leave them.
    dragging = event.y >= headerHeight && event.mods.isLeftButtonDown();
    mouseDrag (event);
}

void WaveformStackComponent::mouseDrag (const juce::MouseEvent& event)
{
    if (dragging)
        locateAt (event.x);
}

void WaveformStackComponent::locateAt (int x)
{
    const auto seconds = std::clamp ((double) x / getWidth(), 0.0, 1.0) * picture.spanSeconds;
    engine.reel.locateAllTracks (std::min (seconds, engine.reel.getLengthSeconds()));
    followPlayHead();
}

void WaveformStackComponent::followPlayHead()
{
    if (const auto text = formatHeaderTime (engine.transport.getCounterSeconds()); text != clockText)
    {
        clockText = text;
        repaint (getClockArea());
    }

    // Without a picture the span is zero, and the division below would have no meaning.
    if (! picture.image.isValid())
        return;

    const auto fraction = std::clamp (engine.reel.getPositionSeconds() / picture.spanSeconds, 0.0, 1.0);

    // The exchange stores the new column and yields the old one, so both are repainted. The limit
    // keeps the head visible at the very end, where the fraction is 1.
    if (const auto x = std::min ((int) (fraction * getWidth()), getWidth() - 1); x != playHeadX)
        for (const auto changed : { std::exchange (playHeadX, x), x })
            repaint (getLanesArea().withX (changed).withWidth (1));
}

void WaveformStackComponent::timerCallback()
{
    // Each change starts the count again, so the drawing comes about 1.2 s after the last one and
    // not repeatedly during a take.
    if (const auto revision = revisionOf (engine.reel); std::exchange (seenRevision, revision) != revision)
        rebuildIn (ticksAfterRecording);
    else if ((ticksToRebuild > 0 && --ticksToRebuild == 0) || colours != ToolColours::inForce())
        rebuildImage();

    followPlayHead();
}
} // namespace corvan
