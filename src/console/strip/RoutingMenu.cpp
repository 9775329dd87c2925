/*
 * Builds the menu in which a track's source and outputs are chosen, and writes a choice back into
 * the routing. An item carries its whole meaning in its id: building turns sources and output
 * channels into ids, and applying turns the id back, so both directions must change together. Ids
 * below `mainMix` are sources, the rest are destinations. The label and its colour are read from
 * the same routing, so they follow a choice once they are asked for again.
 */
#include "console/strip/RoutingMenu.h"

namespace corvan
{
namespace
{
using Kind = Source::Kind;

/** A source's item has its code for an id, except that no id can be 0 or less. */
enum ItemId
{
    firstHardwareInput = 1,
    disconnect = 999,
    mainMix = 1000,
    firstDirectOutput = 1001,
    directOutsPreFader = 2000,
    neverChosen = 9999
};

// The shift works on 32 bits, so `maxDeviceChannels` must stay below 32. Four channels would give
// 0b1111.
constexpr std::uint32_t allOutputBits = (1u << maxDeviceChannels) - 1;

juce::String numberOf (int index)
{
    return juce::String (index + 1);
}

// The inverse of `sourceCodeOf`. Hardware codes count from 0 and move up by one, so input 0 gets
// id 1; other connected sources use their code unchanged, which therefore must not fall among the
// hardware ids or reach `mainMix`.
int itemIdOf (Source source)
{
    if (source.kind == Kind::none)
        return disconnect;

    return source.kind == Kind::hardware ? firstHardwareInput + source.unit : source.toCode();
}

TrackInputSource sourceCodeOf (int itemId)
{
    // This has to be asked first, since 999 would otherwise be returned as if it were a source's
    // own code.
    if (itemId == disconnect)
        return Source::noneCode;

    // Ids from 1 to `maxDeviceChannels` are hardware inputs, so id 3 becomes code 2. Higher ids
    // are codes already.
    return itemId < firstHardwareInput + maxDeviceChannels ? itemId - firstHardwareInput : itemId;
}

// All master bits must be set. A track that feeds just one side of the pair does not count as
// being on the main mix.
bool isOnMainMix (const Routing& routing, int track)
{
    return (routing.tracks[(std::size_t) track].outMap & routing.masterBits()) == routing.masterBits();
}

// A device may name fewer channels than it is asked for; channel 3 without a name then reads
// "Input 4" or "Out 4".
juce::String socketName (const DeviceSockets::Side& side, int channel, const juce::String& fallback)
{
    return channel < side.names.size() ? side.names[channel] : fallback + numberOf (channel);
}

/** Of the first channels, as far as they have codes. */
juce::StringArray outputNamesOf (const juce::AudioPluginInstance& plugin)
{
    juce::StringArray names;

    for (int index = 0; index < plugin.getBusCount (false); ++index)
    {
        const auto& bus = *plugin.getBus (false, index);
        const auto width = bus.getNumberOfChannels();

        // The limit holds across all buses together, because `names` keeps growing from one bus to
        // the next.
        for (int channel = 0; channel < width && names.size() < maxOutputsPerInstrument; ++channel)
        {
            const auto side = width == 2 ? juce::String (channel == 0 ? " L" : " R") : " " + numberOf (channel);
            // A stereo bus "Main" gives "Main L" and "Main R", a wider one "Main 1", "Main 2" and
            // so on, and a mono one just "Main". A bus without a name is numbered by its place in
            // the whole list, so the numbers run on over several such buses.
            names.add (bus.getName().isEmpty() ? "Out " + numberOf (names.size())
                                               : bus.getName() + (width == 1 ? juce::String() : side));
        }
    }

    return names;
}

// These types get an item for each side. The others share one item for both, apart from `arpSeq`,
// which gets none.
bool hasTwoSides (InstrumentType type)
{
    using enum InstrumentType;
    return type == none || type == padSampler || type == reedPiano || type == tinePiano;
}

class SourceMenu
{
public:
    SourceMenu (const Engine& engine, int track, const std::optional<DeviceSockets>& device)
        : current (engine.routing.sourceOf (track))
    {
        menu.addSectionHeader ("Hardware Inputs");

        if (device)
            addHardwareInputs (device->inputs);

        menu.addSectionHeader ("Digital Routing");

        for (int slot = 0; const auto& entry : engine.rack.instruments.instrumentSlots)
            addInstrument (slot++, *entry);

        menu.addSectionHeader ("Internal Bounce");

        // A track is not offered itself as a source, but it keeps its place in the count, so the
        // other numbers stay true.
        for (int other = 0; other < engine.reel.getNumTracks(); ++other)
            if (other != track)
                addTrack (other, engine.parameters.getTrackName (other));

        addFixedSources();
    }

