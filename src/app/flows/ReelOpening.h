#pragma once

#include "app/flows/ReelSaving.h"

namespace corvan
{
/** The one way by which a reel replaces the open one. It asks about unsaved work, a device at a headset's rate and
    a recovery copy, in that order, and changes nothing until the last is answered.
*/
class ReelOpening : public CommandFamily
{
public:
    ReelOpening (const CommandContext&, ReelSaving&);

    /** Refuses, in words, a folder that is no reel of its own (see ReelLibrary::checkReelFolder()). */
    void open (const juce::File& reelFolder);

private:
    struct Request
    {
        juce::File folder;

        /** Keeps other copies of the program out from the first question on. */
        std::shared_ptr<const ReelHold> hold;

        /** The reel whose unsaved work the user has given up, if any. */
        juce::File abandoned;

        /** What the completion of the reel's saves has read, which the load need not read again. */
        std::shared_ptr<CommitCompletion> completion;

        /** How often the session had been left once the questions were answered: an eject after that ends the open. */
        int leavings = 0;
    };

    void askBeforeOpening (const Request&);
    void confirmDiscardChanges (const Request&);
    void checkDeviceRate (const Request&);
    void switchMicrophoneOff (const Request&);
    void completeSaves (const Request&);
    void checkForRecovery (const Request&, bool hasNewerRecovery);
    void confirmDiscardCrashData (const Request&);
    void load (const Request&, ReelSaveSlot);
    void putOn (const Request&, ReelSession::Arrival&);

    ReelSaving& saving;

    /** The reel whose saves are being completed, or whose files are being read, while no other open may begin. */
    std::optional<juce::File> opened;
};
} // namespace corvan
