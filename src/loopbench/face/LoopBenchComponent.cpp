/*
 * Builds the face of a bench, wires its panels to each other and keeps them in step with the
 * bench. The panels work on one shared BenchParts, so what one of them changes shows on the others
 * at the next tick(); a few callbacks serve what must show at once. A loop that arrives goes
 * through refreshFromBench(), and a change of look through restyle(), which hands one palette on.
 */
#include "loopbench/face/LoopBenchComponent.h"

#include "loopbench/face/BenchBackdrop.h"

namespace corvan
{
namespace
{
const juce::Rectangle<int> canvas { 0, 0, LoopBenchComponent::canvasWidth, LoopBenchComponent::canvasHeight };
} // namespace

// The files come before the panels because tools takes a pointer to them. Their callbacks reach
// length and tools, which are built later, so they must not be called while the factory is still
// running.
LoopBenchComponent::LoopBenchComponent (SpoolvaneDelayAudioProcessor& processor, LoopBenchHost& host,
                                        const BenchFileActionsFactory& makeFileActions, MillisecondClock now)
    : parts (processor, host, std::move (now)),
      files (makeFileActions
                 ? makeFileActions ({ processor, host, *this,
                                      [this] (LoopArrival arrival)
                                      {
                                          if (arrival == LoopArrival::audioSection)
                                              length.endDawSync();

                                          parts.trim.resetCaptureView();
                                          refreshFromBench();
                                      },
                                      [this] (const juce::String& caption) { tools.loopBin.setButtonText (caption); } })
                 : nullptr),
      transport (parts),
      knobs (parts),
      routing (parts),
      length (parts),
      taps (parts),
      tape (parts),
      tools (parts, files.get()),
      learn (parts, *this)
{
    for (auto* panel : std::initializer_list<juce::Component*> { &transport, &knobs, &routing, &length, &taps, &tools })
        addAndMakeVisible (panel);

    addAndMakeVisible (tape);
    addAndMakeVisible (status);
    addAndMakeVisible (meters);

    transport.onLoopRecordMenu = [this] { length.showQuantMenu(); };
    length.onTransportChanged = [this] { transport.refresh(); };
    tools.onTapeChanged = [this] { tape.redraw(); };

    // The caption callback cannot serve for the first caption, since tools did not exist when the
    // files were made.
    if (files != nullptr)
        tools.loopBin.setButtonText (files->getLoopBinCaption());

    learn.getKey().toFront (false);
    setSize (canvasWidth, canvasHeight);
    restyle();
    startTimer (tickMs);
}

LoopBenchComponent::~LoopBenchComponent()
{
    // No tick may reach the panels once they start to go.
    stopTimer();
    parts.state.cancelCue();
}

void LoopBenchComponent::tick()
{
    // The logic ticks first, so that the refreshes below show this tick's state and not the last
    // one's.
    learn.tick();
    parts.keys.tick();
    parts.tempo.tick();
    tape.tick();

    status.setText (parts.keys.getStatusText());
    meters.follow (parts.state.peakLeft, parts.state.peakRight);

    transport.refresh();
    tools.refresh();
    length.refresh();
    taps.refresh();
    routing.refresh();
}

void LoopBenchComponent::refreshFromBench()
{
    knobs.refreshFromBench();
    length.refreshFromBench();
    taps.refreshFromBench();
    tools.refreshFromBench();
    parts.trim.updateTapeViewPeaks();
    transport.refresh();
    routing.refresh();
    tape.redraw();
    repaint();
}

void LoopBenchComponent::saveLoopForClose (std::function<void (bool saved)> done)
{
    // Without files the answer is false at once, so a caller that waits for it is not left
    // hanging.
    if (files != nullptr)
        files->saveLoopForClose (std::move (done));
    else if (done)
        done (false);
}

void LoopBenchComponent::restyle()
{
    palette = BenchPalette::of (*this);
    // The cached backdrop still holds the old colours and has to be drawn again.
    backdrop.clear();
    knobs.restyle (palette);
    length.restyle (palette);
    taps.restyle (palette);
    routing.restyle (palette);
    tools.restyle (palette);
    tape.setPalette (palette);
    repaint();
}

void LoopBenchComponent::paint (juce::Graphics& g)
{
    backdrop.draw (g, canvas.toFloat(), 1.0f, [this] (juce::Graphics& layer) { paintBenchBackdrop (layer, palette); });
}

void LoopBenchComponent::resized()
{
    // Canvas coordinates, which fit together: routing ends at 542 + 190 = 732, where length
    // starts, and length ends at 884, level with taps.
    transport.placeOnFace ({ 16, 280, 1168, 88 });
    knobs.placeOnFace ({ 16, 380, 1168, 150 });
    routing.placeOnFace ({ 16, 542, 537, 190 });
    length.placeOnFace ({ 16, 732, 537, 152 });
    taps.placeOnFace ({ 565, 542, 619, 342 });
    tools.placeOnFace ({ 0, 0, canvasWidth, 150 });
    tape.setBounds (16, 152, 1168, 116);
    status.setBounds (18, 64, 220, 28);
    meters.setBounds (864, 18, 320, 80);
    learn.setBounds (canvas);
}
} // namespace corvan
