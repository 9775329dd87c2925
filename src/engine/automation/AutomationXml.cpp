#include "engine/automation/AutomationXml.h"

#include "support/BlockText.h"
#include "support/PlainXml.h"
#include "support/SideBySide.h"
#include "support/XmlFiles.h"

#include <array>
#include <bit>

namespace corvan
{
namespace
{
static_assert (std::endian::native == std::endian::little, "Lanes are stored as little-endian floats");

/** Far more than a lane, whose surplus is ignored, but not enough for a damaged file to exhaust the memory. */
constexpr std::size_t maxLaneBytes = 16 * AutomationLanes::laneLength * sizeof (float);

/** A background save stands back between channels, so that the callback seldom finds the lanes locked twice running. */
constexpr int backgroundPauseMs = 5;

template <typename Write>
void forEachSavedChannel (const AutomationLanes& lanes, int numTracks, Write write)
{
    for (int channel = 0; channel < numMixerChannels; ++channel)
    {
        if (! channelExists (channel, numTracks))
            continue;

        const auto cells = lanes.copyLane (channel);
        write (channel, (int) lanes.getAutomationMode (channel), std::span (cells));

        if (! juce::MessageManager::existsAndIsCurrentThread())
            juce::Thread::sleep (backgroundPauseMs);
    }
}

int intValueOf (std::string_view text)
{
    return juce::String (juce::CharPointer_UTF8 (text.data()), text.size()).getIntValue();
}

StoredChannel storedChannelOf (const juce::XmlElement& track)
{
    return { track.getIntAttribute ("id"), track.getIntAttribute ("mode"),
             fromBlockText (track.getStringAttribute ("data").toRawUTF8(), maxLaneBytes) };
}

/** A TRACK element as it stands in the document, its lane still text. */
struct TrackText
{
    int channel = 0;
    int mode = 0;
    std::string_view data;
};

/** Whole cells of `newer`, no more than a lane holds, laid over the start of `lane` as filling it would. */
void layOver (std::optional<juce::MemoryBlock>& lane, juce::MemoryBlock newer)
{
    constexpr auto laneBytes = AutomationLanes::laneLength * sizeof (float);
    newer.setSize (std::min (newer.getSize() / sizeof (float) * sizeof (float), laneBytes));

    if (lane && lane->getSize() > newer.getSize())
        lane->copyFrom (newer.getData(), 0, newer.getSize());
    else
        lane = std::move (newer);
}

/** One entry for each channel that the document names, with its lanes decoded side by side. A channel named again
    takes the later lane over the earlier and the later mode, as restoring them in turn would, and what is no channel
    is left out: whatever a file holds, no more than a lane for each channel is kept.
*/
StoredAutomation decodeTracks (const std::vector<TrackText>& tracks)
{
    std::array<std::vector<const TrackText*>, numMixerChannels> namings;
    StoredAutomation channels;

    for (const auto& track : tracks)
    {
        if (! channelExists (track.channel, maxTracks))
            continue;

        auto& naming = namings[(std::size_t) track.channel];

        if (naming.empty())
            channels.push_back ({ track.channel, 0, std::nullopt });

        naming.push_back (&track);
    }

    runSideBySide ((int) channels.size(),
                   [&] (int index)
                   {
                       auto& stored = channels[(std::size_t) index];

                       for (const auto* track : namings[(std::size_t) stored.channel])
                       {
                           stored.mode = track->mode;

                           if (auto lane = fromBlockText (track->data, maxLaneBytes))
                               layOver (stored.lane, std::move (*lane));
                       }
                   });

    return channels;
}

/** What the XML parser would give, without its copies of 50 MB of text. */
StoredAutomation readPlainDocument (const std::vector<PlainElement>& tracks)
{
    std::vector<TrackText> texts;

    for (const auto& track : tracks)
        texts.push_back ({ intValueOf (track["id"]), intValueOf (track["mode"]), track["data"] });

    return decodeTracks (texts);
}

StoredAutomation readParsedDocument (const juce::XmlElement& automation)
{
    std::vector<TrackText> texts;

    for (const auto* track : automation.getChildIterator())
        texts.push_back ({ track->getIntAttribute ("id"), track->getIntAttribute ("mode"),
                           track->getStringAttribute ("data").toRawUTF8() });

    return decodeTracks (texts);
}

void restoreChannels (AutomationLanes& lanes, const StoredAutomation& channels)
{
    for (const auto& [channel, mode, lane] : channels)
    {
        if (lane)
            lanes.fillLane (channel, { static_cast<const float*> (lane->getData()), lane->getSize() / sizeof (float) });

        lanes.setAutomationMode (channel, (AutomationMode) mode);
    }
}
} // namespace

std::unique_ptr<juce::XmlElement> writeAutomation (const AutomationLanes& lanes, int numTracks)
{
    auto automation = std::make_unique<juce::XmlElement> ("AUTOMATION");

    const auto addTrack = [&] (int channel, int mode, std::span<const float> cells)
    {
        auto* track = automation->createNewChildElement ("TRACK");
        track->setAttribute ("id", channel);
        track->setAttribute ("mode", mode);
        track->setAttribute ("data", toBlockText (cells.data(), cells.size_bytes()));
    };

    forEachSavedChannel (lanes, numTracks, addTrack);
    return automation;
}

void writeAutomationDocument (const AutomationLanes& lanes, int numTracks, juce::OutputStream& out)
{
    const auto writeTrack = [&] (int channel, int mode, std::span<const float> cells)
    {
        out << "  <TRACK id=\"" << channel << "\" mode=\"" << mode << "\" data=\"";
        writeBlockText (out, cells.data(), cells.size_bytes());
        out << "\"/>\r\n";
    };

    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<AUTOMATION>\r\n";
    forEachSavedChannel (lanes, numTracks, writeTrack);
    out << "</AUTOMATION>\r\n";
}

std::optional<StoredAutomation> readAutomationFile (const juce::File& file)
{
    const auto bytes = readFileBytes (file);

    if (! bytes)
        return std::nullopt;

    if (const auto plain = readPlainXml ({ static_cast<const char*> (bytes->getData()), bytes->getSize() }))
        return readPlainDocument (*plain);

    const auto automation =
        parseXmlText (juce::String::createStringFromData (bytes->getData(), (int) bytes->getSize()));

    if (automation == nullptr)
        return std::nullopt;

    return readParsedDocument (*automation);
}

void readAutomation (AutomationLanes& lanes, const juce::XmlElement& automation)
{
    lanes.clearAutomation();
    mergeAutomation (lanes, automation);
}

void readAutomation (AutomationLanes& lanes, const StoredAutomation& channels)
{
    lanes.clearAutomation();
    restoreChannels (lanes, channels);
}

void mergeAutomation (AutomationLanes& lanes, const juce::XmlElement& automation)
{
    for (const auto* track : automation.getChildIterator())
        restoreChannels (lanes, { storedChannelOf (*track) });
}
} // namespace corvan
