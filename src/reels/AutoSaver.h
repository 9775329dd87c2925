#pragma once

#include "reels/ReelSession.h"

namespace corvan
{
/** Keeps a changed session's recovery copy at most a minute old, and fills the auto-save slot at the user's interval.

    The settings are taken on the message thread, and the files are written on a thread of its own while the audio
    runs on. A save that fails is tried again the next time, and the user hears of it once until one succeeds.
*/
class AutoSaver final : private juce::Timer, private juce::Thread
{
public:
    AutoSaver (Engine&, ReelSession&);

    /** Waits for a save that is under way, however long it takes. */
    ~AutoSaver() override;

    /** What the timer calls. */
    void minutePassed();

    bool isSaving() const { return isThreadRunning(); }

private:
    void timerCallback() override { minutePassed(); }
    void run() override;

    Engine& engine;
    ReelSession& session;
    int minutesSinceAutoSave = 0;

    /** The thread's while it runs, and gone once it has run. */
    std::vector<ReelSession::PendingSave> saves;
    bool hasWarned = false;
};
} // namespace corvan
