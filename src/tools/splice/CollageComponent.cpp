/*
 * Joins the keys, the mouse and the keyboard of the splice bench to its commands, and keeps the
 * screen in step with the engine. Commands run through perform, which brings the bench up to date,
 * acts, refreshes what is shown and repaints everything. Between commands the timer calls
 * followEngine alone, 20 times a second, which repaints just the parts it finds changed. Painting
 * uses the readout stored there, so that has to be refreshed first.
 */
#include "tools/splice/CollageComponent.h"

#include "appearance/widgets/Alerts.h"

namespace corvan
{
namespace
{
constexpr int refreshMs = 50;
constexpr double keyZoom = 1.5;

void repaintHead (juce::Component& bench, juce::Rectangle<int> strip, std::optional<float> from,
                  std::optional<float> to)
{
    constexpr int reach = 3;

    // Both the old and the new place are repainted, 6 pixels wide each: a move from 100 to 110
    // marks 97 to 103 and 107 to 113. A head that is not shown has no place and is skipped.
    for (const auto x : { from, to })
        if (from != to && x.has_value())
            bench.repaint (strip.withX (juce::roundToInt (*x) - reach).withWidth (2 * reach));
}
} // namespace

CollageComponent::CollageComponent (Engine& engine, const juce::File& reelsFolder)
    : bench (engine),
      reelBFolder (reelsFolder)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);
    connectEditKeys();
    connectViewKeys();
    startTimer (refreshMs);
}

void CollageComponent::connectEditKeys()
{
    connect (controls.stop, [this] { bench.stopPressed(); });
    connect (controls.play, [this] { bench.playPressed(); });
    connect (controls.reverse, [this] { bench.reverse(); });
    connect (controls.cut, [this] { bench.cut(); });
    connect (controls.spliceIn, [this] { bench.spliceIn(); });
    connect (controls.undo, [this] { reportFailure ("Undo Failed", bench.undo()); });
    connect (controls.deselect, [this] { bench.deselect(); });
    connect (controls.scramble, [this] { bench.scramble (controls.getScrambleOptions()); });
    connect (controls.loadReelB, [this] { chooseReelB(); });
    connect (controls.grabClip, [this] { bench.grabClip(); });

    // Only sets a flag, so it does without perform. Like the tool keys below, it leaves
    // undoRetiredNotice as it is.
    controls.clean.onClick = [this] { bench.cleanSeams = controls.clean.getToggleState(); };
    controls.hand.onClick = [this] { perform ([this] { bench.setTool (SpliceTool::hand); }); };
    controls.scissors.onClick = [this] { perform ([this] { bench.setTool (SpliceTool::scissors); }); };
    controls.select.onClick = [this] { perform ([this] { bench.setTool (SpliceTool::select); }); };
}

void CollageComponent::connectViewKeys()
{
    // The two factors are each other's inverse, so one step out and one step in multiply to 1.
    connect (controls.zoomOut, [this] { view.viewport.zoomAboutMiddle (1.0 / keyZoom); });
    connect (controls.zoomIn, [this] { view.viewport.zoomAboutMiddle (keyZoom); });
    connect (controls.viewKey, [this] { chooseViewTrack(); });
    connect (controls.help, [this] { helpWindow.raise(); });

    controls.signal.onClick = [this] { perform ([this] { view.showWaveforms = controls.signal.getToggleState(); }); };
}

void CollageComponent::connect (juce::Button& pushButton, std::function<void()> action)
{
    pushButton.onClick = [this, action]
    {
        // Cleared before the action and not after it, so that a notice set by the action itself
        // would remain.
        bench.undoRetiredNotice = false;
        perform (action);
    };
}

void CollageComponent::chooseReelB()
{
    reelBPicker.chooseToOpen ("Load a reel to splice from", reelBFolder, "*.wav;*.aif;*.aiff;*.mp3;*.flac;*.ogg",
                              [this] (const juce::File& file) { reelBChosen (file); });
}

