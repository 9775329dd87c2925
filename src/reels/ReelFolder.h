#pragma once

#include "engine/Limits.h"
#include "platform/OpenFolder.h"
#include "support/CommitLimits.h"

#include <juce_core/juce_core.h>

/** What lies where in a reel's folder, and what can be told of a reel without loading it. Any thread. */
namespace corvan
{
/** The main copy is the reel's folder itself; the others are sub-folders with the same files. */
enum class ReelSaveSlot
{
    recovery = -1,
    main = 0,
    autoSave = 1,
    snapshot2 = 2,
    snapshot3 = 3,
    snapshot4 = 4
};

/** The tape of a reel. The defaults are those of a settings file that says nothing. */
struct ReelFormat
{
    int numTracks = defaultTracks;
    double sampleRate = 44100.0;
    double lengthSeconds = 600.0;

    /** As the file has them, unchecked. */
    static ReelFormat from (const juce::XmlElement& settings);

    bool isPlausible() const noexcept;

    /** What is wrong with a reel whose settings are not plausible, in words that follow its name or "Damaged:". */
    static constexpr auto implausibleText = "impossible length, sample rate or number of tracks";
};

/** The names in "settings.xml" that belong to the reel rather than to a parameter. */
namespace reelKeys
{
inline constexpr auto root = "PARAMETERS";
inline constexpr auto tapePosition = "tapePosition", zeroOffset = "zeroOffset", sampleRate = "sampleRate",
                      numTracks = "numTracks", reelLength = "reelLength", mixBusSchema = "mixBusSchema";
} // namespace reelKeys

inline constexpr auto pointerExtension = ".reel";

juce::File slotFolderOf (const juce::File& reelFolder, ReelSaveSlot);

/** True for the main copy, which is the reel's folder itself and may be a link that the user made, and for another
    whose folder is a folder or not there yet. A link in a copy's place, which a copied folder, an archive or a sync
    can bring, leads out of the reel: nothing is completed, swept, written, deleted or read through it.
*/
bool isOwnCopyFolder (const juce::File& reelFolder, ReelSaveSlot);

/** The folder of the main copy, and then those of the others that are the reel's own. */
std::vector<juce::File> foldersOfReel (const juce::File& reelFolder);

juce::File settingsFileIn (const juce::File& slotFolder);
juce::File automationFileIn (const juce::File& slotFolder);
juce::File defectsFileIn (const juce::File& slotFolder);
juce::File trackFileIn (const juce::File& slotFolder, int trackIndex);

/** True for a plain file that lies in the reel itself. A link, even one to a plain file, leads out of the reel and is
    never read as one of its files; a FIFO or a device is never waited on.
*/
bool isFileOfTheReel (const juce::File&);

bool isReelFolder (const juce::File&);

/** After a reel's name, for a folder that is not the one this session opened. */
inline constexpr auto replacedText = "is no longer the reel that was opened: its folder has been moved, replaced or "
                                     "deleted outside Corvan, so nothing was written there.";

struct OwnFolder
{
    std::shared_ptr<const OpenFolder> folder;
    juce::Result status = juce::Result::ok();
};

/** Opens a folder to write into, made where it is missing, so that all that is written there afterwards lands in that
    very folder whatever takes its name meanwhile. A copied reel may bring a link in the place of its "Bounces", which
    leads out of it and is never written through: from `reelFolder` down, each step is opened within the last and no
    link is followed, and a link or a special file on the way fails in words. `reelFolder` itself, and a folder
    outside it, which is the user's own choice, are opened through any links that the user made. A folder that cannot
    be opened for any other reason is left closed, and whatever is written there fails, saying why. Given the
    identity of the folder that the session holds, a `reelFolder` that turns out to be another folder by now, such as
    one put in its place through a link, is refused in words.
*/
[[nodiscard]] OwnFolder openOwnFolder (const juce::File& reelFolder, const juce::File& folder,
                                       std::optional<OpenFolder::Identity> held = std::nullopt);

/** The file that the user opens. One that is there already is left alone. */
[[nodiscard]] juce::Result writePointerFile (const juce::File& reelFolder, const juce::String& reelName);

/** 0 when the slot's settings are missing, damaged or silent about it. */
double readReelSampleRate (const juce::File& reelFolder, ReelSaveSlot = ReelSaveSlot::main);

/** For the recovery copy this tells of the main one: ask hasNewerRecovery() instead. */
bool stateSlotExists (const juce::File& reelFolder, ReelSaveSlot);

bool hasNewerRecovery (const juce::File& reelFolder);

/** For the open reel use ReelSession::deleteRecovery(), which also stops an auto-save from bringing it back. */
void deleteRecovery (const juce::File& reelFolder);

/** Every copy but the main one, and then the folder if that leaves it empty. */
void deleteSlots (const juce::File& reelFolder);

/** What a save could write into a copy's folder: as many tracks as the settings that the save writes tell of, each a
    track file of their tape and as long as they allow, or else those that the copy has, and documents as large as
    their readers take. Nothing else.
*/
CommitLimits limitsOfSave (const juce::File& slotFolder);

/** Completes each copy's save that a crash cut short, and sweeps out what the crash left. Before anything looks at the
    copies, and under a ReelFolderLock for as long as they are read. Any thread; the files that the journals name are
    read through, so a view asks a worker.

    Every copy's journals are decided on before the first move. Fails when a save cannot be completed, which leaves
    that copy as it is, and completes the others all the same; but a completion that stops, since the journals of all
    the copies name more than a save writes or it is cancelled, moves and removes nothing in any of them.
*/
[[nodiscard]] juce::Result finishInterruptedSaves (const juce::File& reelFolder);

class CommitCompletion;

/** The same, as a part of the completion: whatever it has read already is not read again. */
[[nodiscard]] juce::Result finishInterruptedSaves (const juce::File& reelFolder, CommitCompletion&);
} // namespace corvan
