#pragma once

#include "console/tapestrip/StripGestures.h"
#include "console/tapestrip/StripPainter.h"
#include "console/tapestrip/games/StripGames.h"
#include "support/SharedTimer.h"

namespace corvan
{
class SpoolvaneDelayAudioProcessor;

/** The page of tape under the heads, with its defects, a waveform and the loop's flags. It follows the machine by
    itself, and paints only what has changed.

    A click with Ctrl and Shift starts a game in its place: the shooter on the left half, motocross on the right.
*/
class TapeStripComponent : public juce::Component
{
public:
    explicit TapeStripComponent (SpoolvaneDelayAudioProcessor&);

    /** Without a brush the pointer scrubs and locates. */
    void setDefectBrush (std::optional<DefectKind> brush) noexcept { gestures.defectBrush = brush; }
    std::optional<DefectKind> getDefectBrush() const noexcept { return gestures.defectBrush; }

    /** The anchor, in seconds of tape, keeps its place if it is in view, and otherwise comes to the middle. */
    void setVisibleSpan (double spanSeconds, double anchorSeconds);
    double getVisibleSpan() const noexcept { return page.getVisibleSpan(); }

    void paint (juce::Graphics&) override;
    void resized() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    /** A game takes every key, so that none of them works the machine. */
    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool) override { return games.isRunning(); }

private:
    void tick();

    void followHead();
    void refresh();
    void showTrackMenu();

    void startGame (StripGames::Game);
    void endGame();
    void tickGame();

    SpoolvaneDelayAudioProcessor& processor;
    Engine& engine;

    TapePage page;
    StripGestures gestures { engine, page };
    std::optional<juce::Point<float>> hover;

    StripScene scene;
    StripPainter painter;
    StripGames games;
    SharedTimer ticks { [this] { tick(); } };
};
} // namespace corvan
