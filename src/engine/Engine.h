#pragma once

#include "engine/GlobalSettings.h"
#include "engine/automation/FaderAutomation.h"
#include "engine/edit/TapeEditor.h"
#include "engine/edit/TrackSwapper.h"
#include "engine/loop/LoopBenches.h"
#include "engine/midi/MidiInput.h"
#include "engine/midi/MidiSyncOutput.h"
#include "engine/mix/AuxReturns.h"
#include "engine/mix/MasterMeters.h"
#include "engine/mix/MasterSection.h"
#include "engine/mix/OutputStage.h"
#include "engine/mix/RecordOffsetProbe.h"
#include "engine/mix/TrackInputs.h"
#include "engine/mix/TrackMixer.h"
#include "engine/rack/PadRecorder.h"
#include "engine/rack/Rack.h"
#include "engine/rack/RackState.h"
#include "engine/sync/Metronome.h"
#include "engine/sync/SyncClock.h"
#include "engine/sync/TapePlayHead.h"
#include "engine/tape/TapeDeck.h"
#include "engine/transport/AutoPunch.h"
#include "engine/transport/LoopPoints.h"
#include "engine/transport/Transport.h"

namespace corvan
{
/** The parts of the machine, each connected to those it uses. Their own headers say which thread may call what. */
class Engine
{
public:
    /** Message thread. The parameters become the host's. */
    explicit Engine (juce::AudioProcessor& host);

    /** For a device that starts. Stops the tape, and keeps its audio unless the rate changes. */
    void prepare (double sampleRate, int maxBlockSize);

    /** Any thread. Whether the settings or the tapes hold anything that the main copy of the reel lacks. */
    bool hasUnsavedChanges() const noexcept { return changes.isDirty() || reel.anyTrackDirty(); }

    /** Any thread. Off, the stages that rest over silence do all their work there too, which sounds the same. */
    void setMayRest (bool shouldRest) noexcept;
    bool mayRest() const noexcept { return restAllowed; }

    /** Message thread. Takes the loop out of the reel for good, and zeroes the counter at the splice. */
    void loopCut();

    /** Message thread. Neither can be undone, and both ignore a track that the reel does not have. */
    void eraseTrack (int track);
    void clearTrackAutomation (int track);

    ChangeFlag changes;
    EngineLocks locks;
    Notices notices;
    Parameters parameters;
    GlobalSettings settings { parameters, notices };

    TransportStatus status;
    Tempo tempo;
    Routing routing;
    TrackGroups groups { changes };
    AutomationLanes automation { parameters, changes };
    Reel reel;

    TransportSounds sounds { parameters };
    Transport transport { status, reel, parameters, automation, sounds, notices };
    LoopPoints loopPoints { status, reel, changes };
    Metronome metronome { tempo, status, reel, parameters, locks };
    SyncClock clock { status, tempo, parameters, settings };
    TapePlayHead playHead { status, tempo, reel };

    Rack rack { locks, changes, notices, routing, parameters };
    RackState rackState { rack, routing, groups };
    PadRecorder padRecorder { rack };
    LoopBenches benches { locks, tempo };

    TapeEditor edits { reel, locks, status, changes, parameters.parameterTree.state };
    TrackSwapper swapper { locks,      changes, reel,       status, edits.history,
                           parameters, routing, automation, groups, rack.effects.trackInserts };

    RemoteControl remote { transport, reel, parameters, metronome };
    MidiTargets midiTargets { parameters, transport, loopPoints, reel, metronome, rack.instruments, benches };
    MidiInput midi { remote, midiTargets, rack.instruments, locks };
    MidiSyncOutput midiSync { status, tempo, parameters };

    FaderAutomation faders { status, parameters, groups, automation };
    TrackInputs inputs { parameters, routing, rack.effects };
    RecordOffsetProbe offsetProbe { parameters };
    AutoPunch punch { transport, status, reel, parameters };
    TapeDeck deck { parameters, status, routing, reel };
    TrackMixer mixer { parameters, routing, rack.effects };
    AuxReturns returns { parameters, rack.effects };
    MasterSection master { parameters, rack.effects };
    MasterMeters masterMeters;
    OutputStage output { routing };

private:
    void prepareTape (double sampleRate);

    Relaxed<bool> restAllowed { true };

    JUCE_DECLARE_NON_COPYABLE (Engine)
};
} // namespace corvan
