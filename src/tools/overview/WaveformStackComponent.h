#pragma once

#include "tools/Card.h"
#include "tools/ToolColours.h"
#include "tools/overview/WaveformLanes.h"

namespace corvan
{
/** As in "1:05.43"; a time before zero reads as zero. */
juce::String formatHeaderTime (double seconds);

/** All the tracks under a clock, with the play head across them. A click or a drag locates the tape.

    The lanes are a picture that is drawn again only on request, or once the tape or the size has stopped changing.
*/
class WaveformStackComponent : public juce::Component, private juce::Timer
{
public:
    explicit WaveformStackComponent (Engine&);

    void paint (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override { rebuildIn (1); }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override { dragging = false; }

private:
    juce::Rectangle<int> getLanesArea() const;
    juce::Rectangle<int> getClockArea() const;

    void rebuildIn (int ticks) noexcept { ticksToRebuild = ticks; }
    void rebuildImage();
    void locateAt (int x);
    void followPlayHead();
    void timerCallback() override;

    Engine& engine;
    WaveformLanes lanes { engine };
    WaveformLanes::Picture picture;
    ToolColours colours = ToolColours::inForce();

    TapeBuffer::Revision seenRevision = 0;
    int ticksToRebuild = 0;

    juce::String clockText;
    int playHeadX = 0;
    bool dragging = false;

    ConsoleButtonLook keyLook;
    juce::TextButton refreshButton { "Refresh",
                                     "Re-scan and redraw all track waveforms (e.g. after recording a take)." };
};
} // namespace corvan
