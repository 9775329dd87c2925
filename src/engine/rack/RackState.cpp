/*
 * Turns the rack, the routing and the groups into one XML element and back. Writing walks the
 * slots and lists in order. Reading fills the rack with entries first, then takes the routing, and
 * last asks for the hosted plug-ins, which arrive asynchronously in the entries that are already
 * in place. The tags and tables at the top serve both directions, so a change to one of them also
 * changes what stored reels can be read.
 */
#include "engine/rack/RackState.h"

#include "engine/rack/EntryState.h"
#include "engine/rack/RoutingState.h"
#include "engine/rack/SavedPlugin.h"

#include <ranges>

namespace corvan
{
namespace
{
constexpr auto instrumentsTag = "INSTRUMENTS";
constexpr auto routingTag = "ROUTING";
constexpr std::array auxTags { "AUX1", "AUX2" };
constexpr std::array auxBuiltInAttributes { "aux1BuiltIn", "aux2BuiltIn" };

struct InsertListFormat
{
    SlotKind kind;
    const char* containerTag;
    const char* hostedTag;
};

// Writing, reading and restoring all loop over this table, so a new kind of insert list needs one
// row here. The order of the rows is the order of the containers in the element and of the
// requests to load.
constexpr InsertListFormat insertLists[] = {
    { SlotKind::inputInsert, "INSERTS", "INSERT_PLUGIN" },
    { SlotKind::trackInsert, "TRACK_INSERTS", "TRACK_PLUGIN" },
    { SlotKind::masterInsert, "MASTER_INSERTS", "MASTER_PLUGIN" },
};

// The pointers lead into `state` and last no longer than it does. A missing container gives an
// empty list.
std::vector<const juce::XmlElement*> entriesIn (const juce::XmlElement& state, juce::StringRef containerTag)
{
    std::vector<const juce::XmlElement*> entries;

    if (const auto* container = state.getChildByName (containerTag))
        for (const auto* child : container->getChildIterator())
            if (! child->isTextElement())
                entries.push_back (child);

    return entries;
}

InstrumentList readInstruments (const juce::XmlElement& state)
{
    auto elements = entriesIn (state, instrumentsTag);

    // Reels from before the rack had slots name their one instrument on the root.
    juce::XmlElement onlyBuiltIn (builtInInstrumentTag);
    // A missing attribute reads as 0, which counts below as no instrument. `elements` may point to
    // this local element, so it has to be read before the function returns.
    onlyBuiltIn.setAttribute ("type", state.getIntAttribute ("builtInInstrument"));

    // The single instrument goes behind those from the slots, and a hosted one wins over a
    // built-in one. When the slots already fill maxInstrumentSlots, `take` drops it.
    if (const auto* onlyHosted = state.getChildByName (hostedInstrumentTag))
        elements.push_back (onlyHosted);
    else if (onlyBuiltIn.getIntAttribute ("type") != 0)
        elements.push_back (&onlyBuiltIn);

    InstrumentList instruments;

    for (const auto* element : elements | std::views::take (maxInstrumentSlots))
        instruments.push_back (readInstrumentState (*element));

    return instruments;
}

AuxSlot readAuxSlot (const juce::XmlElement& state, std::size_t aux)
{
    AuxSlot slot;

    // The number comes straight from the reel and may match no effect, so canRun decides before a
    // device is made.
    if (const auto type = (EffectType) state.getIntAttribute (auxBuiltInAttributes[aux]); AuxSlot::canRun (type))
        slot.builtIn = std::make_shared<InsertPlugin> (type);

    if (const auto* element = state.getChildByName (auxTags[aux]))
    {
        slot.hosted = std::make_shared<InsertPlugin>();
        readPlaceholder (*slot.hosted, *element);
    }

    return slot;
}

EffectSlots readEffects (const juce::XmlElement& state)
{
    EffectSlots effects;

    for (std::size_t aux = 0; aux < numAuxReturns; ++aux)
        effects.auxSlots[aux] = readAuxSlot (state, aux);

    // hasRoom is asked again for each element, against the list as filled so far. The first ones
    // in the reel therefore stay and later ones are left out.
    for (const auto& list : insertLists)
        for (const auto* element : entriesIn (state, list.containerTag))
            if (effects.hasRoom (list.kind, readTargetTrack (*element)))
                effects.listOf (list.kind)->push_back (readInsertState (*element));

    return effects;
}
} // namespace

RackState::RackState (Rack& rackToKeep, Routing& routingToKeep, TrackGroups& groupsToKeep, ValidationOptions options)
    : rack (rackToKeep),
      routing (routingToKeep),
      groups (groupsToKeep),
      validation (std::move (options))
{
}

std::unique_ptr<juce::XmlElement> RackState::writeRackState() const
{
    auto state = std::make_unique<juce::XmlElement> (tagName);
    auto& instruments = *state->createNewChildElement (instrumentsTag);

    for (const auto& entry : rack.instruments.instrumentSlots)
        writeInstrumentState (instruments, *entry);

    for (std::size_t aux = 0; aux < numAuxReturns; ++aux)
    {
        const auto& [hosted, builtIn] = rack.effects.auxSlots[aux];
        // Hosted and built-in devices are stored side by side, so a return that has both gets both
        // back.
        state->setAttribute (auxBuiltInAttributes[aux], (int) (builtIn != nullptr ? builtIn->type : EffectType::none));

        if (hosted != nullptr)
            state->addChildElement (writePluginState (*hosted, auxTags[aux]).release());
    }

    for (const auto& list : insertLists)
    {
        auto& container = *state->createNewChildElement (list.containerTag);

        for (const auto& entry : *rack.effects.listOf (list.kind))
            writeInsertState (container, *entry, list.hostedTag);
    }

    writeRoutingState (*state->createNewChildElement (routingTag), routing, groups);
    return state;
}

void RackState::readRackState (const juce::XmlElement& state, const juce::File& reelFolder)
{
    // This comes before restorePlugins, which walks the entries that are put in place here.
    rack.replaceContents (readInstruments (state), readEffects (state));

    // Without this element, routing and groups stay as they were before the call.
    if (const auto* element = state.getChildByName (routingTag))
        readRoutingState (*element, routing, groups);

    restorePlugins (reelFolder);
}

void RackState::restorePlugins (const juce::File& reelFolder)
{
    const auto restore = [&] (const auto& entry, SlotKind kind)
    {
        // An aux return may have no hosted entry, and an entry without a saved element has nothing
        // to load.
        if (entry == nullptr || entry->savedElement == nullptr)
            return;

        // With no description the entry stays a placeholder. Its saved element remains, and the
        // next save writes that back.
        if (const auto description = findLoadablePlugin (*entry, reelFolder, validation))
            rack.restorePluginAsync (entry, *description, kind, readPluginState (*entry->savedElement));
    };

    for (const auto& entry : rack.instruments.instrumentSlots)
        restore (entry, SlotKind::instrument);

    for (const auto& slot : rack.effects.auxSlots)
        restore (slot.hosted, SlotKind::auxReturn);

    for (const auto& list : insertLists)
        for (const auto& entry : *rack.effects.listOf (list.kind))
            restore (entry, list.kind);
}

void RackState::resetToEmptyStudio()
{
    rack.replaceContents ({}, EffectSlots::makeDefault());

    // Only the inputs are reset; the master pair and the tracks' output maps keep their values.
    for (auto& track : routing.tracks)
        track.inputSource = Source::noneCode;

    groups.readState (juce::XmlElement (routingTag));

    // The mixer channels that follow the tracks leave their groups one at a time.
    for (int channel = maxTracks; channel < numMixerChannels; ++channel)
        groups.setChannelGroup (channel, TrackGroups::noGroup);
}
} // namespace corvan
