#include "engine/automation/AutomationXml.h"

#include "support/BlockText.h"
#include "support/PlainXml.h"
#include "support/SideBySide.h"
#include "support/XmlFiles.h"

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

/** What the XML parser would give, without its copies of 50 MB of text. */
StoredAutomation readPlainDocument (const std::vector<PlainElement>& tracks)
{
    StoredAutomation channels (tracks.size());

    runSideBySide ((int) tracks.size(),
                   [&] (int index)
                   {
                       const auto& track = tracks[(std::size_t) index];
                       channels[(std::size_t) index] = { intValueOf (track["id"]), intValueOf (track["mode"]),
                                                         fromBlockText (track["data"], maxLaneBytes) };
                   });

    return channels;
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

    StoredAutomation channels;

    for (const auto* track : automation->getChildIterator())
        channels.push_back (storedChannelOf (*track));

    return channels;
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
