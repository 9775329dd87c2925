#pragma once

#include "engine/loop/LoopBenches.h"
#include "engine/sync/SyncClock.h"
#include "loopbench/BenchFaceSettings.h"
#include "loopbench/LoopQuant.h"

#include <optional>

namespace corvan
{
/** What the transport keys of a bench's face show. */
struct BenchKeyLamps
{
    bool stop = false, play = false, record = false, soundOnSound = false, loopRecord = false;
    juce::String loopRecordText;

    /** ECHO FEEDBACK is held while the bench overdubs. */
    bool feedbackEnabled = true;

    bool halfSpeed = false, doubleSpeed = false;
};

/** "1:15.46" for 75.456 seconds. */
juce::String formatLoopCounter (double seconds);

/** The keys STOP, PLAY, REC, SOS and LOOP REC of one bench, with the count-in, the bench click around it, commands
    that wait for the bar line, the QUANT grid, the speed keys and LINK.

    Message thread. Every decision ends in a request to the engine, which takes it up at its next block; a count-in
    that the bench starts itself begins the take on the exact sample. The face calls `tick` every 33 ms.
*/
class LoopTransportKeys
{
public:
    LoopTransportKeys (LoopBenchHost&, LoopBenches&, const Tempo&, const SyncClock&, BenchFaceSettings&,
                       MillisecondClock);

    /** Drops a command that waits for the bar line, and switches the click off. */
    ~LoopTransportKeys();

    void pressStop();
    void pressPlay();
    void pressRecord();
    void pressSoundOnSound();
    void pressLoopRecord();
    void pressHalfSpeed();
    void pressDoubleSpeed();

    /** The CLICK key. */
    void setClickKey (bool on);
    bool isClickKeyOn() const noexcept { return clickKeyOn; }

    void setCountInKey (bool on) { settings.countIn = on; }
    void setAutoStopKey (bool on);

    /** The DAW SYNC key, which also ties the engine to the tape machine. The loop's length is the caller's. */
    void setDawSync (bool on);
    bool isDawSyncOn() const noexcept { return dawSyncOn; }

    void setLink (bool on) { host.link = on; }
    void toggleSyncTransport() { host.syncTransport = ! host.syncTransport; }
    void toggleSyncSpeed() { host.syncSpeed = ! host.syncSpeed; }

    /** With LINK and Sync Transport, every bench so linked starts together from the top of its loop. */
    void sendTransportCommand (LoopTransport);

    /** Under DAW SYNC, a start waits in the engine for the next bar line. */
    void sendTransportCommandAtBar (LoopTransport);

    void startRecordMode (LoopTransport);
    bool countInApplies() const;
    void startRecordWithCountIn (std::function<void()> atTheEnd);
    void cancelCountIn();
    void startLoopRecord();

    /** The click sounds while the bench rolls with CLICK on, and a moment longer after a count-in. */
    void updateClickForCountIn();

    void updateQuantGrid() { quant.updateGrid(); }
    juce::String getQuantText() const { return quant.getText(); }
    bool isQuantKeyEnabled() const noexcept { return ! dawSyncOn; }

    /** A result of the QUANT menu. The "Snap it to..." items call `onSnap` when `maySnapLoop` allows it. */
    void chooseQuant (int itemId);

    /** A result of the COUNT IN menu. */
    void chooseCountIn (int itemId);

    /** A recorded loop, with no recording, capture or count-in under way. */
    bool maySnapLoop() const;

    bool isCountInPending() const noexcept { return countInPending; }
    bool isWaitingForBar() const noexcept { return waitingForBarCue; }

    /** "CUEING TO BAR" or the beats of the count-in left, while either applies. */
    std::optional<juce::String> getCueText() const;

    /** The face's status line: the cue, else the counter and the loop's length, or the counter of a capture. */
    juce::String getStatusText() const;

    BenchKeyLamps getLamps() const;

    /** Drives the count-in, the click and the bar cue. */
    void tick();

    /** Whenever the loop is about to be recorded afresh, also when a linked bench or MIDI starts it. */
    std::function<void()> onLoopRewrite;

    /** The beats of a "Snap it to..." choice. */
    std::function<void (double beats)> onSnap;

    /** When LOOP REC switches DAW SYNC off. */
    std::function<void()> onDawSyncChanged;

private:
    enum class CountInKind
    {
        loopRecord,
        record,
        soundOnSound
    };

    void armCountIn();
    void finishCountIn();
    double waitBeforeCountIn (double countInLength) const;
    void rewriteLoop();

    bool isRolling() const noexcept;
    bool isLinked() const noexcept { return host.link && host.syncTransport; }

    /** This bench's half or double speed. */
    void applySpeedMode (float factor);

    /** The same for every bench linked with this one, when LINK carries the speed. */
    void setTapeSpeedMode (float factor);

    LoopBenchHost& host;
    LoopBenchState& state;
    LoopBenches& benches;
    const Tempo& tempo;
    const SyncClock& clock;
    BenchFaceSettings& settings;
    MillisecondClock now;
    LoopQuant quant;

    bool clickKeyOn = false, dawSyncOn = false;

    bool countInPending = false, countInRunning = false, countInSelfCued = false, countInBarSynced = false;
    CountInKind countInKind = CountInKind::record;
    double countInStartMs = 0.0, countInEndMs = 0.0, countInSamples = 0.0, countInSeconds = 0.0;
    std::function<void()> pendingStartAction;

    /** 0 while unset. */
    double clickHoldUntilMs = 0.0, clickTailUntilMs = 0.0;

    bool waitingForBarCue = false;
    bool wasRewriting = false;
};
} // namespace corvan
