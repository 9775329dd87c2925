#pragma once

#include "loopbench/BenchFileActions.h"
#include "loopbench/face/BenchDisplays.h"
#include "loopbench/face/BenchLearn.h"
#include "loopbench/face/BenchToolRow.h"
#include "loopbench/face/KnobPanel.h"
#include "loopbench/face/LengthPanel.h"
#include "loopbench/face/LoopStrip.h"
#include "loopbench/face/RoutingPanel.h"
#include "loopbench/face/TapsPanel.h"
#include "loopbench/face/TransportPanel.h"

namespace corvan
{
/** The face of one loop bench: a fixed canvas of 1200 x 900 that its window scales, holding the panels of its
    controls, the tape strip, the status line and the meters.

    Message thread. It only owns its panels and the logic they share; its 33 ms timer keeps them in step with the
    bench, and each repaints only what has changed.
*/
class LoopBenchComponent : public juce::Component, private juce::Timer
{
public:
    static constexpr int canvasWidth = 1200, canvasHeight = 900, tickMs = 33;

    /** Without a factory the file keys are disabled. */
    LoopBenchComponent (SpoolvaneDelayAudioProcessor&, LoopBenchHost&, const BenchFileActionsFactory& = {},
                        MillisecondClock = systemMilliseconds());
    ~LoopBenchComponent() override;

    /** What the timer does. */
    void tick();

    /** Shows every value of the bench on the controls again, as after a loop was loaded. */
    void refreshFromBench();

    /** "Save & Close": tells once whether the loop was kept. Without a file side, nothing is. */
    void saveLoopForClose (std::function<void (bool saved)>);

    const BenchPalette& getPalette() const noexcept { return palette; }
    BenchParts& getParts() noexcept { return parts; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void parentHierarchyChanged() override { restyle(); }
    void lookAndFeelChanged() override { restyle(); }

private:
    void timerCallback() override { tick(); }
    void restyle();

    BenchParts parts;
    std::unique_ptr<BenchFileActions> files;

public:
    TransportPanel transport;
    KnobPanel knobs;
    RoutingPanel routing;
    LengthPanel length;
    TapsPanel taps;
    LoopStrip tape;
    StatusDisplay status;
    BenchMeters meters;
    BenchToolRow tools;
    BenchLearn learn;

private:
    juce::TooltipWindow tooltips { this, 600 };
    BenchPalette palette;

    /** The ground, plates and captions, which never move. */
    CachedLayer backdrop;
};
} // namespace corvan
