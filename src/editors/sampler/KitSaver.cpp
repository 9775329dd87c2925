/*
 * Puts off the kit write with a timer that saveSoon restarts on each call; saveNow cancels the
 * timer and writes at once, and flush writes only while the timer is running.
 */
#include "editors/sampler/KitSaver.h"

#include "instruments/sampler/SamplerKit.h"

namespace corvan
{
KitSaver::KitSaver (std::function<PadSamplerEngine*()> finder, std::function<void (const juce::Result&)> failed)
    : findSampler (std::move (finder)),
      onFailure (std::move (failed))
{
}

KitSaver::~KitSaver()
{
    stopTimer();
}

void KitSaver::saveSoon()
{
    startTimer (pauseMs);
}

void KitSaver::flush()
{
    if (isTimerRunning())
        saveNow();
}

void KitSaver::saveNow()
{
    // A juce::Timer repeats until it is stopped, so one pause would otherwise write again and
    // again.
    stopTimer();

    if (auto* sampler = findSampler())
        if (const auto written = writeSamplerKit (*sampler); written.failed() && onFailure)
            onFailure (written);
}
} // namespace corvan
