#pragma once

#include "engine/EngineLocks.h"
#include "engine/Notices.h"
#include "engine/Routing.h"
#include "engine/rack/EffectRack.h"
#include "engine/rack/InstrumentRack.h"
#include "engine/rack/PluginHost.h"

namespace corvan
{
/** The studio's devices, and the one way to put them into their slots and take them out. Message thread.

    Devices are built and prepared first, swapped in under a suspension, and released from a later message. Every
    edit marks the reel changed, and a change message follows whenever a view of the rack would be out of date.
    An index outside its list does nothing, and neither does adding to a full list.
*/
class Rack : public juce::ChangeBroadcaster
{
public:
    struct Listener
    {
        virtual ~Listener() = default;

        /** The entry is about to leave the rack, by whatever path: close its windows now. */
        virtual void entryLeaving (RackEntry&) = 0;
    };

    /** Gets the new entry, or nullptr when the plug-in failed to load or is no longer wanted. */
    using LoadCompletion = std::function<void (std::shared_ptr<RackEntry>)>;

    Rack (EngineLocks&, ChangeFlag&, Notices&, Routing&, const Parameters&);
    ~Rack() override;

    PluginHost host;
    InstrumentRack instruments;
    EffectRack effects;

    /** Called while suspended, for others who store source codes to pass them through `sourceAfterRemoval`. */
    std::function<void (int slot)> onInstrumentSlotRemoved;

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** While nothing renders. */
    void prepare (double sampleRate, int maxBlockSize);

    /** An instrument that replaces another keeps its MIDI channel; a return's new effect replaces all it held. */
    void loadPluginAsync (const juce::PluginDescription&, SlotTarget, LoadCompletion = {});
    std::shared_ptr<InstrumentPlugin> createBuiltInInstrument (InstrumentType, int slot = -1);
    std::shared_ptr<InsertPlugin> addBuiltInInsert (EffectType, SlotTarget);

    /** Tracks, MIDI routes and the note target follow the slots that move up, and let go of the one removed. */
    void removeInstrumentSlot (int slot);

    /** The index counts through the kind's whole list, not through one track's share of it. */
    void removeInsert (SlotKind, int index);
    void swapInserts (SlotKind, int first, int second);

    /** Takes out the return's plug-in, loaded or not, or else its built-in effect. */
    void removeAuxEffect (int aux);

    void setInsertBypass (InsertPlugin& insert, bool bypass) { edit (insert.bypass, bypass); }
    void setInsertTarget (InsertPlugin& insert, int track) { edit (insert.targetTrack, track); }
    void setInstrumentMidiChannel (InstrumentPlugin& entry, int channel) { edit (entry.midiChannel, channel); }
    void setInstrumentMidiRoute (InstrumentPlugin& entry, int slot) { edit (entry.midiRouteTarget, slot); }

    /** For opening a reel, so it does not mark it changed. Prepares the entries, and abandons loads under way. */
    void replaceContents (InstrumentList, EffectSlots);

    /** Fills a placeholder that `replaceContents` brought, unless it has been removed by then. */
    void restorePluginAsync (const std::shared_ptr<RackEntry>&, const juce::PluginDescription&, SlotKind,
                             juce::MemoryBlock state);

private:
    using Entries = std::vector<std::shared_ptr<RackEntry>>;

    template <typename Value>
    void edit (Relaxed<Value>& setting, Value value)
    {
        setting = value;
        edited();
    }

    void edited();
    Entries getAllEntries() const;
    int slotOf (const std::shared_ptr<InstrumentPlugin>&) const;
    int revisionOf (SlotTarget) const;
    void retire (const Entries&);

    template <typename Entry>
    std::shared_ptr<Entry> prepared (std::shared_ptr<Entry>) const;

    std::shared_ptr<RackEntry> install (std::unique_ptr<juce::AudioPluginInstance>, const juce::String& path,
                                        SlotTarget);
    std::shared_ptr<InstrumentPlugin> place (std::shared_ptr<InstrumentPlugin>, SlotTarget);
    std::shared_ptr<InsertPlugin> place (std::shared_ptr<InsertPlugin>, SlotTarget);
    void setAuxSlot (int aux, AuxSlot);

    EngineLocks& locks;
    ChangeFlag& changes;
    Notices& notices;
    Routing& routing;

    juce::ListenerList<Listener> listeners;
    Entries retired;

    /** Counted up by whatever makes a load that is under way unwanted. */
    int contentsRevision = 0;
    std::array<int, numAuxReturns> auxRevisions {};

    JUCE_DECLARE_WEAK_REFERENCEABLE (Rack)
};

/** What a stored source code becomes when an instrument slot is removed and the later ones move up. */
int sourceAfterRemoval (int sourceCode, int removedSlot) noexcept;
} // namespace corvan
