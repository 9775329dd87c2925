/*
 * Connects a loop bench to the machine's signal paths: which sources feed its two inputs, and
 * which tracks record its outputs. Sources and outputs are plain integer codes, kept in the host's
 * source pair and in each track's inputSource. The menus are built from those codes, and the
 * chosen item ids are turned back into codes by setSourcesFromMenu and recordOntoTrack. Both then
 * rebuild the automatic track mutes, which are remembered in two lists so that they can be lifted
 * later.
 */
#include "loopbench/BenchRouting.h"

namespace corvan
{
namespace
{
// Track codes count from 720, so 722 is the third track.
constexpr int masterBus = 700, firstTrackSource = 720, lastTrackSource = 799;
// Each instrument slot owns two codes, even for left and odd for right: slot 0 has 100 and 101,
// slot 7 has 114 and 115. Hardware inputs use their channel number, 0 to 23, directly.
constexpr int firstInstrumentSource = 100, lastInstrumentSource = 115, lastHardwareInput = 23;
// The range of codes from the bench id upwards that counts as this bench when muting. The left,
// right and mono outputs are the first three of them.
constexpr int outputsPerBench = 10;

/** A slot that holds an instrument or a plug-in, not an empty hosting slot. */
bool isFilled (const InstrumentPlugin* entry)
{
    return entry != nullptr && ! (entry->type == InstrumentType::none && entry->instance == nullptr);
}
} // namespace

BenchRouting::BenchRouting (LoopBenchHost& benchHost, Engine& machine, std::function<DeviceInputs()> inputs)
    : host (benchHost),
      engine (machine),
      deviceInputs (std::move (inputs))
{
    updateMuteSource();
    updateMuteOut();
    updateOutputLabels();
}

// Lifts the mutes that this bench set, so that no track stays silent on behalf of a bench that is
// gone.
BenchRouting::~BenchRouting()
{
    unmuteAll (sourceMutes);
    unmuteAll (outputMutes);
}

juce::String BenchRouting::describeSource (int code) const
{
    if (code < 0)
        return "(none)";

    if (code == masterBus)
        return "Master Bus";

    if (code >= firstTrackSource && code <= lastTrackSource)
        return "Track " + juce::String (code - firstTrackSource + 1);

    // Negative codes have already returned, so this leaves 0 to 23.
    if (code <= lastHardwareInput)
        return inputChannelLabel (code);

    if (code >= firstInstrumentSource && code <= lastInstrumentSource)
    {
        // Code 103 gives slot 1 and is odd, so it reads "Inst 2 R". If the slot is empty, the code
        // falls through to the plain "src 103" below.
        const auto slot = (code - firstInstrumentSource) / 2;

        if (isFilled (engine.rack.instruments.at (slot)))
            return "Inst " + juce::String (slot + 1) + (code % 2 == 0 ? " L" : " R");
    }

    return "src " + juce::String (code);
}

// Asks for the device inputs on each call, so the label follows the current device. An unnamed
// channel 0 reads "Input 1".
juce::String BenchRouting::inputChannelLabel (int channel) const
{
    const auto name = deviceInputs().names[channel];
    return name.isNotEmpty() ? name : "Input " + juce::String (channel + 1);
}

// Item ids of instruments and tracks are the source codes themselves. Hardware channels are offset
// by one and stereo pairs have id ranges of their own, so a change here needs its counterpart in
// setSourcesFromMenu.
std::vector<RoutingMenuItem> BenchRouting::sourceMenu (int input) const
{
    using Kind = RoutingMenuItem::Kind;
    const auto right = input == 1;
    const auto [left, rightSource] = host.sources.get();
    const auto current = right ? rightSource : left;
    // A stereo choice sets both inputs at once, so it is offered only on the left key, and only
    // while the bench is in stereo.
    const auto stereoLeft = ! right && ! host.state.mono;
    std::vector<RoutingMenuItem> menu;

    menu.push_back ({ Kind::item, "Master Bus (whole mix)", masterBus, current == masterBus });
    menu.push_back ({ Kind::separator });
    menu.push_back ({ Kind::header, "Hardware Inputs" });

    const auto active = deviceInputs().active;

    // The id is channel + 1 because 0 means that nothing was chosen: channel 0 has id 1.
    for (int channel = 0; channel <= lastHardwareInput; ++channel)
        if (active[channel])
            menu.push_back ({ Kind::item, inputChannelLabel (channel), channel + 1, current == channel });

    // Stops one channel early, as each pair looks at its upper neighbour. Pairs overlap, so
    // channels 1 + 2 are offered as well as 0 + 1, provided that both are active.
    for (int channel = 0; stereoLeft && channel < lastHardwareInput; ++channel)
        if (active[channel] && active[channel + 1])
            menu.push_back ({ Kind::item, inputChannelLabel (channel) + " + " + inputChannelLabel (channel + 1),
                              firstStereoPairItem + channel, left == channel && rightSource == channel + 1, true });

    menu.push_back ({ Kind::header, "Instruments" });

    for (int slot = 0; slot < maxInstrumentSlots; ++slot)
    {
        const auto* entry = engine.rack.instruments.at (slot);

        // The arpeggiator makes no sound of its own.
        if (! isFilled (entry) || entry->type == InstrumentType::arpSeq)
            continue;

        const auto number = "Inst " + juce::String (slot + 1);
        const auto leftCode = firstInstrumentSource + 2 * slot;
        const auto isStereo = entry->type == InstrumentType::none || entry->type == InstrumentType::padSampler
                              || entry->type == InstrumentType::reedPiano || entry->type == InstrumentType::tinePiano;

        // A mono instrument gets a single entry, ticked for either of its two codes, since a
        // stereo choice made earlier may have left the right one set.
        if (! isStereo)
        {
            menu.push_back ({ Kind::item, number + " (" + entry->name + ")", leftCode,
                              current == leftCode || current == leftCode + 1 });
            continue;
        }

        if (stereoLeft)
            menu.push_back ({ Kind::item, number + " (Stereo L+R) - " + entry->name, firstStereoSlotItem + slot,
                              left == leftCode && rightSource == leftCode + 1 });

        menu.push_back ({ Kind::item, number + " L (" + entry->name + ")", leftCode, current == leftCode });
        menu.push_back ({ Kind::item, number + " R (" + entry->name + ")", leftCode + 1, current == leftCode + 1 });
    }

    menu.push_back ({ Kind::header, "Tracks" });

    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
        menu.push_back ({ Kind::item, "From Track " + juce::String (track + 1), firstTrackSource + track,
                          current == firstTrackSource + track });

    menu.push_back ({ Kind::separator });
    menu.push_back ({ Kind::item, "Disconnect", disconnectItem, current < 0 });
    return menu;
}

std::vector<RoutingMenuItem> BenchRouting::recordOntoTrackMenu (int output) const
{
    using Kind = RoutingMenuItem::Kind;
    static constexpr std::array sides { "LEFT", "RIGHT", "MONO" };
    // Used both to pick the caption and to form the output's code, so an output outside 0 to 2
    // must be clamped before either.
    const auto side = juce::jlimit (0, 2, output);
    const auto recording = firstTrackRecording (host.getBenchId() + side);

    std::vector<RoutingMenuItem> menu { { Kind::header,
                                          juce::String ("Record loop ") + sides[(size_t) side] + " onto..." },
                                        { Kind::item, "Off (not recorded)", notRecordedItem, recording < 0 },
                                        { Kind::separator } };

    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
        menu.push_back (
            { Kind::item, "Track " + juce::String (track + 1), firstTrackItem + track, track == recording });

    return menu;
}

// Names one source when the bench is mono, the right input is unconnected, or both inputs share a
// source. Otherwise both sides are spelled out.
SourceLabels BenchRouting::updateSourceLabels() const
{
    const auto [left, right] = host.sources.get();
    const bool mono = host.state.mono;
    SourceLabels labels;

    labels.label = mono || right < 0 || left == right
                       ? describeSource (left)
                       : "L: " + describeSource (left) + "   R: " + describeSource (right);
    labels.sourceKey = mono ? "SOURCE" : "L INPUT";
    labels.rightKey = mono ? "R IN" : "R INPUT";
    labels.monoKey = mono ? "MONO" : "STEREO";
    labels.rightKeyShown = ! mono;
    return labels;
}

// Returns the lowest track index whose input is this code, or -1 when no track records it.
int BenchRouting::firstTrackRecording (int code) const
{
    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
        if (engine.routing.tracks[(size_t) track].inputSource == code)
            return track;

    return -1;
}

// Besides building the text, this notices when the tracks that record the bench have changed, and
// then renews the output mutes. Left on the first track and right on the second give "L>T1  R>T2".
juce::String BenchRouting::updateOutputLabels()
{
    juce::StringArray parts;

    for (const auto& [output, prefix] : { std::pair { 0, "L>T" }, std::pair { 1, "R>T" }, std::pair { 2, "M>T" } })
        if (const auto track = firstTrackRecording (host.getBenchId() + output); track >= 0)
            parts.add (prefix + juce::String (track + 1));

    // Comparing with the last route keeps repeated calls from lifting and setting the mutes again
    // while nothing has changed.
    if (const auto route = parts.joinIntoString (","); route != lastRoute)
    {
        lastRoute = route;
        updateMuteOut();
    }

    const auto text = parts.isEmpty() ? juce::String ("(not routed)") : parts.joinIntoString ("  ");
    return host.tapeMonitor ? "Master   " + text : text;
}

// Works on a copy of the source pair and stores it once at the end, so that both sides change
// together. An id that matches no branch leaves the pair as it was.
void BenchRouting::setSourcesFromMenu (int input, int itemId)
{
    const bool right = input == 1;
    auto chosen = host.sources.get();

    const auto setOne = [&] (int code) { (right ? chosen.right : chosen.left) = code; };
    const auto setStereo = [&] (int leftCode)
    {
        // A stereo source needs both inputs, so this also takes the bench out of mono.
        chosen = { leftCode, leftCode + 1 };
        host.state.mono = false;
    };

    // The menu was dismissed without a choice.
    if (itemId == 0)
        return;

    if (itemId == disconnectItem)
    {
        // The right input then follows the left one again.
        if (! right)
            chosen.left = Source::noneCode;

        chosen.right = Source::noneCode;
    }
    else if (itemId == masterBus)
        chosen = { masterBus, masterBus };
    else if (itemId >= firstStereoSlotItem && itemId < firstStereoSlotItem + 100)
        setStereo (firstInstrumentSource + 2 * (itemId - firstStereoSlotItem));
    else if (itemId >= firstStereoPairItem && itemId < firstStereoPairItem + 100)
        setStereo (itemId - firstStereoPairItem);
    else if (itemId >= firstInstrumentSource)
        setOne (itemId);
    else if (itemId >= 1)
        setOne (itemId - 1);

    host.sources = chosen;
    updateMuteSource();
}

void BenchRouting::recordOntoTrack (int output, int itemId)
{
    if (itemId == 0)
        return;

    const auto code = host.getBenchId() + juce::jlimit (0, 2, output);

    // A bench output is recorded by one track at a time.
    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
        if (engine.routing.tracks[(size_t) track].inputSource == code)
            engine.routing.tracks[(size_t) track].inputSource = Source::noneCode;

    // An id that stands for no track, as "Off" does, leaves the output unrecorded, since the loop
    // above has already cleared it.
    if (const auto track = itemId - firstTrackItem; engine.reel.hasTrack (track))
        engine.routing.tracks[(size_t) track].inputSource = code;

    updateOutputLabels();
    updateMuteOut();
}

void BenchRouting::setMuteSource (bool on)
{
    muteSource = on;
    updateMuteSource();
}

void BenchRouting::setMuteOutputs (bool on)
{
    muteOutputs = on;
    updateMuteOut();
}

// Starts from a clean slate by lifting the earlier mutes, then mutes the tracks that feed the
// bench now. Sources other than tracks are left alone.
void BenchRouting::updateMuteSource()
{
    unmuteAll (sourceMutes);

    if (! muteSource)
        return;

    const auto [left, right] = host.sources.get();

    const auto mute = [this] (int code)
    {
        if (code >= firstTrackSource && code <= lastTrackSource)
        {
            setTrackMute (code - firstTrackSource, true);
            sourceMutes.push_back (code - firstTrackSource);
        }
    };

    mute (left);

    // With one track on both inputs, a second call would mute it again and list it twice.
    if (right != left)
        mute (right);
}

// Mutes every track whose input is one of this bench's outputs, after lifting the mutes from the
// last pass. It has to run again whenever a track's input changes.
void BenchRouting::updateMuteOut()
{
    unmuteAll (outputMutes);

    if (! muteOutputs)
        return;

    const auto first = host.getBenchId();

    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
    {
        if (const int code = engine.routing.tracks[(size_t) track].inputSource;
            code >= first && code < first + outputsPerBench)
        {
            setTrackMute (track, true);
            outputMutes.push_back (track);
        }
    }
}

void BenchRouting::setTrackMute (int track, bool muted)
{
    if (track < 0 || track >= maxTracks)
        return;

    // The gesture calls tell the plug-in host where the change begins and ends, as for a control
    // moved by hand, and must stay paired.
    auto& mute = engine.parameters.track (track).mute;
    mute.ranged.beginChangeGesture();
    mute.setOn (muted);
    mute.ranged.endChangeGesture();
}

void BenchRouting::unmuteAll (std::vector<int>& tracks)
{
    // Also a track that the user had muted by hand before.
    for (const auto track : tracks)
        setTrackMute (track, false);

    // Emptying the list makes a second call harmless: it would otherwise undo mutes set since
    // then.
    tracks.clear();
}
} // namespace corvan
