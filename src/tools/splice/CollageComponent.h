#pragma once

#include "appearance/widgets/Choosers.h"
#include "tools/splice/SpliceControls.h"
#include "tools/splice/SpliceHelpWindow.h"
#include "tools/splice/SplicePainter.h"

namespace corvan
{
/** The splice bench: joins its commands, view, gestures, controls and painter. */
class CollageComponent : public juce::Component, private juce::Timer
{
public:
    /** Reel B is looked for first in the folder given, such as the library's, whose reels hold their tracks as files. */
    explicit CollageComponent (Engine&, const juce::File& reelsFolder = {});

    /** Warns about a file that cannot be read. */
    void reelBChosen (const juce::File&);

    void paint (juce::Graphics&) override;
    void resized() override;
    void parentHierarchyChanged() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void mouseMagnify (const juce::MouseEvent&, float scale) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    void timerCallback() override { followEngine(); }

    void connectEditKeys();
    void connectViewKeys();
    void connect (juce::Button&, std::function<void()> action);
    void chooseReelB();
    void chooseViewTrack();

    /** Repaints only what has changed by itself. */
    void followEngine();

    /** Does something on the user's behalf, to the tape as it is now, and shows the outcome. */
    void perform (const std::function<void()>& action);

    SpliceBench bench;
    SpliceView view { bench };
    SpliceGestures gestures { bench, view };
    SpliceControls controls { *this };

    SpliceBenchPalette palette;
    SpliceReadout readout;

    juce::TooltipWindow tooltips { this, 600 };
    const juce::File reelBFolder;
    FilePicker reelBPicker;
    ToolWindowSlot<SpliceHelpWindow> helpWindow;
};
} // namespace corvan