    juce::PopupMenu menu;

private:
    void add (juce::PopupMenu& to, Source source, const juce::String& text) const
    {
        to.addItem (itemIdOf (source), text, true, source == current);
    }

    void addHardwareInputs (const DeviceSockets::Side& inputs)
    {
        // The disabled item tells the user why the section is empty. Its id cannot come back as a
        // choice.
        if (inputs.active.isZero())
            menu.addItem (neverChosen, "(No Inputs Enabled)", false);

        for (int channel = 0; channel < maxDeviceChannels; ++channel)
            if (inputs.active[channel])
                add (menu, { Kind::hardware, channel }, socketName (inputs, channel, "Input "));
    }

    void addInstrument (int slot, const InstrumentPlugin& entry)
    {
        const auto title = [&] (const char* side)
        { return "Inst " + numberOf (slot) + side + " (" + entry.name + ")"; };
        const Source left { Kind::instrument, slot, 0 }, right { Kind::instrument, slot, 1 };

        // More than two outputs go into a submenu. The channel is the place in the flat list of
        // names, not the place within a bus: with two stereo buses, the second one starts at
        // channel 2.
        if (entry.instance != nullptr && entry.instance->getTotalNumOutputChannels() > 2)
        {
            juce::PopupMenu outputs;

            for (int channel = 0; const auto& name : outputNamesOf (*entry.instance))
                add (outputs, { Kind::instrumentOutput, slot, channel++ }, name);

            menu.addSubMenu (title (""), outputs);
        }
        else if (hasTwoSides (entry.type))
        {
            add (menu, left, title (" L"));
            add (menu, right, title (" R"));
        }
        else if (entry.type != InstrumentType::arpSeq)
        {
            // The item stands for both sides: it is ticked when either is the source, but choosing
            // it stores the left one.
            menu.addItem (itemIdOf (left), title (""), true, current == left || current == right);
        }
    }

    void addTrack (int track, const juce::String& name)
    {
        add (menu, { Kind::track, track },
             "From Track " + numberOf (track) + (name.isEmpty() ? "" : " (" + name + ")"));
    }

    void addFixedSources()
    {
        menu.addSectionHeader ("Aux Returns");

        for (int aux = 0; aux < numAuxReturns; ++aux)
            for (int channel = 0; const auto* side : { " (Left)", " (Right)" })
                add (menu, { Kind::auxReturn, aux, channel++ }, "From Aux " + numberOf (aux) + side);

        menu.addSectionHeader ("Tape Loop Bench");

        for (int channel = 0; const auto* text : { "Tape Bench (L)", "Tape Bench (R)", "Tape Bench (Mono)" })
            add (menu, { Kind::loopBench, 0, channel++ }, text);

        menu.addSeparator();
        add (menu, {}, "Disconnect (Mute)");
    }

    const Source current;
};

void addDirectOutputs (juce::PopupMenu& menu, const DeviceSockets::Side& outputs, const Routing& routing, int track)
{
    // The master channels are taken out, as the main mix item governs them. If channels 0 to 3 are
    // active and the master pair is 0 and 1, then 2 and 3 are left.
    const auto offered = outputs.active.getBitRangeAsInt (0, maxDeviceChannels) & ~routing.masterBits();
    const auto inUse = routing.tracks[(std::size_t) track].outMap.get();

    if (offered == 0)
        menu.addItem (neverChosen, "(No extra outputs enabled)", false);

    for (int channel = 0; channel < maxDeviceChannels; ++channel)
        if (const auto bit = Routing::bitOf (channel); (offered & bit) != 0)
            menu.addItem (firstDirectOutput + channel, socketName (outputs, channel, "Out "), true, (inUse & bit) != 0);
}

juce::PopupMenu makeDestinationMenu (const Routing& routing, int track, const std::optional<DeviceSockets>& device)
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("Main Mix");
    menu.addItem (mainMix, "Main Mix (L/R)", true, isOnMainMix (routing, track));

