/*
 * Turns rack entries into XML elements and back. Writing picks the element by whether the entry
 * has a built-in device, then adds the routing or placement that both kinds share. Reading picks
 * by tag: a built-in entry is made from its type number and its device reads the rest, while a
 * hosted one becomes a placeholder. The shared numbers are then checked against their ranges, so
 * that a bad one cannot become a slot or track index.
 */
#include "engine/rack/EntryState.h"

#include "engine/Limits.h"
#include "engine/rack/SavedPlugin.h"

namespace corvan
{
namespace
{
constexpr auto builtInPrefix = "BUILTIN_";
constexpr int lastMidiChannel = 16;

/** A type that this version does not know keeps its element, as a missing plug-in does. */
template <typename Device>
void readDevice (RackEntry& entry, Device* device, const juce::XmlElement& element)
{
    if (device != nullptr)
        device->readState (element);
    else
        entry.savedElement = std::make_unique<juce::XmlElement> (element);
}

std::unique_ptr<juce::XmlElement> writeBuiltInInstrument (const InstrumentPlugin& entry)
{
    auto element = std::make_unique<juce::XmlElement> (builtInInstrumentTag);
    element->setAttribute ("type", (int) entry.type);
    element->setAttribute ("presetName", entry.presetName);

    if (entry.type == InstrumentType::arpSeq)
    {
        // writeInstrumentState() stores the same slot again as midiRouteTarget. On reading, this
        // one counts only when the other is absent.
        element->setAttribute ("arpRouteTarget", entry.midiRouteTarget);
        element->setAttribute ("arpRouteChannel", entry.arpRouteChannel);
        element->setAttribute ("arpRoutePrompted", entry.arpRoutePrompted);
    }

    entry.engine->writeState (*element);
    return element;
}

std::shared_ptr<InstrumentPlugin> readBuiltInInstrument (const juce::XmlElement& element)
{
    auto entry = std::make_shared<InstrumentPlugin> ((InstrumentType) element.getIntAttribute ("type"));
    entry->presetName = element.getStringAttribute ("presetName", entry->presetName);

    if (entry->type == InstrumentType::arpSeq)
    {
        entry->arpRouteChannel = readIntWithin (element, "arpRouteChannel", 1, lastMidiChannel, 1);
        // A missing attribute reads as true here, although a newly made entry starts with false.
        entry->arpRoutePrompted = element.getBoolAttribute ("arpRoutePrompted", true);
    }

    readDevice (*entry, entry->engine.get(), element);
    return entry;
}

void writePlacement (juce::XmlElement& element, const InsertPlugin& entry)
{
    element.setAttribute ("targetTrack", entry.targetTrack);
    element.setAttribute ("bypass", entry.bypass.get());
}

template <typename Entry>
std::shared_ptr<Entry> makePlaceholder (const juce::XmlElement& element)
{
    auto entry = std::make_shared<Entry>();
    readPlaceholder (*entry, element);
    return entry;
}
} // namespace

void writeInstrumentState (juce::XmlElement& container, const InstrumentPlugin& entry)
{
    // A built-in entry of an unknown type has no engine, so it goes through writePluginState()
    // like a hosted one. When that returns null, nothing is added to the container.
    if (auto element =
            entry.engine != nullptr ? writeBuiltInInstrument (entry) : writePluginState (entry, hostedInstrumentTag))
    {
        element->setAttribute ("midiChannel", entry.midiChannel);
        element->setAttribute ("midiRouteTarget", entry.midiRouteTarget);
        container.addChildElement (element.release());
    }
}

std::shared_ptr<InstrumentPlugin> readInstrumentState (const juce::XmlElement& element)
{
    auto entry = element.hasTagName (builtInInstrumentTag) ? readBuiltInInstrument (element)
                                                           : makePlaceholder<InstrumentPlugin> (element);

    // Negative numbers all become -1, no MIDI input, so -5 reads as -1. A missing attribute gives
    // 0, which is allChannels, and 17 lies above the last channel and gives allChannels too.
    const auto channel = juce::jmax (-1, element.getIntAttribute ("midiChannel"));
    entry->midiChannel = channel <= lastMidiChannel ? channel : InstrumentPlugin::allChannels;

    // The choice goes by presence and not by value: a midiRouteTarget that is out of range gives
    // noRoute, without a look at arpRouteTarget.
    const auto* routeAttribute = element.hasAttribute ("midiRouteTarget") ? "midiRouteTarget" : "arpRouteTarget";
    entry->midiRouteTarget =
        readIntWithin (element, routeAttribute, 0, maxInstrumentSlots - 1, InstrumentPlugin::noRoute);

    return entry;
}

void writeInsertState (juce::XmlElement& container, const InsertPlugin& entry, const juce::String& hostedTag)
{
    if (entry.effect != nullptr)
    {
        // The container owns the new element from the start, so it is filled in through a
        // reference. The hosted branch has to release its element into the container instead.
        auto& element = *container.createNewChildElement (builtInPrefix + hostedTag);
        element.setAttribute ("type", (int) entry.type);
        writePlacement (element, entry);
        entry.effect->writeState (element);
    }
    else if (auto element = writePluginState (entry, hostedTag))
    {
        writePlacement (*element, entry);
        container.addChildElement (element.release());
    }
}

std::shared_ptr<InsertPlugin> readInsertState (const juce::XmlElement& element)
{
    // The prefix alone tells the two kinds apart, so this works for the tag of any insert list.
    const auto isBuiltIn = element.getTagName().startsWith (builtInPrefix);

    auto entry = isBuiltIn ? std::make_shared<InsertPlugin> ((EffectType) element.getIntAttribute ("type"))
                           : makePlaceholder<InsertPlugin> (element);

    if (isBuiltIn)
        readDevice (*entry, entry->effect.get(), element);

    entry->targetTrack = readTargetTrack (element);
    entry->bypass = element.getBoolAttribute ("bypass");
    return entry;
}

int readTargetTrack (const juce::XmlElement& element)
{
    return readIntWithin (element, "targetTrack", 0, maxTracks - 1, InsertPlugin::noTrack);
}

int readIntWithin (const juce::XmlElement& element, juce::StringRef attribute, int lowest, int highest, int fallback)
{
    // The fallback need not lie within the range, which lets it be a marker: for a target track,
    // -3 is below 0 and gives noTrack, and so does a missing attribute.
    const auto value = element.getIntAttribute (attribute, fallback);
    return value >= lowest && value <= highest ? value : fallback;
}
} // namespace corvan
