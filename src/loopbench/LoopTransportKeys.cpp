#include "loopbench/LoopTransportKeys.h"

namespace corvan
{
namespace
{
constexpr double slowestBpm = 40.0, lowestRate = 8000.0;
constexpr double slowestSpeed = 0.01;
constexpr double wholeBarsWithin = 0.01, onTheLineSeconds = 0.000001, aheadOfTheLineSeconds = 0.001;
constexpr double clickHoldMs = 500.0, clickTailMs = 80.0;
constexpr int snapItemsFrom = 201, snapItemsTo = 209;
constexpr int overTheLoopItem = 100;
} // namespace

juce::String formatLoopCounter (double seconds)
{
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
      clickKeyOn (benchHost.click.isOn())
{
    // A face opens with DAW SYNC off, whatever the last one left.
    state.dawSync = false;
    state.autoStop = settings.autoStop;
    wasRewriting = state.isCapturing() || isRecording (state.getTransport());
}

LoopTransportKeys::~LoopTransportKeys()
{
    state.cancelCue();
    host.click.setOn (false);
}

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
        countInKind = CountInKind::loopRecord;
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
    if (! dawSyncOn || code == LoopTransport::stop || countInPending || state.isCapturing() || isLinked())
    {
        sendTransportCommand (code);
        return;
    }

    clickHoldUntilMs = 0.0;

    if (isRecording (code))
        rewriteLoop();

    state.autoStop = settings.autoStop;
    state.cue (code, false, std::max (clock.nextBarTime (0.0) * rate(), 0.0));
    waitingForBarCue = true;
}

void LoopTransportKeys::startRecordMode (LoopTransport code)
{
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
        startRecordWithCountIn ([this, code] { sendTransportCommand (code); });
    }
}

bool LoopTransportKeys::countInApplies() const
{
    return settings.countIn && (settings.countInOverLoop || ! isRolling());
}

void LoopTransportKeys::startRecordWithCountIn (std::function<void()> atTheEnd)
{
    pendingStartAction = std::move (atTheEnd);

    const auto length = beatsPerBar() * std::max (settings.countInBars, 1) * beatSeconds();
    countInBarSynced = dawSyncOn;
    const auto wait = waitBeforeCountIn (length);
    const auto startMs = now();

    countInEndMs = startMs + (wait + length) * 1000.0;
    countInStartMs = startMs + wait * 1000.0;
    countInPending = true;
    countInRunning = false;
    countInSamples = rate() * length;
    countInSeconds = length;
    countInSelfCued = ! isLinked();

    if (wait <= 0.0)
        armCountIn();
}

double LoopTransportKeys::waitBeforeCountIn (double length) const
{
    if (dawSyncOn)
        return std::max (clock.nextBarTime (length) - length, 0.0);

    if (! isRolling())
        return 0.0;

    // Over a loop of whole bars, the count-in ends on one of its bar lines.
    const auto bar = beatsPerBar() * beatSeconds();
    const auto loopRate = std::max (state.getSampleRate(), 1.0);
    const auto bars = state.loopLength / loopRate / bar;

    if (bars <= 0.0 || std::round (bars) < 1.0 || std::abs (bars - std::round (bars)) > wholeBarsWithin)
        return 0.0;

    auto intoBar = std::fmod (state.getPosition() / loopRate, bar);

    if (intoBar < 0.0)
        intoBar += bar;

    auto toBarLine = bar - intoBar;

    if (state.reverse)
        toBarLine = intoBar <= onTheLineSeconds ? bar : intoBar;

    const auto speed = std::max ((double) std::abs (state.speed.get()) * state.speedFactor, slowestSpeed);
    toBarLine /= speed;

    while (toBarLine < length - aheadOfTheLineSeconds)
        toBarLine += bar / speed;

    return std::max (toBarLine - length, 0.0);
}

void LoopTransportKeys::armCountIn()
{
    const auto bars = std::max (settings.countInBars, 1);
    host.click.startCountIn (beatsPerBar() * bars + 1);

    if (countInSelfCued)
    {
        // Under DAW SYNC, the bar line nearest the count-in's end.
        const auto wait = countInBarSynced ? clock.nextBarTime (countInSeconds - 0.5 * countInSeconds / bars) * rate()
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
    countInPending = countInRunning = false;

    if (clickKeyOn)
    {
        clickTailUntilMs = 0.0;
        host.click.endCountIn (true);
    }
    else
    {
        // The last click of the count falls on the take's first beat.
        clickTailUntilMs = timeMs + 1000.0 * beatSeconds() + clickTailMs;
        host.click.endCountIn (false);
    }

    // A cue that the engine has not taken up yet is dropped; the action starts the take instead.
    state.cancelCue();

    if (auto action = std::exchange (pendingStartAction, nullptr))
        action();

    clickHoldUntilMs = timeMs + clickHoldMs;
    updateClickForCountIn();
}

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
    updateQuantGrid();
    rewriteLoop();

    // A capture has a free length, which bars would contradict.
    if (dawSyncOn)
    {
        setDawSync (false);

        if (onDawSyncChanged)
            onDawSyncChanged();
    }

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

    if (! on)
    {
        on = clickTailUntilMs > timeMs;

        if (! on)
            clickTailUntilMs = 0.0;
    }

    host.click.setOn (on);
}

