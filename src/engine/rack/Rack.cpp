/*
 * Carries devices from loading or construction into the rack's lists, and out of them again. A new
 * entry passes through prepared and then place, which changes a list only within a
 * ScopedSuspension. Entries that leave go through retire, which tells the listeners and holds a
 * reference until a posted message drops it. Plug-ins arrive later through callbacks, which first
 * check by revision or by membership that they are still wanted. Edits end in edited(), while
 * replaceContents and restorePluginAsync send the change message alone.
 */
#include "engine/rack/Rack.h"

#include "instruments/sampler/SamplerKit.h"

namespace corvan
{
namespace
{
bool isAuxReturn (int index) noexcept
{
    return juce::isPositiveAndBelow (index, numAuxReturns);
}

bool isIn (const InsertList* list, int index) noexcept
{
    return list != nullptr && juce::isPositiveAndBelow (index, (int) list->size());
}
} // namespace

Rack::Rack (EngineLocks& engineLocks, ChangeFlag& changeFlag, Notices& noticesToPost, Routing& trackRouting,
            const Parameters& parameters)
    : instruments (changeFlag),
      effects (parameters),
      locks (engineLocks),
      changes (changeFlag),
      notices (noticesToPost),
      routing (trackRouting)
{
    prepare (fallbackSampleRate, fallbackBlockSize);
}

Rack::~Rack()
{
    for (const auto& entry : getAllEntries())
        listeners.call (&Listener::entryLeaving, *entry);
}

void Rack::prepare (double sampleRate, int maxBlockSize)
{
    host.sampleRate = sampleRateOrFallback (sampleRate);
    host.blockSize = maxBlockSize > 0 ? maxBlockSize : fallbackBlockSize;

    for (const auto& entry : getAllEntries())
        prepared (entry);
}

template <typename Entry>
std::shared_ptr<Entry> Rack::prepared (std::shared_ptr<Entry> entry) const
{
    entry->prepare (host.sampleRate, host.blockSize);
    return entry;
}

void Rack::loadPluginAsync (const juce::PluginDescription& description, SlotTarget target, LoadCompletion completion)
{
    // Slots can move while the plug-in loads, so the instrument to be replaced is remembered, not its number.
    std::weak_ptr<InstrumentPlugin> toReplace;

    if (target.kind == SlotKind::instrument && instruments.at (target.index) != nullptr)
        toReplace = instruments.instrumentSlots[(std::size_t) target.index];

    // The raw `this` holds because the host is a member: createAsync drops the callback once the
    // host is gone. The revision is taken now and compared on arrival, so a reel opened or a
    // return refilled in between makes the plug-in unwanted.
    const auto arrive = [=, this, revision = revisionOf (target)] (std::unique_ptr<juce::AudioPluginInstance> plugin)
    {
        // If there was no instrument to replace, or it has left the rack, slotOf finds no match
        // and returns the list's size, so place appends the plug-in if there is room.
        const auto index = target.kind == SlotKind::instrument ? slotOf (toReplace.lock()) : target.index;
        std::shared_ptr<RackEntry> entry;

        if (plugin != nullptr && revision == revisionOf (target))
            entry = install (std::move (plugin), description.fileOrIdentifier, { target.kind, index });

        if (completion != nullptr)
            completion (entry);
    };

    host.createAsync (description, target.kind, {}, arrive);
}

std::shared_ptr<RackEntry> Rack::install (std::unique_ptr<juce::AudioPluginInstance> plugin, const juce::String& path,
                                          SlotTarget target)
{
    // Worked out before the plug-in is moved into its entry, but shown only if the entry finds a
    // place.
    const auto warning = describeHighLatency (*plugin, target.kind, host.sampleRate);

    const auto fillAndPlace = [&] (auto entry) -> std::shared_ptr<RackEntry>
    {
        // The entry is not in the rack yet, so adopting needs no suspension here, unlike in
        // restorePluginAsync.
        prepared (entry)->adopt (std::move (plugin), changes);
        entry->customPath = path;
        return place (entry, target);
    };

    auto entry = target.kind == SlotKind::instrument ? fillAndPlace (std::make_shared<InstrumentPlugin>())
                                                     : fillAndPlace (std::make_shared<InsertPlugin>());

    if (entry != nullptr && warning.isNotEmpty())
        notices.show ("High Latency Plugin", warning);

    return entry;
}

std::shared_ptr<InstrumentPlugin> Rack::createBuiltInInstrument (InstrumentType type, int slot)
{
    auto entry = prepared (std::make_shared<InstrumentPlugin> (type));

    if (auto* sampler = dynamic_cast<PadSamplerEngine*> (entry->engine.get()))
        loadSamplerKit (*sampler);

    return place (entry, { SlotKind::instrument, slot });
}

std::shared_ptr<InsertPlugin> Rack::addBuiltInInsert (EffectType type, SlotTarget target)
{
    if (target.kind == SlotKind::auxReturn && ! AuxSlot::canRun (type))
        return nullptr;

    return place (prepared (std::make_shared<InsertPlugin> (type)), target);
}

std::shared_ptr<InstrumentPlugin> Rack::place (std::shared_ptr<InstrumentPlugin> entry, SlotTarget target)
{
    auto& slots = instruments.instrumentSlots;

    // A slot of -1, or any other outside the list, holds nothing to replace and so means
    // appending.
    if (const auto* previous = instruments.at (target.index))
    {
        entry->midiChannel = previous->midiChannel;
        // Retired before the swap: the listeners run outside the suspension, and the reference
        // held in `retired` keeps the old instrument from being destroyed within it.
        retire ({ slots[(std::size_t) target.index] });

        const ScopedSuspension suspension (locks);
        instruments.replace (target.index, entry);
    }
    else if ((int) slots.size() < maxInstrumentSlots)
    {
        const ScopedSuspension suspension (locks);
        slots.push_back (entry);
    }
    else
    {
        return nullptr;
    }

    edited();
    return entry;
}

std::shared_ptr<InsertPlugin> Rack::place (std::shared_ptr<InsertPlugin> entry, SlotTarget target)
{
    if (target.kind == SlotKind::auxReturn && isAuxReturn (target.index))
    {
        setAuxSlot (target.index, entry->instance != nullptr ? AuxSlot { entry, nullptr } : AuxSlot { nullptr, entry });
        return entry;
    }

    if (target.kind != SlotKind::masterInsert)
        entry->targetTrack = target.index;

    if (! effects.hasRoom (target.kind, entry->targetTrack))
        return nullptr;

    {
        const ScopedSuspension suspension (locks);
        effects.listOf (target.kind)->push_back (entry);
    }

    edited();
    return entry;
}

void Rack::setAuxSlot (int aux, AuxSlot replacement)
{
    auto& slot = effects.auxSlots[(std::size_t) aux];
    // The built-in effect is retired only if it does not carry over. It does when removeAuxEffect
    // takes out a plug-in and leaves the effect beside it in place.
    retire ({ slot.hosted, slot.builtIn != replacement.builtIn ? slot.builtIn : nullptr });
    // Any change to the return, a removal included, turns away a load still under way for it.
    ++auxRevisions[(std::size_t) aux];

    {
        const ScopedSuspension suspension (locks);
        slot = std::move (replacement);
    }

    edited();
}

void Rack::removeAuxEffect (int aux)
{
    if (! isAuxReturn (aux))
        return;

    const auto& slot = effects.auxSlots[(std::size_t) aux];
    setAuxSlot (aux, { nullptr, slot.hosted != nullptr ? slot.builtIn : nullptr });
}

void Rack::removeInstrumentSlot (int slot)
{
    if (instruments.at (slot) == nullptr)
        return;

    retire ({ instruments.instrumentSlots[(std::size_t) slot] });

    {
        const ScopedSuspension suspension (locks);
        instruments.remove (slot);

        // The slots and the track sources that point at them change within one suspension, so no
        // block sees a track reading from the wrong instrument.
        for (auto& track : routing.tracks)
            track.inputSource = sourceAfterRemoval (track.inputSource, slot);

        juce::NullCheckedInvocation::invoke (onInstrumentSlotRemoved, slot);
    }

    edited();
}

void Rack::removeInsert (SlotKind kind, int index)
{
    auto* list = effects.listOf (kind);

    if (! isIn (list, index))
        return;

    retire ({ (*list)[(std::size_t) index] });

    {
        const ScopedSuspension suspension (locks);
        list->erase (list->begin() + index);
    }

    edited();
}

void Rack::swapInserts (SlotKind kind, int first, int second)
{
    if (auto* list = effects.listOf (kind); first != second && isIn (list, first) && isIn (list, second))
    {
        const ScopedSuspension suspension (locks);
        std::swap ((*list)[(std::size_t) first], (*list)[(std::size_t) second]);
    }

    edited();
}

void Rack::replaceContents (InstrumentList newInstruments, EffectSlots newEffects)
{
    for (const auto& entry : newInstruments)
        prepared (entry);

    for (const auto& entry : newEffects.getAllEntries())
        prepared (entry);

    retire (getAllEntries());
    // Loads that loadPluginAsync started before this are refused when they arrive.
    ++contentsRevision;

    {
        const ScopedSuspension suspension (locks);
        instruments.replaceAll (std::move (newInstruments));
        // Assigns only the EffectSlots part, so whatever else EffectRack holds is kept.
        static_cast<EffectSlots&> (effects) = std::move (newEffects);
    }

    sendChangeMessage();
}

void Rack::restorePluginAsync (const std::shared_ptr<RackEntry>& placeholder,
                               const juce::PluginDescription& description, SlotKind kind, juce::MemoryBlock state)
{
    const auto arrive = [this, weak = std::weak_ptr (placeholder)] (std::unique_ptr<juce::AudioPluginInstance> plugin)
    {
        const auto entry = weak.lock();

        // Being alive is not enough, as a removed placeholder may still wait in `retired`. One
        // already destroyed gives nullptr, which matches no entry, so its plug-in is dropped too.
        if (std::ranges::count (getAllEntries(), entry) == 0)
            return;

        if (plugin != nullptr)
        {
            const ScopedSuspension suspension (locks);
            entry->adopt (std::move (plugin), changes);
        }

        // If the load failed there is no instance, and the saved element stays with the entry.
        if (entry->instance != nullptr)
            entry->savedElement.reset();

        entry->loading = false;
        sendChangeMessage();
    };

    placeholder->loading = true;
    host.createAsync (description, kind, std::move (state), arrive);
}

void Rack::edited()
{
    changes.markDirty();
    sendChangeMessage();
}

Rack::Entries Rack::getAllEntries() const
{
    Entries entries (instruments.instrumentSlots.begin(), instruments.instrumentSlots.end());
    std::ranges::copy (effects.getAllEntries(), std::back_inserter (entries));
    return entries;
}

int Rack::slotOf (const std::shared_ptr<InstrumentPlugin>& entry) const
{
    const auto& slots = instruments.instrumentSlots;
    return (int) (std::ranges::find (slots, entry) - slots.begin());
}

int Rack::revisionOf (SlotTarget target) const
{
    const auto onAux = target.kind == SlotKind::auxReturn && isAuxReturn (target.index);
    // Both counters only rise, so the sum changes when either does: 2 and 1 give 3, and opening a
    // reel makes it 4. Instruments and inserts depend on the contents alone.
    return contentsRevision + (onAux ? auxRevisions[(std::size_t) target.index] : 0);
}

// Each call posts its own release. The first to run empties the list for all, and later ones find
// nothing left.
void Rack::retire (const Entries& entries)
{
    for (const auto& entry : entries)
    {
        if (entry != nullptr)
        {
            listeners.call (&Listener::entryLeaving, *entry);
            retired.push_back (entry);
        }
    }

    // The caller may be running inside the entry's own editor, and a destructor must not lengthen the suspension.
    const auto release = [rack = juce::WeakReference (this)]
    {
        // The message may outlive the rack, whose `retired` list has then gone with it.
        if (rack != nullptr)
            std::exchange (rack->retired, {}).clear();
    };

    notices.post (release);
}

// With slot 2 removed, a source on unit 1 keeps its code, one on unit 2 becomes none, and one on
// unit 3 moves to unit 2. Sources of other kinds come back unchanged.
int sourceAfterRemoval (int sourceCode, int removedSlot) noexcept
{
    auto source = Source::fromCode (sourceCode);
    const auto fromRack = source.kind == Source::Kind::instrument || source.kind == Source::Kind::instrumentOutput;

    if (! fromRack || source.unit < removedSlot)
        return sourceCode;

    if (source.unit == removedSlot)
        return Source::noneCode;

    --source.unit;
    return source.toCode();
}
} // namespace corvan
