#include "reels/ReelFolder.h"

#include "engine/automation/AutomationXml.h"
#include "platform/FileTimes.h"
#include "platform/FolderLock.h"
#include "platform/PlainFiles.h"
#include "reels/ReelFolderLock.h"
#include "reels/TrackFiles.h"
#include "support/AtomicFile.h"
#include "support/AudioFiles.h"
#include "support/CommitJournal.h"
#include "support/SafeNames.h"
#include "support/XmlFiles.h"

#include <cerrno>

namespace corvan
{
namespace
{
constexpr std::array otherSlots { ReelSaveSlot::recovery, ReelSaveSlot::autoSave, ReelSaveSlot::snapshot2,
                                  ReelSaveSlot::snapshot3, ReelSaveSlot::snapshot4 };

/** Only the files that a save writes there: a copy may have come in an archive with anything else in its folder, and a
    folder that is a link may lead anywhere. The settings go first, so that a copy half deleted is never offered. What
    is left keeps the folder.
*/
void deleteSlotFolder (const juce::File& slotFolder)
{
    if (lookAt (slotFolder).kind != FileKind::folder)
        return;

    {
        const FolderLock deleting (slotFolder);
        discardInterruptedCommits (slotFolder);
        settingsFileIn (slotFolder).deleteFile();
        automationFileIn (slotFolder).deleteFile();
        defectsFileIn (slotFolder).deleteFile();

        for (int index = 0; index < maxTracks; ++index)
            trackFileIn (slotFolder, index).deleteFile();
    }

    deleteUnfinishedWrites (slotFolder, limitsOfSave (slotFolder));
    slotFolder.deleteFile();
}

/** The tape that a save's tracks were written from. A save writes its settings with them; without those, the copy's
    own tell of a tape as long, unless it has changed since.
*/
ReelFormat formatOfSave (const juce::File& slotFolder, const JournalledContents& journalled)
{
    if (const auto written = journalled (settingsFileIn (slotFolder).getFileName()))
        if (const auto settings = parseXmlText (written->toString(), reelKeys::root))
            if (const auto format = ReelFormat::from (*settings); format.isPlausible())
                return format;

    if (const auto file = settingsFileIn (slotFolder); isFileOfTheReel (file))
        if (const auto settings = readXmlFile (file, reelKeys::root, defaultTextLimitBytes, Links::refuse))
            if (const auto format = ReelFormat::from (*settings); format.isPlausible())
                return format;

    return {};
}
} // namespace

ReelFormat ReelFormat::from (const juce::XmlElement& settings)
{
    const ReelFormat usual;

    return { settings.getIntAttribute (reelKeys::numTracks, usual.numTracks),
             settings.getDoubleAttribute (reelKeys::sampleRate, usual.sampleRate),
             settings.getDoubleAttribute (reelKeys::reelLength, usual.lengthSeconds) };
}

bool ReelFormat::isPlausible() const noexcept
{
    return numTracks >= 1 && numTracks <= maxTracks && isPlausibleSampleRate (sampleRate) && lengthSeconds > 0.0
           && lengthSeconds <= maxReelSeconds;
}

juce::File slotFolderOf (const juce::File& reelFolder, ReelSaveSlot slot)
{
    if (slot == ReelSaveSlot::recovery)
        return reelFolder.getChildFile ("Recovery");

    if (slot == ReelSaveSlot::autoSave)
        return reelFolder.getChildFile ("State_1_Auto");

    if (slot >= ReelSaveSlot::snapshot2 && slot <= ReelSaveSlot::snapshot4)
        return reelFolder.getChildFile ("State_" + juce::String ((int) slot));

    return reelFolder;
}

bool isOwnCopyFolder (const juce::File& reelFolder, ReelSaveSlot slot)
{
    const auto kind = lookAt (slotFolderOf (reelFolder, slot)).kind;
    return slot == ReelSaveSlot::main || kind == FileKind::folder || kind == FileKind::missing;
}

std::vector<juce::File> foldersOfReel (const juce::File& reelFolder)
{
    std::vector<juce::File> folders { reelFolder };

    for (const auto slot : otherSlots)
        if (isOwnCopyFolder (reelFolder, slot))
            folders.push_back (slotFolderOf (reelFolder, slot));

    return folders;
}

juce::File settingsFileIn (const juce::File& slotFolder)
{
    return slotFolder.getChildFile ("settings.xml");
}

juce::File automationFileIn (const juce::File& slotFolder)
{
    return slotFolder.getChildFile ("automation.xml");
}

juce::File defectsFileIn (const juce::File& slotFolder)
{
    return slotFolder.getChildFile ("defects.gz");
}

juce::File trackFileIn (const juce::File& slotFolder, int trackIndex)
{
    return slotFolder.getChildFile ("track_" + juce::String (trackIndex + 1) + ".wav");
}

bool isFileOfTheReel (const juce::File& file)
{
    return lookAt (file).kind == FileKind::file;
}

bool isReelFolder (const juce::File& folder)
{
    return folder.isDirectory() && isFileOfTheReel (settingsFileIn (folder));
}

namespace
{
juce::String notOwnFolderText (const juce::File& step)
{
    return "'" + step.getFileName()
           + "' is a link or a special file and not a folder of the reel's own, so nothing was saved there.";
}
} // namespace

OwnFolder openOwnFolder (const juce::File& reelFolder, const juce::File& folder,
                         std::optional<OpenFolder::Identity> held)
{
    if (! folder.isAChildOf (reelFolder))
    {
        std::ignore = folder.createDirectory();
        return { std::make_shared<const OpenFolder> (folder, Links::follow) };
    }

    std::vector<juce::String> way;

    for (auto each = folder; each.isAChildOf (reelFolder); each = each.getParentDirectory())
        way.insert (way.begin(), each.getFileName());

    auto step = std::make_shared<OpenFolder> (reelFolder, Links::follow);

    if (held && step->isOpen() && step->identity() != held)
        return { std::make_shared<const OpenFolder>(),
                 juce::Result::fail ("'" + reelFolder.getFileName() + "' " + replacedText) };

    for (const auto& name : way)
    {
        const auto leadsOut = [&] { return step->lookAt (name).kind == FileKind::other; };
        const auto refusal = [&]
        {
            return OwnFolder { std::make_shared<const OpenFolder>(),
                               juce::Result::fail (notOwnFolderText (step->getPath().getChildFile (name))) };
        };

        // A folder that could not be opened passes its failure down to the last step.
        if (leadsOut())
            return refusal();

        // One made by somebody else meanwhile is as good.
        if (step->lookAt (name).kind == FileKind::missing)
            std::ignore = step->makeFolder (name);

        auto next = step->child (name);

        // A link put in its place since the look is refused as it is opened.
        if (! next.isOpen() && leadsOut())
            return refusal();

        step = std::make_shared<OpenFolder> (std::move (next));
    }

    return { std::move (step) };
}

juce::Result writePointerFile (const juce::File& reelFolder, const juce::String& reelName)
{
    const auto pointer = childNamed (reelFolder, reelName + pointerExtension);

    // A folder that was named by hand may have a name that no pointer can take. It is a reel without one.
    if (! pointer || pointer->exists())
        return juce::Result::ok();

    return writeTextFile (*pointer, "QVZ Corvan Session Pointer\n");
}

double readReelSampleRate (const juce::File& reelFolder, ReelSaveSlot slot)
{
    const auto file = settingsFileIn (slotFolderOf (reelFolder, slot));
    const auto settings =
        isFileOfTheReel (file) ? readXmlFile (file, {}, defaultTextLimitBytes, Links::refuse) : nullptr;
    const auto sampleRate = settings != nullptr ? settings->getDoubleAttribute (reelKeys::sampleRate) : 0.0;
    return isPlausibleSampleRate (sampleRate) ? sampleRate : 0.0;
}

bool stateSlotExists (const juce::File& reelFolder, ReelSaveSlot slot)
{
    if (slot == ReelSaveSlot::recovery)
        return isReelFolder (reelFolder);

    return isOwnCopyFolder (reelFolder, slot) && isReelFolder (slotFolderOf (reelFolder, slot));
}

bool hasNewerRecovery (const juce::File& reelFolder)
{
    const auto recovery = slotFolderOf (reelFolder, ReelSaveSlot::recovery);

    return reelFolder.isDirectory() && lookAt (recovery).kind == FileKind::folder && isReelFolder (recovery)
           && modificationTimeOf (settingsFileIn (recovery)) > modificationTimeOf (settingsFileIn (reelFolder));
}

void deleteRecovery (const juce::File& reelFolder)
{
    if (! reelFolder.isDirectory())
        return;

    deleteSlotFolder (slotFolderOf (reelFolder, ReelSaveSlot::recovery));
}

void deleteSlots (const juce::File& reelFolder)
{
    for (const auto slot : otherSlots)
        deleteSlotFolder (slotFolderOf (reelFolder, slot));

    if (reelFolder.getNumberOfChildFiles (juce::File::findFilesAndDirectories) == 0)
        reelFolder.deleteFile();
}

CommitLimits limitsOfSave (const juce::File& slotFolder)
{
    // Each track asks for the tape's format, which is worked out once for the settings of each journal. Those are
    // shared by whoever reads them, and told apart by where they are kept, which holding on to them keeps theirs.
    using Settings = std::shared_ptr<const juce::MemoryBlock>;
    auto lastFormat = std::make_shared<std::optional<std::pair<Settings, ReelFormat>>>();

    // A save writes the tracks of the tape that its settings tell of, and no others.
    const auto trackOfSave = [slotFolder,
                              lastFormat] (const juce::String& name,
                                           const JournalledContents& journalled) -> std::optional<ReelFormat>
    {
        for (int index = 0; index < maxTracks; ++index)
        {
            if (name != trackFileIn (slotFolder, index).getFileName())
                continue;

            const auto settings = journalled (settingsFileIn (slotFolder).getFileName());

            if (! *lastFormat || settings != (*lastFormat)->first)
                lastFormat->emplace (settings, formatOfSave (slotFolder, journalled));

            const auto& format = (*lastFormat)->second;
            return index < format.numTracks ? std::optional (format) : std::nullopt;
        }

        return std::nullopt;
    };

    const auto largest = [slotFolder, trackOfSave] (const juce::String& name,
                                                    const JournalledContents& journalled) -> juce::int64
    {
        if (name == settingsFileIn (slotFolder).getFileName())
            return defaultTextLimitBytes;

        if (name == automationFileIn (slotFolder).getFileName())
            return largestAutomationFileBytes();

        if (name == defectsFileIn (slotFolder).getFileName())
            return largestDefectsFileBytes();

        if (const auto format = trackOfSave (name, journalled))
            return largestTrackFileBytes (format->sampleRate, format->lengthSeconds);

        return nothingCommittedHere (name, journalled);
    };

    // A file of a track's size and sum may still be no audio at all, or not of the tape's format.
    const auto isOfItsKind =
        [trackOfSave] (const juce::String& name, const juce::File& file, const JournalledContents& journalled)
    {
        const auto format = trackOfSave (name, journalled);
        return ! format || isWrittenTrack (file, format->sampleRate, format->lengthSeconds);
    };

    return { largest, isOfItsKind };
}

juce::Result finishInterruptedSaves (const juce::File& reelFolder)
{
    CommitCompletion completion;
    return finishInterruptedSaves (reelFolder, completion);
}

juce::Result finishInterruptedSaves (const juce::File& reelFolder, CommitCompletion& completion)
{
    const ReelFolderLock whole (reelFolder);
    auto outcome = juce::Result::ok();
    const auto folders = foldersOfReel (reelFolder);

    // Every copy is decided on before anything moves in any of them: a completion that must stop, because together
    // their journals are no save's or because it is cancelled, then leaves every file of the reel as it was.
    for (const auto& folder : folders)
        std::ignore = checkInterruptedCommit (folder, limitsOfSave (folder), completion);

    for (const auto& folder : folders)
    {
        // A completion that was cancelled, or read all it may, leaves every copy as it is.
        if (const auto stopped = completion.getStopReason(); stopped.isNotEmpty())
            return juce::Result::fail ("The saves of '" + reelFolder.getFileName()
                                       + "' that were cut short cannot be completed. " + stopped);

        if (const auto finished = finishInterruptedCommit (folder, limitsOfSave (folder), completion);
            finished.failed())
        {
            if (outcome.wasOk())
                outcome =
                    juce::Result::fail ("A save of '" + reelFolder.getFileName()
                                        + "' that was cut short cannot be completed. " + finished.getErrorMessage());
            continue;
        }

        deleteUnfinishedWrites (folder, limitsOfSave (folder), completion);
    }

    return outcome;
}
} // namespace corvan
