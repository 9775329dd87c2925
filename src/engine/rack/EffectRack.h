#pragma once

#include "engine/Block.h"
#include "engine/Parameters.h"
#include "engine/rack/InsertPlugin.h"
#include "engine/rack/SlotTarget.h"

namespace corvan
{
/** What an aux return runs: its hosted plug-in once that is loaded, else its built-in effect. Either may be null. */
struct AuxSlot
{
    std::shared_ptr<InsertPlugin> hosted, builtIn;

    InsertPlugin* getRunning() const noexcept;

    /** The built-in effects whose settings are parameters of the reel. */
    static bool canRun (EffectType type) noexcept { return type == EffectType::reverb || type == EffectType::tapeEcho; }
};

/** Every effect in the studio, in processing order. No entry of a list is null. */
struct EffectSlots
{
    static constexpr int maxInputInserts = 12;

    /** On the master, and on each track. */
    static constexpr int maxInsertsPerBus = 4;

    /** The first two lists hold the entries of all tracks, each naming its own in `targetTrack`. */
    InsertList inputInserts, trackInserts, masterInserts;
    std::array<AuxSlot, numAuxReturns> auxSlots;

    /** No inserts, the reverb on the first return and the echo on the second; nothing is prepared yet. */
    static EffectSlots makeDefault();

    /** nullptr for a kind that is not one of the three lists. */
    InsertList* listOf (SlotKind) noexcept;

    bool hasRoom (SlotKind, int track) const noexcept;
    InsertList getAllEntries() const;
};

/** Runs the effects. The message thread reads the slots freely, and changes them through Rack.

    The run calls are for the audio thread, or for an offline render that has suspended it. Aux returns count from 0.
*/
class EffectRack : public EffectSlots
{
public:
    explicit EffectRack (const Parameters&);

    /** In place, on the block's track inputs, track outputs, one return's bus and mix bus. */
    void runInputInserts (Block&, int numTracks) noexcept;
    void runTrackInserts (Block&, int numTracks) noexcept;
    void runAuxEffect (Block&, int aux) noexcept;
    void runMasterInserts (Block&) noexcept;

    /** In place of runAuxEffect(), for a return bus that is silent: whether its effect lets the block pass as
        silence, as it does when there is none, or when it is a built-in effect that has rung out.
    */
    bool restAuxEffect (Block&, int aux) noexcept;

    /** Any thread. Off, built-in inserts do their work over silence too, which sounds the same. */
    void setMayRest (bool shouldRest) noexcept { mayRest = shouldRest; }

    /** Audio thread. Counts the inserts and return effects that have run rather than rested, so that a block in which
        it stands still is one in which every one of them rested.
    */
    std::uint64_t getRunCount() const noexcept { return runCount; }

    /** Audio thread, in place of blocks like the last, in which every insert and return effect rested and which
        changed nothing: the slow movements beneath their rung-out tails go on.
    */
    void coast (int numSamples, int numTracks) noexcept;

    /** Round an offline render: hosted plug-ins may take their time, and no built-in tail crosses in or out. */
    void setRenderingOffline (bool);

    /** Whether the return holds an effect, is open, and has a track sending to it. */
    bool isAuxReturnAudible (int aux, int numTracks) const noexcept;

    /** Whether anything colours the mix, and so may ring on after the tape. */
    bool isAnyEffectActive (int numTracks) const noexcept;

    struct ReturnControl
    {
        Control& control;
        Parameter& parameter;
    };

    /** On an aux return, a built-in effect's controls follow these parameters of the reel. */
    static constexpr std::size_t numReturnControls = 12;

    std::array<ReturnControl, numReturnControls> returnControlsOf (EffectSettings&) const noexcept;

private:
    void runOnTracks (const InsertList&, juce::AudioBuffer<float>& tracks, int numTracks, const Block&) noexcept;
    void followReturnParameters (InsertPlugin&) noexcept;

    const Parameters& parameters;

    /** What returnControlsOf() gives the built-in effects, read again only once the parameters have moved. */
    std::array<float, numReturnControls> returnValues {};
    std::optional<std::uint32_t> returnValuesRevision;

    Relaxed<bool> mayRest { true };
    std::uint64_t runCount = 0;
};
} // namespace corvan
