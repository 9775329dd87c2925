#pragma once

#include "appearance/widgets/ProgressJob.h"
#include "reels/ReelSession.h"
#include "reels/render/BounceToTape.h"
#include "reels/render/Mixdown.h"
#include "reels/render/Stems.h"

/** The long jobs that are done to reels, for `ProgressJob::launch`. They say nothing themselves: whoever launches one
    tells the user how it went. The session and the engine must outlive them.
*/
namespace corvan
{
/** Takes the reel's settings as they are now. With a new name it saves a new reel, and ignores the slot. */
struct SaveReelThread : ProgressJob
{
    SaveReelThread (ReelSession&, ReelSaveSlot, const juce::String& newName = {});
};

struct QuitSaveThread : ProgressJob
{
    explicit QuitSaveThread (ReelSession&);
};

/** A cancel of either is told, in words that say what it left, unless `isToldWhenCancelled` is false. */
struct OfflineExportThread : ProgressJob
{
    OfflineExportThread (Engine&, const MixdownRequest&, bool isToldWhenCancelled = true);
    OfflineExportThread (Engine&, const BounceRequest&);
};

/** A cancel is told, in words that say what it left. */
struct OfflineStemExportThread : ProgressJob
{
    OfflineStemExportThread (Engine&, const StemsRequest&);
};

struct BackupThread : ProgressJob
{
    BackupThread (const ReelLibrary&, const juce::String& reelName, const juce::File& target);
};

/** An archive that fails does not stop the others. `lastName` gets the name under which the last one was imported. */
struct ImportThread : ProgressJob
{
    ImportThread (const ReelLibrary&, const juce::Array<juce::File>& archives, std::shared_ptr<juce::String> lastName);
};
} // namespace corvan
