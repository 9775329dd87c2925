#include "loopbench/BenchRouting.h"

namespace corvan
{
namespace
{
constexpr int masterBus = 700, firstTrackSource = 720, lastTrackSource = 799;
constexpr int firstInstrumentSource = 100, lastInstrumentSource = 115, lastHardwareInput = 23;
constexpr int outputsPerBench = 10;
} // namespace

BenchRouting::BenchRouting (LoopBenchHost& benchHost, Engine& machine, std::function<juce::StringArray()> names)
    : host (benchHost),
      engine (machine),
      inputNames (std::move (names))
{
    updateMuteSource();
    updateMuteOutputs();
    lastRoute = updateOutputLabels();
}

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

    if (code <= lastHardwareInput)
    {
        const auto names = inputNames();
        return names[code].isNotEmpty() ? names[code] : "Input " + juce::String (code + 1);
    }

    if (code >= firstInstrumentSource && code <= lastInstrumentSource)
    {
        const auto slot = (code - firstInstrumentSource) / 2;

        if (engine.rack.instruments.at (slot) != nullptr)
            return "Inst " + juce::String (slot + 1) + (code % 2 == 0 ? " L" : " R");
    }

    return "src " + juce::String (code);
}

SourceLabels BenchRouting::updateSourceLabels() const
{
    const int left = host.sourceLeft, right = host.sourceRight;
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

int BenchRouting::firstTrackRecording (int code) const
{
    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
        if (engine.routing.tracks[(size_t) track].inputSource == code)
            return track;

    return -1;
}

juce::String BenchRouting::updateOutputLabels()
{
    juce::StringArray parts;

    for (const auto& [output, prefix] : { std::pair { 0, "L>T" }, std::pair { 1, "R>T" }, std::pair { 2, "M>T" } })
        if (const auto track = firstTrackRecording (host.getBenchId() + output); track >= 0)
            parts.add (prefix + juce::String (track + 1));

    if (const auto route = parts.joinIntoString (","); route != lastRoute)
    {
        lastRoute = route;
        updateMuteOutputs();
    }

    const auto text = parts.isEmpty() ? juce::String ("(not routed)") : parts.joinIntoString ("  ");
    return host.tapeMonitor ? "Master   " + text : text;
}

void BenchRouting::setSourcesFromMenu (int input, int itemId)
{
    const bool right = input == 1;
    int left = host.sourceLeft, rightSource = host.sourceRight;

    const auto setOne = [&] (int code) { (right ? rightSource : left) = code; };
    const auto setStereo = [&] (int leftCode)
    {
        left = leftCode;
        rightSource = leftCode + 1;
        host.state.mono = false;
    };

    if (itemId == 0)
        return;

    if (itemId == disconnectItem)
    {
        // The right input then follows the left one again.
        if (! right)
            left = Source::noneCode;

        rightSource = Source::noneCode;
    }
    else if (itemId == masterBus)
        left = rightSource = masterBus;
    else if (itemId >= firstStereoSlotItem && itemId < firstStereoSlotItem + 100)
        setStereo (firstInstrumentSource + 2 * (itemId - firstStereoSlotItem));
    else if (itemId >= firstStereoPairItem && itemId < firstStereoPairItem + 100)
        setStereo (itemId - firstStereoPairItem);
    else if (itemId >= firstInstrumentSource)
        setOne (itemId);
    else if (itemId >= 1)
        setOne (itemId - 1);

    host.sourceLeft = left;
    host.sourceRight = rightSource;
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

    if (const auto track = itemId - firstTrackItem; engine.reel.hasTrack (track))
        engine.routing.tracks[(size_t) track].inputSource = code;

    updateOutputLabels();
    updateMuteOutputs();
}

void BenchRouting::setMuteSource (bool on)
{
    muteSource = on;
    updateMuteSource();
}

void BenchRouting::setMuteOutputs (bool on)
{
    muteOutputs = on;
    updateMuteOutputs();
}

void BenchRouting::updateMuteSource()
{
    unmuteAll (sourceMutes);

    if (! muteSource)
        return;

    const int left = host.sourceLeft, right = host.sourceRight;

    const auto mute = [this] (int code)
    {
        if (code >= firstTrackSource && code <= lastTrackSource)
        {
            setTrackMute (code - firstTrackSource, true);
            sourceMutes.push_back (code - firstTrackSource);
        }
    };

    mute (left);

    if (right != left)
        mute (right);
}

void BenchRouting::updateMuteOutputs()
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

    tracks.clear();
}
} // namespace corvan
