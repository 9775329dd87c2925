/*
 * Joins the page in view, the pointer gestures and the state of the machine into one scene, and
 * draws either that scene or a running game. The work centres on refresh, reached from timer ticks
 * and pointer events: it lets the page follow the head, builds a new scene and invalidates what
 * differs from the last one. Painting then reads only the stored scene. A game shares the same
 * timer, pointer and keys until endGame hands them back.
 */
#include "console/tapestrip/TapeStripComponent.h"

#include "appearance/widgets/Windows.h"
#include "engine/TrackNames.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
namespace
{
constexpr int idleTickMs = 41, gameTickMs = 33;
} // namespace

TapeStripComponent::TapeStripComponent (SpoolvaneDelayAudioProcessor& owner)
    : processor (owner),
      engine (owner.engine),
      painter (engine.reel)
{
    setComponentID (engine.parameters.scrub.getId());
    ticks.start (idleTickMs);
}

void TapeStripComponent::setVisibleSpan (double spanSeconds, double anchorSeconds)
{
    page.setVisibleSpan (spanSeconds, TapePage::pageTimeOf (anchorSeconds));
    refresh();
}

void TapeStripComponent::paint (juce::Graphics& g)
{
    if (games.isRunning())
        games.render (g, getLocalBounds());
    else
        painter.paint (g, scene, getLocalBounds());
}

void TapeStripComponent::resized()
{
    gestures.strip = getLocalBounds().toFloat();
    refresh();
}

void TapeStripComponent::mouseDown (const juce::MouseEvent& event)
{
    // Tested before the running game gets the press, so the same click can also switch from one
    // game to the other.
    if (event.mods.isLeftButtonDown() && event.mods.isCtrlDown() && event.mods.isShiftDown())
        return startGame (event.x < getWidth() / 2 ? StripGames::Game::shooter : StripGames::Game::motocross);

    if (games.isRunning())
        return games.holdPointer (event.position, getLocalBounds());

    const auto nowMs = (juce::uint32) event.eventTime.toMilliseconds();

    if (gestures.press (event.position, event.mods.isRightButtonDown(), nowMs)
        == StripGestures::Press::asksForTrackMenu)
        showTrackMenu();

    refresh();
}

void TapeStripComponent::mouseDrag (const juce::MouseEvent& event)
{
    if (games.isRunning())
        return games.movePointer (event.position, getLocalBounds());

    gestures.drag (event.position);
    hover = event.position;
}

void TapeStripComponent::mouseUp (const juce::MouseEvent& event)
{
    games.releasePointer();
    gestures.release (event.position, event.mouseWasDraggedSinceMouseDown());
    refresh();
}

void TapeStripComponent::mouseMove (const juce::MouseEvent& event)
{
    hover = event.position;
    refresh();
}

void TapeStripComponent::mouseExit (const juce::MouseEvent&)
{
    hover.reset();
    refresh();
}

void TapeStripComponent::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (games.isRunning())
        return;

    // The larger axis of the turn decides between panning and zooming; a tie zooms.
    if (std::abs (wheel.deltaX) > std::abs (wheel.deltaY))
        page.pan (wheel.deltaX, juce::Time::getMillisecondCounterHiRes());
    else
        page.zoomAbout ((double) event.position.x / getWidth(), wheel.deltaY);

    refresh();
}

bool TapeStripComponent::keyPressed (const juce::KeyPress& key)
{
    if (! games.isRunning())
        return false;

    if (key == juce::KeyPress::escapeKey)
        endGame();

    return true;
}

void TapeStripComponent::tick()
{
    if (games.isRunning())
        return tickGame();

    if (engine.locks.isSuspended() || ! isOnScreen (*this))
        return;

    if (! engine.parameters.lightGui.isOn())
        gestures.sendScrubVelocity();

    refresh();
}

void TapeStripComponent::followHead()
{
    const auto& status = engine.status;

    // The page follows only while the transport moves the tape, and not during a flag drag, when
    // it would slide away under the pointer.
    if (! status.is (TransportState::stop) && ! status.is (TransportState::heldByHand) && ! gestures.isDraggingFlag())
        page.follow (TapePage::pageTimeOf (engine.reel.getPositionSeconds()), juce::Time::getMillisecondCounterHiRes());
}

void TapeStripComponent::refresh()
{
    followHead();

    const auto before = std::exchange (
        scene, StripScene::of (engine, page, gestures.getFlags(), processor.view.waveformTrackIndex, gestures.strip));

    // StripScene::of leaves the cursor empty, so it has to be filled in before the marks are
    // compared below.
    if (const auto brush = gestures.defectBrush; brush.has_value() && hover.has_value())
        scene.brushCursor = brushCursorArea (*brush, gestures.laneAt (hover->y), hover->x, gestures.strip);

    if (scene.backdrop != before.backdrop)
        return repaint();

    // Both places need repainting: the old one to wipe the mark away, the new one to show it.
    for (auto mark : { &StripScene::recordHead, &StripScene::playHead, &StripScene::brushCursor })
        if (scene.*mark != before.*mark)
            for (const auto area : { before.*mark, scene.*mark })
                repaint (area.getSmallestIntegerContainer());
}

void TapeStripComponent::showTrackMenu()
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("Waveform Display");

    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
        menu.addItem (track + 1, describeTrack (engine.parameters, track), true,
                      track == processor.view.waveformTrackIndex);

    // The menu is asynchronous, so the strip may be deleted, or the reel may have changed its
    // tracks, before the answer comes. Hence the SafePointer and the second look at the track
    // number.
    const auto onChosen = [strip = SafePointer (this)] (int item)
    {
        if (strip != nullptr && strip->engine.reel.hasTrack (item - 1))
            strip->processor.view.waveformTrackIndex = item - 1;
    };

    menu.showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (*this), onChosen);
}

void TapeStripComponent::startGame (StripGames::Game game)
{
    // tickGame ends the game as soon as this parameter is off, so it must be on before the first
    // tick.
    engine.parameters.showWave.setOn (true);
    games.start (game);

    setOpaque (true);
    setWantsKeyboardFocus (true);

    if (isShowing())
        grabKeyboardFocus();

    ticks.start (gameTickMs);
    repaint();
}

void TapeStripComponent::endGame()
{
    games.end();

    setOpaque (false);
    setWantsKeyboardFocus (false);
    ticks.start (idleTickMs);
    refresh();
    // While a game runs, the scene can stay equal to the one before it, and refresh then
    // invalidates nothing. This call makes sure the game's last picture goes.
    repaint();
}

void TapeStripComponent::tickGame()
{
    // The state of the key is polled as well as handled in keyPressed, so Escape works even when
    // the strip has no keyboard focus.
    if (juce::KeyPress::isKeyCurrentlyDown (juce::KeyPress::escapeKey) || ! engine.parameters.showWave.isOn())
        return endGame();

    games.tick (GameKeys::heldNow());
    repaint();
}
} // namespace corvan
