#pragma once

#include "engine/Engine.h"

namespace corvan
{
/** What the source keys and label of a bench's face show. */
struct SourceLabels
{
    juce::String label, sourceKey, rightKey, monoKey;

    /** R IN is only for a stereo bench. */
    bool rightKeyShown = false;
};

/** What the audio device offers as inputs. Empty without a device. */
struct DeviceInputs
{
    juce::StringArray names;
    juce::BigInteger active;
};

/** One line of a routing menu. */
struct RoutingMenuItem
{
    enum class Kind
    {
        item,
        separator,
        header
    };

    Kind kind = Kind::item;
    juce::String text;
    int id = 0;
    bool ticked = false;

    /** Belongs to the "Stereo Pair..." submenu. */
    bool inStereoPairs = false;
};

/** What a bench listens to, which tracks record it, and MUTE SRC and MUTE OUT, which silence those tracks so that
    they are not heard twice.

    Message thread. The tracks that it mutes are unmuted when it goes, as when the face closes.
*/
class BenchRouting
{
public:
    static constexpr int disconnectItem = 999, firstStereoPairItem = 2000, firstStereoSlotItem = 3000;
    static constexpr int firstTrackItem = 100, notRecordedItem = 999;

    BenchRouting (LoopBenchHost&, Engine&, std::function<DeviceInputs()>);
    ~BenchRouting();

    /** The text of a source code. */
    juce::String describeSource (int code) const;

    SourceLabels updateSourceLabels() const;

    /** The tracks that record the bench's outputs; a new route is muted at once under MUTE OUT. */
    juce::String updateOutputLabels();

    /** The device's name of an input channel, or "Input " and its number. */
    juce::String inputChannelLabel (int channel) const;

    /** The source menu of the left (0) or right (1) input, and what it has ticked. */
    std::vector<RoutingMenuItem> sourceMenu (int input) const;

    /** The menu of the tracks that may record the loop's left (0), right (1) or mono (2) output. */
    std::vector<RoutingMenuItem> recordOntoTrackMenu (int output) const;

    /** A result of the source menu of the left (0) or right (1) input. */
    void setSourcesFromMenu (int input, int itemId);

    /** A result of the record-onto-track menu of the loop's left (0), right (1) or mono (2) output. */
    void recordOntoTrack (int output, int itemId);

    void setMuteSource (bool on);
    void setMuteOutputs (bool on);
    void updateMuteSource();
    void updateMuteOut();

    const std::vector<int>& getSourceMutes() const noexcept { return sourceMutes; }

private:
    void setTrackMute (int track, bool muted);
    void unmuteAll (std::vector<int>&);
    int firstTrackRecording (int code) const;

    LoopBenchHost& host;
    Engine& engine;
    std::function<DeviceInputs()> deviceInputs;

    bool muteSource = true, muteOutputs = true;
    std::vector<int> sourceMutes, outputMutes;
    juce::String lastRoute;
};
} // namespace corvan