    menu.addSeparator();
    menu.addSectionHeader ("Direct / Cue Outputs");

    if (device)
        addDirectOutputs (menu, device->outputs, routing, track);

    menu.addSeparator();
    menu.addItem (directOutsPreFader, "Direct Outs Pre-Fader", true,
                  (routing.tracks[(std::size_t) track].preMap & Routing::directOutsPreFaderBit) != 0);
    return menu;
}

// Bits outside `bits` keep their value, so the callers can change one group of outputs without
// knowing about the others.
void setBits (Relaxed<std::uint32_t>& map, std::uint32_t bits, bool on)
{
    map = on ? map | bits : map & ~bits;
}
} // namespace

std::optional<DeviceSockets> DeviceSockets::of (juce::AudioIODevice* device)
{
    if (device == nullptr)
        return {};

    return DeviceSockets { { device->getActiveInputChannels(), device->getInputChannelNames() },
                           { device->getActiveOutputChannels(), device->getOutputChannelNames() } };
}

juce::PopupMenu makeRoutingMenu (const Engine& engine, int track, const std::optional<DeviceSockets>& device)
{
    juce::PopupMenu menu;
    // Both submenus answer through one id, so a source's id must stay below `mainMix` to be told
    // from a destination's.
    menu.addSubMenu ("Input Source", SourceMenu (engine, track, device).menu);
    menu.addSubMenu ("Output Destination", makeDestinationMenu (engine.routing, track, device));
    return menu;
}

// The id must come from an item. The 0 that JUCE gives for a dismissed menu has to be held back by
// the caller, since it would be stored as source code -1.
void applyRoutingChoice (Engine& engine, int track, int itemId)
{
    auto& route = engine.routing.tracks[(std::size_t) track];
    const auto masterBits = engine.routing.masterBits();
    const auto preFader = (route.preMap & Routing::directOutsPreFaderBit) != 0;

    if (itemId < mainMix)
    {
        route.inputSource = sourceCodeOf (itemId);
    }
    else if (itemId == mainMix)
    {
        // If just one side of the master pair is on, this switches both on; it takes them off only
        // when both were on.
        setBits (route.outMap, masterBits, ! isOnMainMix (engine.routing, track));
    }
    else if (itemId == directOutsPreFader)
    {
        // The switch's own bit and those of all direct outputs change together, including outputs
        // that the track does not use at present.
        setBits (route.preMap, Routing::directOutsPreFaderBit | (allOutputBits & ~masterBits), ! preFader);
    }
    else
    {
        const auto bit = Routing::bitOf (itemId - firstDirectOutput);
        // The channel takes the state of the pre-fader switch before its output is flipped, so an
        // output that is turned on follows the switch. Id 1004 stands for channel 3.
        setBits (route.preMap, bit, preFader);
        route.outMap = route.outMap ^ bit;
    }

    engine.changes.markDirty();
}

// Units and channels count from 0 but are shown from 1: output 2 of instrument slot 1 reads
// "V2.3". Instrument sides are not told apart, and the mono loop bench, channel 2, reads plain
// "BENCH".
juce::String routingLabel (TrackInputSource code)
{
    const auto source = Source::fromCode (code);
    const auto unit = numberOf (source.unit);
    const juce::String side = source.channel == 0 ? " L" : " R";

    switch (source.kind)
    {
        case Kind::hardware: return "IN " + unit;
        case Kind::instrument: return "VST " + unit;
        case Kind::instrumentOutput: return "V" + unit + "." + numberOf (source.channel);
        case Kind::track: return "TRK " + unit;
        case Kind::auxReturn: return "AX" + unit + side;
        case Kind::loopBench: return source.unit == 0 && source.channel < 2 ? "BENCH" + side : "BENCH";
        default: return "OFF";
    }
}

juce::Colour routingLabelColour (const Routing& routing, int track)
{
    const auto& route = routing.tracks[(std::size_t) track];

    // Direct outputs are tested before the main mix, so a track on both is orange. The source
    // matters only when neither test holds.
    if ((route.outMap & allOutputBits & ~routing.masterBits()) != 0)
        return juce::Colours::orange;

    if (isOnMainMix (routing, track))
        return juce::Colours::white;

    return route.inputSource == Source::noneCode ? juce::Colours::grey : juce::Colours::orange;
}
} // namespace corvan
