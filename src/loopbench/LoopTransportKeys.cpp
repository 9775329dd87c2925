/*
 * Turns the key presses of a bench's face into commands, cues and capture requests for the engine,
 * and runs the count-in as a state machine driven by tick. A record key either sends its command,
 * at once or cued to a bar line, or parks it in pendingStartAction. tick arms the count-in once
 * its wait is over and finishes it at its end time, which runs the parked action. countInPending
 * covers the wait and the count, countInRunning the count alone. Outside a count-in, the click
 * follows from the CLICK key, the transport and two deadlines in milliseconds.
 */
#include "loopbench/LoopTransportKeys.h"

#include "loopbench/BenchBeats.h"

namespace corvan
{
namespace
{
constexpr double slowestSpeed = 0.01;
constexpr double wholeBarsWithin = 0.01, onTheLineSeconds = 0.000001, aheadOfTheLineSeconds = 0.001;
constexpr double clickHoldMs = 500.0, clickTailMs = 80.0;
constexpr int overTheLoopItem = 100;
} // namespace

juce::String formatLoopCounter (double seconds)
{
    // Rounded once, before the split, so that a carry reaches the minutes: 59.996 seconds become
    // 6000 hundredths and show as 1:00.00, not 0:60.00. A negative time shows as zero.
    const auto hundredths = (juce::int64) std::round (std::max (seconds, 0.0) * 100.0);
    return juce::String::formatted ("%d:%02d.%02d", (int) (hundredths / 6000), (int) (hundredths % 6000 / 100),
                                    (int) (hundredths % 100));
}

LoopTransportKeys::LoopTransportKeys (LoopBenchHost& benchHost, LoopBenches& allBenches, const Tempo& projectTempo,
                                      const SyncClock& barClock, BenchFaceSettings& faceSettings,
                                      MillisecondClock milliseconds)
    : host (benchHost),
      state (benchHost.state),
      benches (allBenches),
      tempo (projectTempo),
      clock (barClock),
      settings (faceSettings),
      now (std::move (milliseconds)),
      quant (benchHost.state, projectTempo, faceSettings),
      clickKeyOn (benchHost.click.isOn())
{
    // A face opens with DAW SYNC off, whatever the last one left.
    state.dawSync = false;
    state.autoStop = settings.autoStop;
    // Begins with the present state, so that a face opened during a take does not report it as a
    // new one at the first tick.
    wasRewriting = state.isCapturing() || isRecording (state.getTransport());
}

LoopTransportKeys::~LoopTransportKeys()
{
    state.cancelCue();
    host.click.setOn (false);
}

// During a capture, STOP closes the loop and lets it play; during a count-in it only calls the
// count off. In both cases the transport stops with a further press.
void LoopTransportKeys::pressStop()
{
    if (state.isCapturing())
        state.command (LoopTransport::play);
    else if (countInPending)
        cancelCountIn();
    else
        sendTransportCommand (LoopTransport::stop);
}

void LoopTransportKeys::pressPlay()
{
    const auto playing = state.getTransport() == LoopTransport::play;
    sendTransportCommandAtBar (playing ? LoopTransport::stop : LoopTransport::play);
}

void LoopTransportKeys::pressRecord()
{
    // The transport can read record during a capture too, so the capture is tested apart: REC then
    // asks for record mode instead of falling back to play. A pending count-in also goes to
    // startRecordMode, which cancels it.
    if (countInPending || state.getTransport() != LoopTransport::record || state.isCapturing())
        startRecordMode (LoopTransport::record);
    else
        sendTransportCommand (LoopTransport::play);
}

void LoopTransportKeys::pressSoundOnSound()
{
    if (countInPending || state.getTransport() != LoopTransport::soundOnSound)
        startRecordMode (LoopTransport::soundOnSound);
    else
        sendTransportCommand (LoopTransport::play);
}

void LoopTransportKeys::pressLoopRecord()
{
    if (state.isCapturing())
    {
        state.command (LoopTransport::play);
    }
    else if (countInPending)
    {
        cancelCountIn();
    }
    else if (countInApplies())
    {
        // Set before the count-in starts, because armCountIn may run within that call and picks
        // its cue by the kind.
        countInKind = CountInKind::loopRecord;
        // The engine's own cue can begin the capture before startLoopRecord runs, so the grid is
        // handed over now.
        updateQuantGrid();
        startRecordWithCountIn ([this] { startLoopRecord(); });
    }
    else
    {
        startLoopRecord();
    }
}

void LoopTransportKeys::pressHalfSpeed()
{
    // The limits lie between the speeds 0.5, 1 and 2. A press at half speed returns to 1, and a
    // press at double speed goes straight to 0.5.
    const auto factor = state.speedFactor < 0.75f ? 1.0f : 0.5f;
    applySpeedMode (factor);
    setTapeSpeedMode (factor);
}

void LoopTransportKeys::pressDoubleSpeed()
{
    const auto factor = state.speedFactor > 1.5f ? 1.0f : 2.0f;
    applySpeedMode (factor);
    setTapeSpeedMode (factor);
}

void LoopTransportKeys::applySpeedMode (float factor)
{
    state.speedFactor = factor;
}

void LoopTransportKeys::setTapeSpeedMode (float factor)
{
    if (host.link && host.syncSpeed)
        benches.broadcastBenchSpeed (factor);
}

void LoopTransportKeys::setClickKey (bool on)
{
    clickKeyOn = on;
    updateClickForCountIn();
}

void LoopTransportKeys::setAutoStopKey (bool on)
{
    settings.autoStop = on;
    state.autoStop = on;
}

void LoopTransportKeys::setDawSync (bool on)
{
    dawSyncOn = on;
    state.dawSync = on;
}

void LoopTransportKeys::sendTransportCommand (LoopTransport code)
{
    // A new command replaces the one that waits for the bar line, which could otherwise still take
    // effect there.
    if (waitingForBarCue)
    {
        state.cancelCue();
        waitingForBarCue = false;
    }

    clickHoldUntilMs = 0.0;

    if (isRecording (code))
        rewriteLoop();

    state.autoStop = settings.autoStop;

    // A capture closes and goes on in that way; the command reaches only this bench.
    if (! state.isCapturing() && isLinked())
        benches.broadcastBenchTransport (code);
    else
        state.command (code);
}

void LoopTransportKeys::sendTransportCommandAtBar (LoopTransport code)
{
    // Only a start on a bench that acts alone is cued. A stop, a linked bench, a capture and a
    // pending count-in take the direct way.
    if (! dawSyncOn || code == LoopTransport::stop || countInPending || state.isCapturing() || isLinked())
    {
        sendTransportCommand (code);
        return;
    }

    clickHoldUntilMs = 0.0;

    if (isRecording (code))
        rewriteLoop();

    state.autoStop = settings.autoStop;
    state.cue (code, false, std::max (clock.nextBarTime (0.0) * benchFrameRate (state), 0.0));
    waitingForBarCue = true;
}

void LoopTransportKeys::startRecordMode (LoopTransport code)
{
    // REC and SOS both cancel a running count-in, whichever key began it.
    if (countInPending)
    {
        cancelCountIn();
    }
    else if (! countInApplies())
    {
        sendTransportCommandAtBar (code);
    }
    else
    {
        countInKind = code == LoopTransport::soundOnSound ? CountInKind::soundOnSound : CountInKind::record;
        // The action sends its command directly. The count-in has been timed already, and
        // sendTransportCommandAtBar could add a second wait for a bar line.
        startRecordWithCountIn ([this, code] { sendTransportCommand (code); });
    }
}

// From a standstill the COUNT IN key is enough; a bench that rolls also needs the over-the-loop
// setting.
bool LoopTransportKeys::countInApplies() const
{
    return settings.countIn && (settings.countInOverLoop || ! isRolling());
}

void LoopTransportKeys::startRecordWithCountIn (std::function<void()> atTheEnd)
{
    pendingStartAction = std::move (atTheEnd);

    // The length in seconds: one bar of four beats at 120 BPM is 4 * 1 * 0.5 = 2. With a wait of
    // 0.5 seconds, the count starts 500 ms from now and ends at 2500 ms.
    const auto length = benchBeatsPerBar (tempo) * std::max (settings.countInBars, 1) * benchBeatSeconds (tempo);
    // Kept for this count-in, so that armCountIn goes by the state at the key press even if DAW
    // SYNC is switched during the wait.
    countInBarSynced = dawSyncOn;
    const auto wait = waitBeforeCountIn (length);
    const auto startMs = now();

    countInEndMs = startMs + (wait + length) * 1000.0;
    countInStartMs = startMs + wait * 1000.0;
    countInPending = true;
    countInRunning = false;
    countInSamples = benchFrameRate (state) * length;
    countInSeconds = length;
    // A linked bench sets no cue of its own; its take starts with the action in finishCountIn,
    // whose transport command can reach the other benches.
    countInSelfCued = ! isLinked();

    // With nothing to wait for, the count starts here and not up to a tick later.
    if (wait <= 0.0)
        armCountIn();
}

// Returns the seconds to hold back the count-in so that its end, not its start, meets a bar line.
// Zero means that it starts at once.
double LoopTransportKeys::waitBeforeCountIn (double length) const
{
    if (dawSyncOn)
        return std::max (clock.nextBarTime (length) - length, 0.0);

    if (! isRolling())
        return 0.0;

    // Over a loop of whole bars, the count-in ends on one of its bar lines.
    const auto bar = benchBeatsPerBar (tempo) * benchBeatSeconds (tempo);
    const auto loopRate = std::max (state.getSampleRate(), 1.0);
    const auto bars = state.loopLength / loopRate / bar;

    // With bars of 2 seconds, a loop of 8.004 seconds is 4.002 bars long and counts as 4. One of
    // 8.1 seconds is 4.05 bars long, has no bar grid to aim at and gets no wait.
    if (bars <= 0.0 || std::round (bars) < 1.0 || std::abs (bars - std::round (bars)) > wholeBarsWithin)
        return 0.0;

    auto intoBar = std::fmod (state.getPosition() / loopRate, bar);

    // fmod keeps the sign of the position, so a negative one is moved up into the bar.
    if (intoBar < 0.0)
        intoBar += bar;

    auto toBarLine = bar - intoBar;

    // Backwards, the next line is the one behind the play head, intoBar away. From the line itself
    // it is a whole bar away.
    if (state.reverse)
        toBarLine = intoBar <= onTheLineSeconds ? bar : intoBar;

    // Turns loop time into real time: one second of loop takes two at half speed. The lowest speed
    // keeps a tape at rest from dividing by zero.
    const auto speed = std::max ((double) std::abs (state.speed.get()) * state.speedFactor, slowestSpeed);
    toBarLine /= speed;

    while (toBarLine < length - aheadOfTheLineSeconds)
        toBarLine += bar / speed;

    return std::max (toBarLine - length, 0.0);
}

void LoopTransportKeys::armCountIn()
{
    const auto bars = std::max (settings.countInBars, 1);
    // Two bars of four beats ask for 9 clicks: eight are counted, and the ninth marks the start of
    // the take.
    host.click.startCountIn (benchBeatsPerBar (tempo) * bars + 1);

    // The tick that arms the count may come late, when the line is 3.98 seconds away for a
    // count-in of 4. The search therefore starts half a bar early, at 3 seconds for two bars of 2
    // seconds, and still finds that line.
    if (countInSelfCued)
    {
        // Under DAW SYNC, the bar line nearest the count-in's end.
        const auto wait =
            countInBarSynced ? clock.nextBarTime (countInSeconds - 0.5 * countInSeconds / bars) * benchFrameRate (state)
                             : countInSamples;
        const auto code =
            countInKind == CountInKind::soundOnSound ? LoopTransport::soundOnSound : LoopTransport::record;
        state.cue (code, countInKind == CountInKind::loopRecord, std::max (wait, 0.0));
    }

    countInRunning = true;
}

void LoopTransportKeys::finishCountIn()
{
    const auto timeMs = now();
    // Cleared first, because updateClickForCountIn leaves the click alone while a count-in is
    // pending.
    countInPending = countInRunning = false;

    if (clickKeyOn)
    {
        clickTailUntilMs = 0.0;
        host.click.endCountIn (true);
    }
    else
    {
        // The last click of the count falls on the take's first beat.
        clickTailUntilMs = timeMs + 1000.0 * benchBeatSeconds (tempo) + clickTailMs;
        host.click.endCountIn (false);
    }

    // A cue that the engine has not taken up yet is dropped; the action starts the take instead.
    state.cancelCue();

    // The member is emptied before the call, so the action runs once and whatever it may park
    // there itself is kept.
    if (auto action = std::exchange (pendingStartAction, nullptr))
        action();

    // Set after the action, since sendTransportCommand resets the hold to 0.
    clickHoldUntilMs = timeMs + clickHoldMs;
    updateClickForCountIn();
}

// Drops the parked action without running it. With both deadlines at 0, the click goes on only if
// CLICK is on and the bench was rolling before the count.
void LoopTransportKeys::cancelCountIn()
{
    countInPending = countInRunning = false;
    pendingStartAction = nullptr;
    clickHoldUntilMs = 0.0;
    state.cancelCue();
    clickTailUntilMs = 0.0;
    host.click.endCountIn (true);
    updateClickForCountIn();
}

void LoopTransportKeys::startLoopRecord()
{
    quant.updateGrid();
    rewriteLoop();

    // A capture has a free length, which bars would contradict.
    if (dawSyncOn)
    {
        setDawSync (false);

        if (onDawSyncChanged)
            onDawSyncChanged();
    }

    // The cue of the count-in may have begun the capture already; the request is raised only when
    // none is running.
    if (! state.isCapturing())
        state.captureRequest = true;
}

void LoopTransportKeys::updateClickForCountIn()
{
    // The count-in owns the click.
    if (countInPending)
        return;

    const auto timeMs = now();
    auto rolling = isRolling();

    if (clickHoldUntilMs > 0.0)
    {
        // Until the engine has started the take, a click that is meant to go on does not drop out.
        if (rolling || timeMs >= clickHoldUntilMs)
            clickHoldUntilMs = 0.0;
        else
            rolling = true;
    }

    auto on = clickKeyOn && rolling;

    // The tail counts even with CLICK off, so that the last click of a count-in can sound. At 120
    // BPM it lasts 500 + 80 = 580 ms from the end of the count.
    if (! on)
    {
        on = clickTailUntilMs > timeMs;

        if (! on)
            clickTailUntilMs = 0.0;
    }

    host.click.setOn (on);
}

void LoopTransportKeys::chooseQuant (int itemId)
{
    // The choice is made first, so a plain grid, which gives no beats back, is accepted even while
    // the loop may not be snapped.
    if (const auto snapTo = quant.choose (itemId); snapTo && maySnapLoop() && onSnap)
        onSnap (*snapTo);
}

void LoopTransportKeys::chooseCountIn (int itemId)
{
    // These ids are the numbers of bars themselves. An id without a branch, such as the 0 of a
    // dismissed menu, changes nothing.
    if (itemId == 1 || itemId == 2 || itemId == 4)
        settings.countInBars = itemId;
    else if (itemId == overTheLoopItem)
        settings.countInOverLoop = ! settings.countInOverLoop;
}

bool LoopTransportKeys::maySnapLoop() const
{
    // A capture that has been asked for but not yet begun also bars the snap.
    return state.hasLoop() && ! state.isCapturing() && ! isRecording (state.getTransport()) && ! countInPending
           && ! state.captureRequest;
}

std::optional<juce::String> LoopTransportKeys::getCueText() const
{
    if (countInPending && ! countInRunning)
        return juce::String ("CUEING TO BAR");

    if (countInRunning)
    {
        // Rounded up, so that the beat under way is still counted: 1.2 seconds at 120 BPM are 2.4
        // beats and show as 3. The floor of 1 covers the moment between the end time and the next
        // tick.
        const auto beatsLeft = std::ceil ((countInEndMs - now()) / (1000.0 * benchBeatSeconds (tempo)));
        return "COUNT IN  " + juce::String (std::max (1, (int) beatsLeft));
    }

    if (waitingForBarCue)
        return juce::String ("CUEING TO BAR");

    return std::nullopt;
}

juce::String LoopTransportKeys::getStatusText() const
{
    if (auto cue = getCueText())
        return *cue;

    const auto counter = formatLoopCounter (state.getPosition() / state.getSampleRate());

    if (state.isCapturing())
        return counter + "  REC...";

    return counter + " / " + formatLoopCounter (state.loopLength / state.getSampleRate());
}

BenchKeyLamps LoopTransportKeys::getLamps() const
{
    const auto transport = state.getTransport();
    const auto capturing = state.isCapturing();
    const auto countsIn = [this] (CountInKind kind) { return countInPending && countInKind == kind; };

    BenchKeyLamps lamps;
    lamps.stop = transport == LoopTransport::stop;
    lamps.play = transport == LoopTransport::play;
    // A capture lights LOOP REC alone, even when the transport reads record. A count-in lights the
    // key that began it.
    lamps.record = (transport == LoopTransport::record && ! capturing) || countsIn (CountInKind::record);
    lamps.soundOnSound = transport == LoopTransport::soundOnSound || countsIn (CountInKind::soundOnSound);
    lamps.loopRecord = capturing || countsIn (CountInKind::loopRecord);
    lamps.loopRecordText = countsIn (CountInKind::loopRecord) ? "COUNT..." : capturing ? "CLOSE" : "LOOP REC";
    lamps.feedbackEnabled = transport != LoopTransport::soundOnSound;
    lamps.halfSpeed = state.speedFactor < 0.75f;
    lamps.doubleSpeed = state.speedFactor > 1.5f;
    return lamps;
}

// Arming comes before finishing, so a tick so late that both times have passed still goes through
// both steps in order. The click is worked out after them, from the state that they leave.
void LoopTransportKeys::tick()
{
    if (countInPending && ! countInRunning && now() >= countInStartMs)
        armCountIn();

    if (countInPending && now() >= countInEndMs)
        finishCountIn();

    updateClickForCountIn();

    if (waitingForBarCue && ! state.isCueing())
        waitingForBarCue = false;

    // A linked bench, a cue or MIDI may have started the take without this face's keys.
    const auto rewriting = state.isCapturing() || isRecording (state.getTransport());

    // Goes off on the change into recording, not at each tick during it.
    if (rewriting && ! wasRewriting && onLoopRewrite)
        onLoopRewrite();

    wasRewriting = rewriting;
}

void LoopTransportKeys::rewriteLoop()
{
    // Nothing can have been kept of a loop that is being recorded already.
    if (! wasRewriting && onLoopRewrite)
        onLoopRewrite();

    wasRewriting = true;
}

bool LoopTransportKeys::isRolling() const noexcept
{
    return state.isCapturing() || state.getTransport() != LoopTransport::stop;
}

} // namespace corvan
