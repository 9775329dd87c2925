#include "reels/ReelSession.h"

#include "platform/FileTimes.h"
#include "platform/PlainFiles.h"
#include "reels/ReelFolderLock.h"
#include "reels/ReelReader.h"
#include "support/AtomicFile.h"
#include "support/Cancelling.h"
#include "support/CommitJournal.h"

namespace corvan
{
namespace
{
constexpr auto overtakenText = "The reel was closed or saved anew before this save could begin.";

bool isWrittenInBackground (ReelSaveSlot slot) noexcept
{
    return slot == ReelSaveSlot::recovery || slot == ReelSaveSlot::autoSave;
}

ReelSession::PendingSave refusal (const juce::String& reason)
{
    return [reason] { return juce::Result::fail (reason); };
}

juce::String mismatchText (double reelRate, double deviceRate)
{
    return "This tape was recorded at " + juce::String (reelRate / 1000.0, 1)
           + " kHz.\n\nYour current hardware is locked to " + juce::String (deviceRate / 1000.0, 1)
           + " kHz.\n\nCorvan will temporarily resample the audio to make it playable, but this is less than ideal."
             "\n\nTo protect your original audio, Recording and Saving have been DISABLED for this session.";
}

/** A clock that was put back, or a main copy from another machine, must not hide the recovery copy. */
void keepRecoveryNewer (const juce::File& reelFolder)
{
    if (! hasNewerRecovery (reelFolder))
        std::ignore =
            setModificationTime (settingsFileIn (slotFolderOf (reelFolder, ReelSaveSlot::recovery)),
                                 modificationTimeOf (settingsFileIn (reelFolder)) + juce::RelativeTime::seconds (2.0));
}
} // namespace

ReelSession::ReelSession (Engine& engineToUse, const ReelLibrary& libraryToUse)
    : engine (engineToUse),
      library (libraryToUse)
{
}

ReelSession::~ReelSession()
{
    deleteThrowawayCopies();
}

ReelSession::Identity ReelSession::getIdentity() const
{
    const std::scoped_lock lock (identityLock);
    return identity;
}

void ReelSession::setIdentity (const Identity& newIdentity)
{
    dropPendingSaves();

    const std::scoped_lock lock (identityLock);
    identity = newIdentity;
}

void ReelSession::dropPendingSaves()
{
    generation += 1;
}

juce::String ReelSession::getReelName() const
{
    const auto [folder, recovered, hold] = getIdentity();
    return folder == juce::File() ? untitledName : folder.getFileName() + (recovered ? recoveredSuffix : "");
}

juce::File ReelSession::getReelFolder() const
{
    return isUntitled() ? library.folderOf (untitledName) : getIdentity().folder;
}

bool ReelSession::isUntitled() const
{
    return getIdentity().folder == juce::File();
}

bool ReelSession::isRecovered() const
{
    return getIdentity().recovered;
}

std::optional<juce::File> ReelSession::getThrowawayFolder() const
{
    const auto folder = library.folderOf (getReelName());
    return (isUntitled() || isRecovered()) && folder.isDirectory() ? std::optional (folder) : std::nullopt;
}

void ReelSession::deleteThrowawayCopies()
{
    if (const auto folder = getThrowawayFolder())
        deleteSlots (*folder);
}

std::shared_ptr<const ReelHold> ReelSession::holdAlone (const juce::File& reelFolder) const
{
    return reelFolder == library.folderOf (untitledName)
               ? nullptr
               : std::make_shared<ReelHold> (reelFolder, FolderHold::Use::sole);
}

juce::Result ReelSession::loadReel (const juce::File& reelFolder, ReelSaveSlot slot, CommitCompletion* begun)
{
    const auto arrival = beginLoad (reelFolder, slot, begun);
    readArrival (*arrival);
    return finishLoad (*arrival);
}

std::unique_ptr<ReelSession::Arrival> ReelSession::beginLoad (const juce::File& reelFolder, ReelSaveSlot slot,
                                                              CommitCompletion* begun)
{
    auto arrival = std::make_unique<Arrival>();
    arrival->folder = reelFolder;
    arrival->slot = slot;
    arrival->begun = begun;
    arrival->leavings = leavings.get();

    // Before anything is read, or the device set to the reel's rate: another copy may have it open.
    arrival->hold = holdAlone (reelFolder);

    if (arrival->hold != nullptr && arrival->hold->getStatus().failed())
    {
        arrival->status = arrival->hold->getStatus();
        return arrival;
    }

    deleteUnfinishedWrites (library.getLibraryFolder());

    // Before the locks are taken, since the device needs them to start. The reel is read again under them.
    if (const ReelReader ahead (reelFolder, slot);
        ahead.getStatus().wasOk() && ! isSameSampleRate (ahead.getReelSampleRate(), deviceRate))
    {
        arrival->rateBefore = deviceRate.get();
        switchDeviceTo (ahead.getReelSampleRate());
    }

    return arrival;
}

void ReelSession::readArrival (Arrival& arrival, const ProgressCallback& report) const
{
    if (arrival.status.failed())
        return;

    const ProgressCallback goOn = [&arrival, &report] (double fraction)
    {
        if (report == nullptr || report (fraction))
            return true;

        arrival.cancelled = true;
        return false;
    };

    const auto& reelFolder = arrival.folder;
    const auto slot = arrival.slot;

    // A save of this session's own reel may be under way in this run, and a load of one of its copies reads all of that
    // save. No save of this run writes another reel's folder, so the window's thread never waits for such a reading.
    std::optional<juce::ScopedLock> saving;

    if (isOwnReel (arrival))
        saving.emplace (engine.locks.saveLock);

    // From the completion of its save to the last file read, nobody may write the copy: a save takes the lock of the
    // folder that it writes, in this run as in any other.
    const ReelFolderLock whole (reelFolder);
    CommitCompletion ownCompletion;
    auto& completion = arrival.begun != nullptr ? *arrival.begun : ownCompletion;

    const auto read = [&]
    {
        std::ignore = finishInterruptedSaves (reelFolder, completion);

        // Which says why, before anything is completed through a link.
        if (! isOwnCopyFolder (reelFolder, slot))
            return ReelReader (reelFolder, slot).getStatus();

        // Until its journal has been followed to the end, the copy holds some files of one save and some of another.
        if (const auto finished = finishInterruptedCommit (slotFolderOf (reelFolder, slot),
                                                           limitsOfSave (slotFolderOf (reelFolder, slot)), completion);
            finished.failed())
            return juce::Result::fail ("'" + reelFolder.getFileName()
                                       + "' cannot be opened, because a save that was cut short cannot be completed. "
                                       + finished.getErrorMessage());

        arrival.reader = std::make_unique<ReelReader> (reelFolder, slot);

        if (arrival.reader->getStatus().failed())
            return arrival.reader->getStatus();

        return arrival.reader->readTapes (arrival.tapes, arrival.reader->getTapeSampleRate (deviceRate), goOn);
    };

    completion.reportTo (goOn);
    arrival.status = read();
    completion.reportTo (nullptr);

    if (arrival.cancelled && ! isCancel (arrival.status))
        arrival.status = cancelled ("Reading '" + reelFolder.getFileName() + "'", "the open reel");
}

std::optional<OpenFolder::Identity> ReelSession::getHeldIdentity() const
{
    const auto hold = getIdentity().hold;
    return hold != nullptr ? hold->identity() : std::nullopt;
}

bool ReelSession::isOwnReel (const Arrival& arrival) const
{
    const auto own = getIdentity();

    if (arrival.folder == own.folder)
        return true;

    const auto arriving = arrival.hold != nullptr ? arrival.hold->identity() : std::nullopt;
    return arriving.has_value() && own.hold != nullptr && own.hold->identity() == arriving;
}

juce::Result ReelSession::finishLoad (Arrival& arrival)
{
    if (arrival.status.wasOk() && arrival.reader == nullptr)
        arrival.status = juce::Result::fail ("'" + arrival.folder.getFileName() + "' was not read.");

    // The reel that it would have replaced was ejected while this one was read.
    if (arrival.status.wasOk() && arrival.leavings != leavings.get())
        arrival.status = cancelled ("Opening '" + arrival.folder.getFileName() + "'", "everything");

    // Outside the locks, which the device needs to start.
    const auto put = arrival.status.failed() ? arrival.status : putOnEngine (arrival);
    return put.failed() ? leaveDeviceAsItWas (arrival, put) : put;
}

juce::Result ReelSession::putOnEngine (Arrival& arrival)
{
    const auto& reelFolder = arrival.folder;
    const auto& reader = *arrival.reader;

    const juce::ScopedLock saving (engine.locks.saveLock);
    const ScopedTapeAccess access (engine.locks);

    // The tapes were read for the rate that the device had then.
    if (! isSameSampleRate (reader.getTapeSampleRate (deviceRate), arrival.tapes.reel.getSampleRate()))
        return juce::Result::fail ("'" + reelFolder.getFileName()
                                   + "' was not opened, since the audio device changed its sample rate while the reel "
                                     "was being read.");

    const auto reelRate = reader.getReelSampleRate();

    if (const auto tapeIsOn = reader.putOnTape (engine, arrival.tapes); tapeIsOn.failed())
        return tapeIsOn;

    admitWaitingDevice();

    if (getThrowawayFolder() != reelFolder)
        deleteThrowawayCopies();

    // Stopping disarms and switches monitors, which must not happen to the new reel.
    engine.transport.setTransportState (TransportState::stop);
    engine.edits.source.stopSourcePreview();
    reader.restore (engine, arrival.tapes);
    becomeLoaded (reelFolder, arrival.slot, arrival.hold);

    engine.status.readOnlyMode = ! isSameSampleRate (reelRate, deviceRate);

    if (isReadOnly())
        engine.notices.show ("Sample Rate Mismatch (Read-Only)", mismatchText (reelRate, deviceRate));

    return juce::Result::ok();
}

juce::Result ReelSession::leaveDeviceAsItWas (const Arrival& arrival, const juce::Result& whyNot)
{
    // A device that went over to the reel's rate would wait for a tape that is not coming: it goes back to the open
    // reel's, and only if it cannot is that reel ejected, as for any other change of rate.
    if (arrival.rateBefore.has_value())
    {
        switchDeviceTo (*arrival.rateBefore);
        admitWaitingDevice();
    }

    return whyNot;
}

void ReelSession::switchDeviceTo (double sampleRate)
{
    if (requestSampleRate == nullptr || isSameSampleRate (sampleRate, deviceRate))
        return;

    loadIsSwitchingRate = true;
    requestSampleRate (sampleRate);
    loadIsSwitchingRate = false;
}

void ReelSession::becomeLoaded (const juce::File& reelFolder, ReelSaveSlot slot, std::shared_ptr<const ReelHold> hold)
{
    // An unnamed session that loads one of its own slots still has no reel to be saved to.
    const auto isUnnamed = reelFolder == library.folderOf (untitledName);
    setIdentity (isUnnamed ? Identity() : Identity { reelFolder, slot == ReelSaveSlot::recovery, std::move (hold) });

    if (slot != ReelSaveSlot::recovery)
        activeStateSlot = slot;

    if (slot == ReelSaveSlot::main)
    {
        markUnchanged();
        corvan::deleteRecovery (reelFolder);
        return;
    }

    // Nothing has changed since the recovery copy, which stays until the session is saved or discarded. Its main save
    // writes every track all the same.
    if (slot == ReelSaveSlot::recovery)
        return markUnchanged();

    // Even a blank track may differ from the main copy's.
    for (auto& track : engine.reel.tracks())
        track.getBuffer().markChanged ({});

    engine.changes.markDirty();
}

void ReelSession::markUnchanged()
{
    // The tree follows the parameters on a timer, and would mark the reel changed when it did.
    engine.parameters.flush();
    engine.changes.clear();
    engine.reel.clearDirtyFlags();
}

bool ReelSession::wasOvertaken (const juce::Result& saved)
{
    return saved.getErrorMessage() == overtakenText;
}

ReelSession::PendingSave ReelSession::prepareSave (ReelSaveSlot slot)
{
    if (isReadOnly())
        return refusal ("Saving is disabled because this tape's sample rate does not match your hardware.");

    if (slot == ReelSaveSlot::main && isUntitled())
        return refusal ("This session has no name yet. Use 'Save As...' to give it one.");

    return prepare (getReelFolder(), slot, &ReelSession::writeSlot);
}

ReelSession::PendingSave ReelSession::prepareSaveAs (const juce::String& name)
{
    if (isOwnName (name))
        return prepareSave();

    if (const auto checked = library.checkNewName (name); checked.failed())
        return refusal (checked.getErrorMessage());

    return prepare (library.folderOf (name), ReelSaveSlot::main, &ReelSession::writeNewReel);
}

juce::Result ReelSession::checkSaveAsName (const juce::String& name) const
{
    return isOwnName (name) ? juce::Result::ok() : library.checkNewName (name);
}

bool ReelSession::isOwnName (const juce::String& name) const
{
    return ! isUntitled() && ! isReadOnly() && name == getReelFolder().getFileName();
}

ReelSession::PendingSave ReelSession::prepare (const juce::File& reelFolder, ReelSaveSlot slot, Write write)
{
    Save save { .reelFolder = reelFolder,
                .slot = slot,
                .settings = captureReelSettings (engine),
                .settingsRevision = engine.changes.getRevision(),
                .generation = generation,
                .libraryFolder = library.getLibraryFolder(),
                .throwawayFolder = getThrowawayFolder(),
                .rewritesEveryTrack = isRecovered(),
                .hold = getIdentity().hold };

    return [this, save, write]() mutable { return run (save, write); };
}

juce::Result ReelSession::run (Save& save, Write write)
{
    const juce::ScopedLock saving (engine.locks.saveLock);

    if (save.generation != generation)
        return juce::Result::fail (overtakenText);

    // A save that ran while this one waited may have made the reel again, under a hold of its own.
    if (write == &ReelSession::writeSlot && save.hold != nullptr)
        save.hold = getIdentity().hold;

    // Only under the lock, which this save may have waited for while another one wrote: the session holds its reel
    // already, and this refuses a folder that is another by now. It never waits.
    if (write == &ReelSession::writeSlot && save.hold != nullptr)
    {
        if (const auto held = save.hold->check(); held.failed())
        {
            // A save before this one may have made the reel again already.
            if (save.generation != generation)
                return juce::Result::fail (overtakenText);

            // A reel whose folder was deleted or moved away meanwhile, so that its name leads nowhere, lives on only
            // in this session: whichever copy is saved, it is saved as a new reel of that name, held before it is
            // there, since nobody else can have taken a folder that is not there. A name that leads to another
            // folder is that folder's.
            if (lookAt (save.reelFolder).kind != FileKind::missing)
                return held;

            write = &ReelSession::writeNewReel;
            save.rewritesEveryTrack = true;
        }
        else if (const auto reached = reachHeldFolder (save); reached.failed())
        {
            return reached;
        }
    }

    if (isWrittenInBackground (save.slot))
    {
        const auto written = (this->*write) (save, storedRevisions[slotFolderOf (save.reelFolder, save.slot)]);

        if (written.wasOk())
            keepNewHold (save);

        return written;
    }

    // Before the tape is stopped, since another copy of the program may be sweeping the library meanwhile.
    deleteUnfinishedWrites (save.libraryFolder);
    const ScopedSuspension suspension (engine.locks);

    StoredRevisions stored;

    if (save.slot == ReelSaveSlot::main && ! save.rewritesEveryTrack)
        for (int index = 0; index < engine.reel.getNumTracks(); ++index)
            if (const auto& tape = engine.reel.track (index).getBuffer(); ! tape.isDirty())
                stored[(std::size_t) index] = tape.getRevision();

    if (const auto written = (this->*write) (save, stored); written.failed())
        return written;

    activeStateSlot = save.slot;

    if (save.slot == ReelSaveSlot::main)
        becomeSaved (save);
    else
        keepNewHold (save);

    return juce::Result::ok();
}

juce::Result ReelSession::reachHeldFolder (Save& save)
{
    // Through a link that the user may have made of the reel's folder, as the hold was taken.
    auto folder = std::make_shared<const OpenFolder> (save.reelFolder, Links::follow);
    const auto way = folder->wayIn();

    if (! folder->isOpen() || folder->identity() != save.hold->identity())
        return juce::Result::fail ("'" + save.reelFolder.getFileName() + "' " + replacedText);

    if (! way)
        return juce::Result::fail ("'" + save.reelFolder.getFileName()
                                   + "' could not be reached as the folder that was opened, so nothing was saved.");

    save.heldFolder = std::move (folder);
    save.way = *way;
    return juce::Result::ok();
}

void ReelSession::keepNewHold (const Save& save)
{
    // The reel was made again by a save of its recovery copy, its auto-save slot or a snapshot, and is still changed.
    if (save.newHold == nullptr || save.slot == ReelSaveSlot::main)
        return;

    // Only for the session that asked for the save, and without dropping the saves that wait behind this one: they are
    // of the same reel, and find its new hold under the save lock.
    const std::scoped_lock lock (identityLock);

    if (save.generation == generation)
        identity.hold = save.newHold;
}

juce::Result ReelSession::writeSlot (Save& save, StoredRevisions& stored) const
{
    // Into the held folder itself, whatever takes its name while this writes.
    const auto reelFolder = save.way != juce::File() ? save.way : save.reelFolder;

    if (save.slot == ReelSaveSlot::main)
        if (const auto pointer = writePointerFile (reelFolder, save.reelFolder.getFileName()); pointer.failed())
            return pointer;

    // A copied reel may bring a link in a copy's place, and through it this save would replace another reel's files.
    if (! isOwnCopyFolder (reelFolder, save.slot))
        return juce::Result::fail (slotFolderOf (save.reelFolder, save.slot).getFileName().quoted()
                                   + " in the reel's folder is not a folder of its own, so nothing was saved there.");

    const auto written = writeReelFolder (slotFolderOf (reelFolder, save.slot), engine, *save.settings, stored);

    if (written.wasOk() && save.slot == ReelSaveSlot::recovery)
        keepRecoveryNewer (reelFolder);

    // The way into the folder has a name of its own, which the user knows the folder by instead.
    if (written.failed() && save.way != juce::File())
        return juce::Result::fail (written.getErrorMessage().replace (save.way.getFileName().quoted(),
                                                                      save.reelFolder.getFileName().quoted()));

    return written;
}

juce::Result ReelSession::writeNewReel (Save& save, StoredRevisions& stored) const
{
    const auto fill = [&] (const juce::File& aside)
    {
        // Nobody waits for it here: nobody else knows of the folder yet. It goes with the folder to its place.
        save.newHold = std::make_shared<ReelHold> (aside, FolderHold::Use::sole);

        if (save.newHold->getStatus().failed())
            return save.newHold->getStatus();

        if (const auto pointer = writePointerFile (aside, save.reelFolder.getFileName()); pointer.failed())
            return pointer;

        // A reel that is made again by a save of its recovery copy, its auto-save slot or a snapshot needs its main
        // copy all the same, to be opened at all: that gets the session as it stands, which stays changed.
        StoredRevisions none;
        const auto isMain = save.slot == ReelSaveSlot::main;

        if (const auto main = writeReelFolder (aside, engine, *save.settings, isMain ? stored : none);
            main.failed() || isMain)
            return main;

        const auto written = writeReelFolder (slotFolderOf (aside, save.slot), engine, *save.settings, stored);

        if (written.wasOk() && save.slot == ReelSaveSlot::recovery)
            keepRecoveryNewer (aside);

        return written;
    };

    if (const auto created = createFolder (save.reelFolder, fill); created.failed())
        return created;

    return save.newHold->follow (save.reelFolder)
               ? juce::Result::ok()
               : juce::Result::fail ("'" + save.reelFolder.getFileName()
                                     + "' was moved away outside Corvan as soon as it had been saved.");
}

void ReelSession::becomeSaved (const Save& save)
{
    // A new reel has been held since before it was there.
    setIdentity ({ save.reelFolder, false, save.newHold != nullptr ? save.newHold : save.hold });
    engine.changes.markSaved (save.settingsRevision);
    engine.reel.clearDirtyFlags();
    engine.status.readOnlyMode = false;

    corvan::deleteRecovery (save.way != juce::File() ? save.way : save.reelFolder);

    if (save.throwawayFolder)
        deleteSlots (*save.throwawayFolder);

    if (deviceIsWaiting)
        engine.notices.post ([this] { admitWaitingDevice(); });
}

void ReelSession::deleteRecovery()
{
    const juce::ScopedLock saving (engine.locks.saveLock);
    dropPendingSaves();

    // A folder put in the place of the open reel's is another reel's, whose recovery copy is not this session's.
    if (const auto hold = getIdentity().hold; hold != nullptr && hold->check().failed())
        return;

    if (! isRecovered())
        corvan::deleteRecovery (getReelFolder());
}

void ReelSession::resetSession()
{
    const ScopedTapeAccess access (engine.locks);
    deleteThrowawayCopies();

    engine.loopPoints.readState ({});
    engine.benches.quieten();
    engine.edits.source.stopSourcePreview();
    engine.rack.instruments.requestAllNotesOff();
    becomeUntitled();
    admitWaitingDevice();
}

void ReelSession::becomeUntitled()
{
    leavings = leavings.get() + 1;
    juce::NullCheckedInvocation::invoke (onReset);
    setIdentity ({});
    engine.transport.setTransportState (TransportState::stop);
    engine.status.zeroOffsetSeconds = 0.0;
    engine.metronome.setClickTrack (false);
    markUnchanged();
}

bool ReelSession::admitsDevice (double sampleRate)
{
    deviceRate = sampleRate;
    deviceIsWaiting = ! engine.reel.isLaidOutFor (sampleRate) && ! isUntitled();

    // A load puts its own tape on, and then lets the device in.
    if (deviceIsWaiting && ! loadIsSwitchingRate)
    {
        if (juce::MessageManager::existsAndIsCurrentThread())
            deviceIsWaiting = ! ejectForOtherRate();
        else
            engine.notices.post ([this] { admitWaitingDevice(); });
    }

    return ! deviceIsWaiting;
}

void ReelSession::admitWaitingDevice()
{
    const ScopedTapeAccess access (engine.locks);

    if (deviceIsWaiting && admitsDevice (deviceRate))
        juce::NullCheckedInvocation::invoke (startEngine);
}

bool ReelSession::ejectForOtherRate()
{
    engine.transport.setTransportState (TransportState::stop);
    engine.parameters.flush();

    if (engine.hasUnsavedChanges() && ! isReadOnly())
    {
        if (const auto saved = saveReel (ReelSaveSlot::recovery); saved.failed())
        {
            engine.notices.show ("Sample Rate Changed",
                                 "The reel's recovery copy could not be saved, so it has not been ejected. "
                                     + saved.getErrorMessage()
                                     + "\n\nThere will be no sound until you save or eject the reel, or the audio "
                                       "device returns to its sample rate.");
            return false;
        }
    }

    becomeUntitled();
    ejected = true;
    return true;
}
} // namespace corvan
