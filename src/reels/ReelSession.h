#pragma once

#include "reels/ReelHold.h"
#include "reels/ReelLibrary.h"
#include "reels/ReelReader.h"
#include "reels/ReelWriter.h"

#include <map>

namespace corvan
{
/** Ties what the engine holds to a reel on the disk: its name, its saves and loads, and its fate when the device
    changes rate. Message thread, unless stated.

    A save or load that fails changes nothing, and says why in a sentence for the user.
*/
class ReelSession
{
public:
    ReelSession (Engine&, const ReelLibrary&);

    /** An unnamed session that ends leaves nothing behind; only a crash keeps what the auto-saver wrote of it. */
    ~ReelSession();

    /** Filled in by the application. The device has been prepared anew by the time it returns, if it could switch. */
    std::function<void (double sampleRate)> requestSampleRate;

    /** Filled in by the processor: for a device that had to wait, and for a reel that is reset or ejected. */
    std::function<void()> startEngine, onReset;

    /** Any thread. "Untitled", the name of the reel's folder, or that followed by " (Recovered)". */
    juce::String getReelName() const;

    /** Where saves go: the folder that the reel came from, wherever the library is by now. */
    juce::File getReelFolder() const;

    /** Any thread. */
    bool isUntitled() const;
    bool isRecovered() const;
    bool isReadOnly() const noexcept { return engine.status.readOnlyMode; }

    /** Any thread. The slot that was last loaded, or saved by the user. */
    ReelSaveSlot getActiveStateSlot() const noexcept { return activeStateSlot; }

    /** Opens a reel from ReelLibrary::folderOf(), or from wherever the user picked it. Asks the device for the reel's
        rate; if it stays at another, the reel opens resampled and read-only, with a notice. Loading the main copy
        deletes the recovery copy, so ask about that first.

        Saves of the reel that were cut short are completed first. A completion that began before, on another thread,
        may be handed on, so that nothing it has read is read again here.
    */
    [[nodiscard]] juce::Result loadReel (const juce::File& reelFolder, ReelSaveSlot = ReelSaveSlot::main,
                                         CommitCompletion* begun = nullptr);

    /** A load in three steps, so that the reading can go on another thread while the window answers: each step is
        loadReel() in part, and the engine changes in the last only.
    */
    struct Arrival
    {
        juce::File folder;
        ReelSaveSlot slot = ReelSaveSlot::main;
        CommitCompletion* begun = nullptr;
        std::shared_ptr<const ReelHold> hold;

        /** The device's rate before the load asked for the reel's, if it did. */
        std::optional<double> rateBefore;

        /** What has been read, once its status is good. */
        std::unique_ptr<ReelReader> reader;
        ReelReader::Tapes tapes;
        juce::Result status = juce::Result::ok();

        /** Whether the reading stopped because its report answered false. Its status then says so. Set by the tracks'
            readers side by side.
        */
        std::atomic<bool> cancelled { false };

        /** How often the session had been left when the load began: one that is left meanwhile takes no reel. */
        int leavings = 0;
    };

    /** The device and node of the folder that the session holds; nothing while it holds none. Any thread. */
    std::optional<OpenFolder::Identity> getHeldIdentity() const;

    /** Whether the arrival is of the folder that the session has open, by whatever name. Any thread. */
    bool isOwnReel (const Arrival&) const;

    /** How often the session has become untitled, by an eject or a reset: an arrival that began before is dropped. */
    int getLeavings() const noexcept { return leavings.get(); }

    /** Message thread. Takes the reel's hold and asks the device for the reel's rate, but reads no track. */
    [[nodiscard]] std::unique_ptr<Arrival> beginLoad (const juce::File& reelFolder, ReelSaveSlot = ReelSaveSlot::main,
                                                      CommitCompletion* begun = nullptr);

    /** Any thread but the audio thread, once for each arrival. Completes the reel's saves and reads its files into
        memory of their own, under the locks of the reel's folders from the first to the last, and never waits for the
        message thread. Nothing in the engine changes. The engine's save lock is taken only to read a copy of the
        session's own reel, whose save may be under way; so an eject, a discard or an edit while another reel is read
        goes on at once. `report` is told how far it has come, and stops it by answering false.
    */
    void readArrival (Arrival&, const ProgressCallback& report = {}) const;

    /** Message thread. Puts what was read onto the engine. An arrival that failed, or was cancelled, changes nothing
        and gives the device back the open reel's rate; its status says why.
    */
    [[nodiscard]] juce::Result finishLoad (Arrival&);

    /** Another slot of the open reel. */
    [[nodiscard]] juce::Result loadSlot (ReelSaveSlot slot) { return loadReel (getReelFolder(), slot); }

    /** The writing half of a save, whose settings have been taken already. Call it once, on any thread but the audio
        thread; it never waits for the message thread. It fails if the session has moved on meanwhile.
    */
    using PendingSave = std::function<juce::Result()>;

    /** Any thread. Whether that is why it failed, which leaves nothing at risk. */
    static bool wasOvertaken (const juce::Result&);

    /** The audio runs on during saves of the recovery copy and the auto-save slot, and is suspended for the others. */
    [[nodiscard]] PendingSave prepareSave (ReelSaveSlot = ReelSaveSlot::main);

