/*
 * Prints a loop onto the tape in two stages. print works out the tracks and the length that fits,
 * and starts a bounce to a temporary file; when that has ended, its callback has printBounce put
 * the file on the tape at the counter. The job travels by value between the stages, while the
 * counter and the tape left are read again, because both can change meanwhile. Outcomes go to the
 * user through the notice callback.
 */
#include "loopbench/LoopPrinter.h"

#include "loopbench/LoopLengths.h"
#include "loopbench/LoopRender.h"
#include "platform/UserFolders.h"
#include "reels/render/TapePrint.h"
#include "support/Cancelling.h"

namespace corvan
{
namespace
{
constexpr double leastSecondsToPrint = 0.05;

// Takes a track counted from 0 and shows it counted from 1.
juce::String trackTitle (const Engine& engine, int track)
{
    const auto name = engine.parameters.getTrackName (track);
    return "Track " + juce::String (track + 1) + (name.isNotEmpty() ? " (" + name + ")" : juce::String());
}
} // namespace

double reelSecondsLeft (const Engine& engine)
{
    const auto& reel = engine.reel;

    // Guards the division, and makes print refuse a reel without tracks. A position past the end
    // also gives 0.
    if (reel.getSampleRate() <= 0.0 || reel.getNumTracks() < 1)
        return 0.0;

    return std::max (0.0, (reel.getLengthSamples() - reel.getPositionSamples()) / reel.getSampleRate());
}

LoopPrinter::LoopPrinter (Engine& engineToUse, const LoopBenchState& benchToPrint, LoopNoticeCallback tellUser)
    : engine (engineToUse),
      bench (benchToPrint),
      tell (std::move (tellUser))
{
}

// The order is a code that print takes apart: entry 2t is track t alone, and 2t + 1 is t with the
// next. Three tracks give five entries, since the last has no partner. A new kind of entry would
// need a change in both places.
juce::StringArray LoopPrinter::getTrackChoices() const
{
    juce::StringArray choices;
    const auto numTracks = engine.reel.getNumTracks();

    for (int track = 0; track < numTracks; ++track)
    {
        choices.add (trackTitle (engine, track) + "  [Mono]");

        if (track + 1 < numTracks)
            choices.add (trackTitle (engine, track) + " + " + trackTitle (engine, track + 1) + "  [Stereo]");
    }

    // Keeps the list from being empty. Printing this entry on a reel without tracks ends in the
    // warning about no tape left.
    if (choices.isEmpty())
        choices.add ("Track 1  [Mono]");

    return choices;
}

juce::String LoopPrinter::describePlace() const
{
    return "Prints at the counter (" + formatLoopTime (engine.transport.getCounterSeconds()) + ") with "
           + formatLoopTime (reelSecondsLeft (engine)) + " of reel left.";
}

// The name is fixed, so a new bounce takes the place of an earlier one, and both stages find the
// file through here.
juce::File LoopPrinter::getBounceFile()
{
    return temporaryFolder().getChildFile ("Corvan_LoopBenchBounce.wav");
}

void LoopPrinter::print (int trackChoice, double seconds)
{
    const auto left = reelSecondsLeft (engine);

    if (left < leastSecondsToPrint)
        return tell (LoopNotice::warning (exportLoopTitle,
                                          "The counter is at the end of the reel, so there is no tape "
                                          "left to print onto. Rewind, or bounce out to a file instead."));

    // Choice 5 is track 2 from 0, in stereo, shown as "3 & 4". A choice of -1, for no selection,
    // becomes the first track in mono.
    const Job job { .track = std::max (0, trackChoice) / 2,
                    .stereo = trackChoice % 2 == 1,
                    .requestedSeconds = seconds,
                    .printedSeconds = std::min (seconds, left) };

    const auto file = getBounceFile();
    // Removes a leftover from an earlier print, so that it cannot pass for this bounce.
    file.deleteFile();

    // Holds the printer weakly, as it may be gone by the time the bounce ends; then nothing is
    // printed or told. The job and the file are copies, because print has returned by then.
    const auto onRendered = [self = juce::WeakReference (this), job, file] (const juce::Result& rendered)
    {
        if (self != nullptr && rendered.wasOk())
            self->printBounce (job);
        else if (self != nullptr && isCancel (rendered))
            self->tell (LoopNotice::warning (cancelledTitle, rendered.getErrorMessage()));
        else if (self != nullptr)
            self->tell (
                LoopNotice::warning (exportLoopTitle, "The loop was not printed. " + rendered.getErrorMessage()));

        // Stands outside the checks, so the file goes after success, failure or cancel, and also
        // when the printer no longer exists.
        file.deleteFile();
    };

    const auto tracks = juce::String (job.track + 1) + (job.stereo ? " & " + juce::String (job.track + 2) : "");
    const auto whenCancelled = cancelled ("Printing the loop onto Track " + tracks, "the tape");

    // A bounce that cannot start is reported here, from the returned result.
    if (const auto started = startLoopRender (bench, file, job.printedSeconds, job.stereo, whenCancelled, onRendered);
        started.failed())
        tell (LoopNotice::warning (exportLoopTitle, started.getErrorMessage()));
}

void LoopPrinter::printBounce (const Job& rendered)
{
    // The tape may have moved while the loop was bounced.
    auto job = rendered;
    // Corrects the length that the message reports: 30 s planned with 12 s now left reads as 12 s.
    // The request itself carries no length.
    job.printedSeconds = std::min (job.printedSeconds, reelSecondsLeft (engine));

    // Read once, so that the print and the message name the same place.
    const auto counterSeconds = engine.transport.getCounterSeconds();
    const PrintRequest request { .file = getBounceFile(),
                                 .track = job.track,
                                 .counterSeconds = counterSeconds,
                                 .mode = job.stereo ? PrintMode::splitStereo : PrintMode::monoMixdown,
                                 .ignoreSpeed = true };

    // The callback deletes the file as soon as this method returns, so the print has to be done
    // with it by then.
    if (const auto printed = printAudioToTrack (engine, request); printed.failed())
        return tell (LoopNotice::warning (exportLoopTitle, "The loop was not printed. " + printed.getErrorMessage()));

    tell (LoopNotice::information ("Loop Printed", describePrint (job, counterSeconds)));
}

juce::String LoopPrinter::describePrint (const Job& job, double counterSeconds) const
{
    auto message = "Printed " + formatLoopTime (job.printedSeconds) + " onto Track " + juce::String (job.track + 1)
                   + (job.stereo ? " & " + juce::String (job.track + 2) : juce::String()) + " at "
                   + formatLoopTime (counterSeconds) + ".";

    // Both lengths come from the job: 60 s asked for with 42.5 s left reads "Printed 42.50s" and
    // "Trimmed from 1m 0.00s".
    if (job.printedSeconds < job.requestedSeconds)
        message << "\n\nTrimmed from " << formatLoopTime (job.requestedSeconds)
                << ". That is all the reel has left from here. Bounce out to a file for the full length.";

    return message;
}
} // namespace corvan
