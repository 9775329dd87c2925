#pragma once

#include "engine/midi/RemoteProtocol.h"
#include "engine/sync/Metronome.h"
#include "engine/transport/Transport.h"
#include "support/Ring.h"

namespace corvan
{
/** Takes our own System Exclusive commands from the audio thread, and carries them out on the message thread. */
class RemoteControl
{
public:
    RemoteControl (Transport&, Reel&, Parameters&, Metronome&);

    /** Audio thread. True for a message of ours, even when its command is dropped because too many are waiting. */
    bool parseRemoteSysEx (std::span<const std::uint8_t> message) noexcept;

    /** Message thread. An unknown command does nothing. */
    void performRemoteAction (int command, int value);

private:
    struct Request
    {
        std::uint8_t command = 0, value = 0;
    };

    using RemoteCommandRing = Ring<Request, 255>;

    void performWaitingActions();
    void toggleOnTrack (RemoteCommand firstOfRow, int track);

    Transport& transport;
    Reel& reel;
    Parameters& parameters;
    Metronome& metronome;

    RemoteCommandRing waiting;
    DeferredCall delivery { [this] { performWaitingActions(); } };
};
} // namespace corvan