void LoopTransportKeys::updateQuantGrid()
{
    state.quantGrid = settings.quantBeats > 0.0 ? beatSeconds() * settings.quantBeats * rate() : 0.0;
}

juce::String LoopTransportKeys::getQuantText() const
{
    const auto beats = settings.quantBeats;
    juce::String choice;

    if (beats <= 0.0)
        choice = "OFF";
    else if (beats == 0.5)
        choice = "1/8";
    else if (beats == 1.0)
        choice = "1/4";
    else if (beats == 2.0)
        choice = "1/2";
    else if (const auto bars = beats / beatsPerBar(); std::abs (bars - std::round (bars)) <= onTheLineSeconds)
        choice = juce::String ((int) std::round (bars)) + (std::round (bars) == 1.0 ? " BAR" : " BARS");
    else
        choice = juce::String (bars, 2) + " BARS";

    return "QUANT: " + choice;
}

std::array<QuantChoice, 10> LoopTransportKeys::quantChoices (int beatsPerBar)
{
    const double bar = std::max (beatsPerBar, 1);
    return { { { "Off (free length)", 0.0 },
               { "1/8 note", 0.5 },
               { "1/4 note", 1.0 },
               { "1/2 note", 2.0 },
               { "1 bar", bar },
               { "2 bars", 2.0 * bar },
               { "4 bars", 4.0 * bar },
               { "8 bars", 8.0 * bar },
               { "16 bars", 16.0 * bar },
               { "32 bars", 32.0 * bar } } };
}

void LoopTransportKeys::chooseQuant (int itemId)
{
    const auto choices = quantChoices (beatsPerBar());

    if (itemId >= 1 && itemId <= (int) choices.size())
    {
        settings.quantBeats = choices[(size_t) itemId - 1].beats;
        updateQuantGrid();
    }
    else if (itemId >= snapItemsFrom && itemId <= snapItemsTo && maySnapLoop() && onSnap)
    {
        // From "1/8 note" on.
        onSnap (choices[(size_t) (itemId - snapItemsFrom + 1)].beats);
    }
}

void LoopTransportKeys::chooseCountIn (int itemId)
{
    if (itemId == 1 || itemId == 2 || itemId == 4)
        settings.countInBars = itemId;
    else if (itemId == overTheLoopItem)
        settings.countInOverLoop = ! settings.countInOverLoop;
}

bool LoopTransportKeys::maySnapLoop() const
{
    return state.hasLoop() && ! state.isCapturing() && ! isRecording (state.getTransport()) && ! countInPending
           && ! state.captureRequest;
}

std::optional<juce::String> LoopTransportKeys::getCueText() const
{
    if (countInPending && ! countInRunning)
        return juce::String ("CUEING TO BAR");

    if (countInRunning)
    {
        const auto beatsLeft = std::ceil ((countInEndMs - now()) / (1000.0 * beatSeconds()));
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
    lamps.record = (transport == LoopTransport::record && ! capturing) || countsIn (CountInKind::record);
    lamps.soundOnSound = transport == LoopTransport::soundOnSound || countsIn (CountInKind::soundOnSound);
    lamps.loopRecord = capturing || countsIn (CountInKind::loopRecord);
    lamps.loopRecordText = countsIn (CountInKind::loopRecord) ? "COUNT..." : capturing ? "CLOSE" : "LOOP REC";
    lamps.feedbackEnabled = transport != LoopTransport::soundOnSound;
    lamps.halfSpeed = state.speedFactor < 0.75f;
    lamps.doubleSpeed = state.speedFactor > 1.5f;
    return lamps;
}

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

double LoopTransportKeys::bpm() const noexcept
{
    return std::max (tempo.projectTempo.get(), slowestBpm);
}

int LoopTransportKeys::beatsPerBar() const noexcept
{
    return std::max (tempo.meterNumerator.get(), 1);
}

double LoopTransportKeys::rate() const noexcept
{
    return std::max (state.getSampleRate(), lowestRate);
}
} // namespace corvan
