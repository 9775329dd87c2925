/*
 * Plays the instrument slots for a block and carries MIDI between them. Arpeggiators are rendered
 * first, so their events reach other instruments within the same block, while what an instrument
 * sends on is kept for the next block. Audio goes to fixed channels per slot on two buses, and
 * `silent` records whether the block held any sound. Changes to the slots must keep the queued
 * events and the stored slot numbers in step.
 */
#include "engine/rack/InstrumentRack.h"

#include "engine/Silence.h"

namespace corvan
{
namespace
{
bool reachesChannel (const juce::MidiMessageMetadata& event, int midiChannel) noexcept
{
    constexpr int systemExclusive = 0xf0;
    const int status = event.data[0];

    if (midiChannel <= 0)
        return midiChannel == InstrumentPlugin::allChannels;

    // The low four bits hold the channel counted from 0, so 0x93 is for channel 4. System
    // exclusive has no channel and reaches each slot that listens to one, while other system
    // messages do not.
    return status == systemExclusive || (status < systemExclusive && (status & 0x0f) + 1 == midiChannel);
}

void append (juce::MidiBuffer& destination, const juce::MidiBuffer& source, int numSamples) noexcept
{
    // The block may be shorter than the one in which a routed event was made.
    for (const auto event : source)
        destination.addEvent (event.data, event.numBytes, juce::jlimit (0, numSamples - 1, event.samplePosition));
}
} // namespace

InstrumentRack::InstrumentRack (ChangeFlag& changeFlag) : changes (changeFlag)
{
    reserveMidi (keyboardMidi);
    reserveMidi (slotMidi);

    for (auto* buffers : { &fromArpeggiators, &fromLastBlock, &forNextBlock })
        std::ranges::for_each (*buffers, reserveMidi);
}

void InstrumentRack::render (Block& block) noexcept
{
    const auto numSlots = getNumSlots();
    // The exchange takes the request and clears it in one step, so each request is served in one
    // block and one made meanwhile waits for the next.
    const auto allNotesOff = allNotesOffRequested.exchange (false);

    block.buses.click.clear (0, 0, block.numSamples);
    block.buses.midiOut.clear();
    keyboardFeed.collect (keyboardMidi);
    silent = true;

    // A full pass before the instruments makes slot order irrelevant: an arpeggiator in slot 3 can
    // play slot 0 without a block of delay.
    for (int slot = 0; slot < numSlots; ++slot)
    {
        if (auto* engine = at (slot)->engine.get(); allNotesOff && engine != nullptr)
            engine->allNotesOff();

        if (isArpeggiator (slot))
            renderArpeggiator (slot, block);
    }

    // The loop covers empty slots and arpeggiators too, so that channels they filled under an
    // earlier entry are cleared.
    for (int slot = 0; slot < maxInstrumentSlots; ++slot)
    {
        if (slot < numSlots && ! isArpeggiator (slot))
            renderInstrument (slot, block, allNotesOff);
        else
            publish (slot, nullptr, block);
    }

    for (std::size_t slot = 0; slot < maxInstrumentSlots; ++slot)
    {
        fromArpeggiators[slot].clear();
        // The swap hands the events over without copying them. What comes back is the queue just
        // played, which is cleared for reuse.
        fromLastBlock[slot].swapWith (forNextBlock[slot]);
        forNextBlock[slot].clear();
    }

    silent = silent && isSilent ({ block.buses.click.getReadPointer (0), (std::size_t) block.numSamples });
}

void InstrumentRack::gatherMidi (int slot, const Block& block) noexcept
{
    const int midiChannel = at (slot)->midiChannel;
    slotMidi.clear();

    for (const auto event : block.buses.instrumentMidi)
        if (reachesChannel (event, midiChannel))
            slotMidi.addEvent (event.data, event.numBytes, event.samplePosition);

    // The keyboard goes by the target slot alone, whatever MIDI channel the slot listens to.
    if (const int target = noteTargetSlot; target == allSlots || target == slot)
        append (slotMidi, keyboardMidi, block.numSamples);
}

void InstrumentRack::renderArpeggiator (int slot, Block& block) noexcept
{
    gatherMidi (slot, block);
    // After this call slotMidi holds the generated events and no longer the input. Without a route
    // they go to the MIDI output, whereas renderInstrument() drops unrouted ones.
    at (slot)->render (slotMidi, block.numSamples, block.time, nullptr);

    auto* route = routeOf (slot, fromArpeggiators);
    append (route != nullptr ? *route : block.buses.midiOut, slotMidi, block.numSamples);
}

void InstrumentRack::renderInstrument (int slot, Block& block, bool allNotesOff) noexcept
{
    gatherMidi (slot, block);
    append (slotMidi, fromArpeggiators[(std::size_t) slot], block.numSamples);
    append (slotMidi, fromLastBlock[(std::size_t) slot], block.numSamples);

    // This comes after gatherMidi(), which empties slotMidi, and it is how a hosted plug-in learns
    // of the request.
    if (allNotesOff)
        addAllNotesOff (slotMidi);

    const auto& audio =
        at (slot)->render (slotMidi, block.numSamples, block.time, block.buses.click.getWritePointer (0));
    publish (slot, &audio, block);

    if (auto* route = routeOf (slot, forNextBlock))
        append (*route, slotMidi, block.numSamples);
}

void InstrumentRack::publish (int slot, const juce::AudioBuffer<float>* audio, Block& block) noexcept
{
    const auto numChannels = audio != nullptr ? juce::jmin (audio->getNumChannels(), maxOutputsPerInstrument) : 0;
    // Remembering the last count limits clearing to channels that were in use. A slot that goes
    // from two channels to none clears both once, and later blocks leave them alone.
    const auto numBefore = std::exchange (numChannelsInUse[(std::size_t) slot], numChannels);

    const auto fill = [&] (juce::AudioBuffer<float>& bus, int channelsPerSlot)
    {
        for (int channel = 0; channel < juce::jmin (channelsPerSlot, juce::jmax (numChannels, numBefore)); ++channel)
        {
            if (channel < numChannels)
                bus.copyFrom (slot * channelsPerSlot + channel, 0, audio->getReadPointer (channel), block.numSamples);
            else
                bus.clear (slot * channelsPerSlot + channel, 0, bus.getNumSamples());
        }
    };

    fill (block.buses.instruments, 2);
    fill (block.buses.instrumentOutputs, maxOutputsPerInstrument);

    // The flag can only fall here, and the scan stops at the first channel with sound.
    for (int channel = 0; channel < numChannels && silent; ++channel)
        silent = isSilent ({ audio->getReadPointer (channel), (std::size_t) block.numSamples });
}

juce::MidiBuffer* InstrumentRack::routeOf (int slot, MidiPerSlot& buffers) const noexcept
{
    const int target = at (slot)->midiRouteTarget;
    // A slot routed to itself counts as unrouted, which keeps it from feeding its own events back.
    // noRoute is negative and fails the range test.
    return target != slot && juce::isPositiveAndBelow (target, maxInstrumentSlots) ? &buffers[(std::size_t) target]
                                                                                   : nullptr;
}

void InstrumentRack::followTransport (const SyncEvents& events) noexcept
{
    for (const auto& entry : instrumentSlots)
        if (entry->engine != nullptr)
            entry->engine->followTransport (events);
}

bool InstrumentRack::startOnBarLine() noexcept
{
    auto anyStarted = false;

    for (const auto& entry : instrumentSlots)
        if (entry->engine != nullptr && entry->engine->startOnBarLine())
            anyStarted = true;

    return anyStarted;
}

void InstrumentRack::applyLearnedValue (InstrumentType type, juce::StringRef learnId, float proportion) noexcept
{
    const auto holdsType = [this, type] (int slot) { return at (slot) != nullptr && at (slot)->type == type; };
    const int target = noteTargetSlot;

    // The keyboard's target wins if it holds this type. With the type in slots 1 and 3, target 3
    // changes slot 3 alone, while a target holding another type changes both.
    for (int slot = 0; slot < getNumSlots(); ++slot)
        if (holdsType (slot) && (slot == target || ! holdsType (target)))
            setBuiltInInstrumentParameter (slot, learnId, proportion);
}

void InstrumentRack::setBuiltInInstrumentParameter (int slot, juce::StringRef learnId, float proportion) noexcept
{
    if (auto* entry = at (slot))
    {
        if (entry->engine != nullptr)
            entry->engine->applyLearnedValue (learnId, proportion);

        changes.markDirty();
    }
}

bool InstrumentRack::anyRackSlotLoaded() const noexcept
{
    return std::ranges::any_of (instrumentSlots, [] (const auto& entry) { return entry->instance != nullptr; });
}

InstrumentPlugin* InstrumentRack::at (int slot) const noexcept
{
    return juce::isPositiveAndBelow (slot, getNumSlots()) ? instrumentSlots[(std::size_t) slot].get() : nullptr;
}

// The slot must hold an entry, as routeOf() reads its route, and that has to happen before the
// entry is overwritten. The note-offs wait in fromLastBlock, which the next render plays.
void InstrumentRack::replace (int slot, std::shared_ptr<InstrumentPlugin> entry)
{
    // Nobody else would end the notes that the leaving instrument holds in another.
    if (auto* route = routeOf (slot, fromLastBlock))
        addAllNotesOff (*route);

    instrumentSlots[(std::size_t) slot] = std::move (entry);
}

void InstrumentRack::replaceAll (InstrumentList entries)
{
    instrumentSlots = std::move (entries);

    // Queued events are filed by slot number and would otherwise play on whatever entry now has
    // that number.
    for (auto& routed : fromLastBlock)
        routed.clear();

    // A target left over from a fuller rack would leave the keyboards mute.
    if (noteTargetSlot >= getNumSlots())
        noteTargetSlot = 0;
}

void InstrumentRack::remove (int slot)
{
    const auto renumber = [slot] (Relaxed<int>& reference, int ifRemoved)
    {
        // With slot 2 removed, a reference to 4 becomes 3, one to 2 becomes ifRemoved, and 1 or a
        // negative marker stays.
        if (const int target = reference; target >= slot)
            reference = target == slot ? ifRemoved : target - 1;
    };

    // The note-offs are queued under the old numbering, so this must precede the shift below,
    // which moves them along with their target.
    replace (slot, nullptr);
    instrumentSlots.erase (instrumentSlots.begin() + slot);

    // Each queue moves down one place with its slot, and the removed slot's own queue ends up
    // last, where it is cleared.
    for (auto later = (std::size_t) slot + 1; later < maxInstrumentSlots; ++later)
        fromLastBlock[later - 1].swapWith (fromLastBlock[later]);

    fromLastBlock.back().clear();
    renumber (noteTargetSlot, 0);

    for (const auto& entry : instrumentSlots)
        renumber (entry->midiRouteTarget, InstrumentPlugin::noRoute);
}
} // namespace corvan