void CollageComponent::reelBChosen (const juce::File& file)
{
    // Comes before loading and does not depend on its outcome, so the view drops what it held of
    // the former reel even when the new file fails.
    view.forgetReelB();
    perform ([&] { reportFailure ("Reel B Not Loaded", bench.loadReelB (file)); });
}

void CollageComponent::chooseViewTrack()
{
    // The outer function may be called after this method has returned, so it captures only `this`.
    // The inner one can use references, because perform runs it before returning.
    const auto showTrack = [this] (std::optional<int> track) { perform ([&] { view.viewTrack = track; }); };
    controls.showViewMenu (bench.getReel().getNumTracks(), view.viewTrack, showTrack);
}

void CollageComponent::perform (const std::function<void()>& action)
{
    bench.followEngine();
    action();
    followEngine();
    // followEngine repaints just the differences it looks for, while an action may change anything
    // on the bench, hence the full repaint.
    repaint();
}

void CollageComponent::followEngine()
{
    // Copied before the bench follows the engine, which may change the region, so that the two can
    // be compared.
    const auto region = bench.getRegion();
    bench.followEngine();

    // The update stands first because the test stops at the first true part: the other way round,
    // a changed region would leave the view without its update.
    if (view.update() || bench.getRegion() != region)
        repaint();

    if (const auto inForce = SpliceBenchPalette::inForce(); inForce != palette)
    {
        palette = inForce;
        controls.applyControlColours (palette);
        repaint();
    }

    controls.follow (bench, view);

    // The former readout is kept for comparison, and because a head's old place must be repainted
    // to wipe it away.
    const auto before = std::exchange (readout, SpliceReadout::of (bench, view));
    repaintHead (*this, view.layout.mainStrip, before.tapeHeadX, readout.tapeHeadX);
    repaintHead (*this, view.layout.reelBStrip, before.reelBHeadX, readout.reelBHeadX);

    if (readout.status != before.status)
        repaint (view.layout.status);

    if (readout.time != before.time)
        repaint (view.layout.timeBox);
}

void CollageComponent::paint (juce::Graphics& g)
{
    const SpliceScene scene { bench, view, palette, readout, gestures.getCarried() };
    // Panels go first, as the strips are painted over them.
    paintSplicePanels (g, scene);
    paintSpliceStrips (g, scene);
}

void CollageComponent::resized()
{
    // The layout must be in place first: the controls take their bounds from it, and followEngine
    // the areas it repaints.
    view.layout = SpliceLayout::forSize (getWidth(), getHeight());
    controls.layOut (view.layout);
    followEngine();
}

void CollageComponent::parentHierarchyChanged()
{
    // This is also called when the component is taken out of a window, where it cannot take the
    // focus that the space key needs.
    if (isShowing())
        grabKeyboardFocus();
}

void CollageComponent::mouseDown (const juce::MouseEvent& event)
{
    perform ([&] { gestures.press (event.getPosition()); });
}

void CollageComponent::mouseDrag (const juce::MouseEvent& event)
{
    perform ([&] { gestures.drag (event.getPosition()); });
}

void CollageComponent::mouseUp (const juce::MouseEvent& event)
{
    perform ([&] { gestures.release (event.getPosition()); });
}

void CollageComponent::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    perform ([&] { gestures.turnWheel (event.getPosition(), wheel.deltaX, wheel.deltaY); });
}

void CollageComponent::mouseMagnify (const juce::MouseEvent& event, float scale)
{
    perform ([&] { gestures.zoomAt (event.getPosition(), scale); });
}

bool CollageComponent::keyPressed (const juce::KeyPress& key)
{
    // The comparison includes the modifiers, so Shift with space is passed on like other keys.
    if (key != juce::KeyPress::spaceKey)
        return false;

    perform ([this] { bench.togglePlay(); });
    return true;
}
} // namespace corvan