    /** Saves a new reel in the library, and makes it the open one. This is the way out of read-only mode. */
    [[nodiscard]] PendingSave prepareSaveAs (const juce::String& name);

    [[nodiscard]] juce::Result saveReel (ReelSaveSlot slot = ReelSaveSlot::main) { return prepareSave (slot)(); }
    [[nodiscard]] juce::Result saveReelAs (const juce::String& name) { return prepareSaveAs (name)(); }

    /** Refuses what ReelLibrary::checkNewName() does, but for the open reel's own name when it may be saved. */
    [[nodiscard]] juce::Result checkSaveAsName (const juce::String&) const;

    /** For "Don't Save". A recovered session keeps the copy that it came from, which is offered again. */
    void deleteRecovery();

    /** Back to an unnamed, stopped and unchanged session. The tapes, the mix and the rack stay as they are. */
    void resetSession();

    /** Any thread that holds a ScopedTapeAccess, for a device that starts. Whether the engine may be prepared now.

        Another rate would wipe the tapes, so a named reel is first saved as its recovery copy and ejected, which only
        the message thread can do. Until that has succeeded the answer is no; `startEngine` is called once it has.
    */
    [[nodiscard]] bool admitsDevice (double sampleRate);

    /** Any thread. True once for each time that a change of rate has ejected the reel. */
    bool takeEjectedFlag() noexcept { return ejected.exchange (false); }

private:
    /** An unnamed session has no folder. A named one holds its reel alone, for as long as it is open. */
    struct Identity
    {
        juce::File folder;
        bool recovered = false;
        std::shared_ptr<const ReelHold> hold;
    };

    /** All that a save needs from the message thread. */
    struct Save
    {
        juce::File reelFolder;
        ReelSaveSlot slot;
        std::shared_ptr<const juce::XmlElement> settings;
        ChangeFlag::Revision settingsRevision;
        int generation;
        juce::File libraryFolder;
        std::optional<juce::File> throwawayFolder;

        /** A recovered session's tracks came from its recovery copy, so even one that has not changed since may differ
            from the track file of the main copy.
        */
        bool rewritesEveryTrack = false;

        /** The open reel's, which a save into it checks first: its folder may have been replaced meanwhile. */
        std::shared_ptr<const ReelHold> hold;

        /** A new reel's, taken while it is written aside, before anybody else can know of it. */
        std::shared_ptr<ReelHold> newHold;

        /** The held folder, opened under the save lock and found to be the one that is held, and a path through it
            that leads into that very folder wherever it is, for the writing; without it the files go by their names.
        */
        std::shared_ptr<const OpenFolder> heldFolder;
        juce::File way;
    };

    using Write = juce::Result (ReelSession::*) (Save&, StoredRevisions&) const;

    /** Under the save lock. */
    [[nodiscard]] static juce::Result reachHeldFolder (Save&);

    Identity getIdentity() const;
    void setIdentity (const Identity&);
    void dropPendingSaves();
    bool isOwnName (const juce::String&) const;

    /** What the library holds under a name that the session has only for the time being. The user may have put other
        things under that name, so only its slots are the session's to delete.
    */
    std::optional<juce::File> getThrowawayFolder() const;

    /** Whenever the session leaves such a name behind: nobody can open what is kept there. */
    void deleteThrowawayCopies();

    PendingSave prepare (const juce::File& reelFolder, ReelSaveSlot, Write);
    juce::Result run (Save&, Write);
    juce::Result writeSlot (Save&, StoredRevisions&) const;
    juce::Result writeNewReel (Save&, StoredRevisions&) const;

    /** Null for the folder of an unnamed session, which is no reel of its own. */
    std::shared_ptr<const ReelHold> holdAlone (const juce::File& reelFolder) const;

    void becomeSaved (const Save&);
    void keepNewHold (const Save&);
    void becomeLoaded (const juce::File& reelFolder, ReelSaveSlot, std::shared_ptr<const ReelHold>);
    void becomeUntitled();
    void markUnchanged();

    void switchDeviceTo (double sampleRate);
    juce::Result putOnEngine (Arrival&);
    juce::Result leaveDeviceAsItWas (const Arrival&, const juce::Result& whyNot);
    void admitWaitingDevice();
    bool ejectForOtherRate();

    Engine& engine;
    const ReelLibrary& library;

    mutable std::mutex identityLock;
    Identity identity;
    Relaxed<ReelSaveSlot> activeStateSlot { ReelSaveSlot::main };

    /** Rises, under the save lock, whenever a save that was prepared earlier must no longer be written. */
    Relaxed<int> generation;

    /** Moves on whenever the session becomes untitled: an arrival that began before is no longer wanted. */
    Relaxed<int> leavings;

    /** By the folders of the slots that the auto-saver writes. Under the save lock. */
    std::map<juce::File, StoredRevisions> storedRevisions;

    Relaxed<double> deviceRate { fallbackSampleRate };
    Relaxed<bool> deviceIsWaiting, loadIsSwitchingRate;
    std::atomic<bool> ejected { false };

    JUCE_DECLARE_NON_COPYABLE (ReelSession)
};
} // namespace corvan
