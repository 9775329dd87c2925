#include "reels/AutoSaver.h"

namespace corvan
{
namespace
{
constexpr int minuteMs = 60 * 1000;

std::optional<int> intervalMinutesOf (const Parameters& parameters)
{
    constexpr std::array minutes { 5, 10, 15, 30 };
    const auto index = parameters.autoSaveInterval.getInt() - 1;

    return juce::isPositiveAndBelow (index, minutes.size()) ? std::optional (minutes[(std::size_t) index])
                                                            : std::nullopt;
}
} // namespace

AutoSaver::AutoSaver (Engine& engineToWatch, ReelSession& sessionToSave)
    : Thread ("AutoSaver"),
      engine (engineToWatch),
      session (sessionToSave)
{
    startTimer (minuteMs);
}

AutoSaver::~AutoSaver()
{
    stopTimer();
    waitForThreadToExit (-1);
}

void AutoSaver::minutePassed()
{
    ++minutesSinceAutoSave;

    // A suspended engine is being saved already, or is in the hands of a render.
    if (engine.status.isRecording() || engine.locks.isSuspended() || isSaving())
        return;

    const auto interval = intervalMinutesOf (engine.parameters);
    const auto autoSaveIsDue = interval && minutesSinceAutoSave >= *interval;

    if (autoSaveIsDue)
        minutesSinceAutoSave = 0;

    if (! engine.hasUnsavedChanges() || session.isReadOnly())
        return;

    saves = { session.prepareSave (ReelSaveSlot::recovery) };

    if (autoSaveIsDue)
        saves.push_back (session.prepareSave (ReelSaveSlot::autoSave));

    startThread (Priority::background);
}

void AutoSaver::run()
{
    auto result = juce::Result::ok();

    // Each holds the reel that it saves, which must be free for other copies once this session has left it.
    for (const auto& save : std::exchange (saves, {}))
        if (const auto saved = save(); saved.failed() && ! ReelSession::wasOvertaken (saved))
            result = saved;

    if (result.failed() && ! hasWarned)
        engine.notices.show ("Auto-Save Failed",
                             result.getErrorMessage() + "\n\nYour latest work is not safe until you save the reel.");

    hasWarned = result.failed();
}
} // namespace corvan
