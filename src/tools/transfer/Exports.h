#pragma once

#include "processor/SpoolvaneDelayAudioProcessor.h"
#include "reels/ReelFolder.h"
#include "reels/render/BounceToTape.h"

/** The jobs of the export panel. Each runs on without it, and tells the user how it went. Message thread. */
namespace corvan
{
/** In the "Bounces" folder of the reel, or of the library while the reel has no name. */
juce::File proposedMixdownFile (const SpoolvaneDelayAudioProcessor&);
juce::File proposedStemsFolder (const SpoolvaneDelayAudioProcessor&);

/** Opens the folder to export into, made where it is missing, and fails in words for one inside the reel, or the
    library while the reel has no name, that is reached through a link or a special file: it would lead out of the
    reel. A place that the user chose elsewhere is theirs. The jobs below write only in the folder so opened.
*/
[[nodiscard]] OwnFolder openExportFolder (const SpoolvaneDelayAudioProcessor&, const juce::File& folder);

/** Ranges are in seconds of tape. `folder` is the target's, opened by openExportFolder(). */
void startMixdown (Engine&, const juce::File& target, std::shared_ptr<const OpenFolder> folder, juce::Range<double>);

/** The same mixdown, for sharing in the lounge: once it has been written, `onRendered` gets it in place of the notice.
    A cancelled render calls nothing.
*/
void startLoungeMixdown (Engine&, const juce::File& target, std::shared_ptr<const OpenFolder> folder,
                         juce::Range<double>, std::function<void (const juce::File& rendered)> onRendered);

/** Asks for the song's and the artist's names, and hands the file and "Artist - Song" to `upload` unless the user
    discards it. The file stays where it is either way.
*/
void showUploadPrompt (const juce::File& mixdown,
                       std::function<void (const juce::File&, const juce::String& title)> upload);
void startStemExport (Engine&, std::shared_ptr<const OpenFolder> folder, juce::Range<double>);

void startLiveMixdown (LiveBounce&, const juce::File& target, std::shared_ptr<const OpenFolder> folder);
void finishLiveMixdown (LiveBounce&);

void startBounceToTape (Engine&, const BounceRequest&, std::function<void()> onPrinted);
} // namespace corvan
