#include "engine/automation/AutomationXml.h"

#include "support/BlockText.h"
#include "support/PlainXml.h"
#include "support/SideBySide.h"
#include "support/XmlFiles.h"

#include <algorithm>
#include <array>
#include <bit>

namespace corvan
{
namespace
{
static_assert (std::endian::native == std::endian::little, "Lanes are stored as little-endian floats");

constexpr std::size_t laneBytes = AutomationLanes::laneLength * sizeof (float);

/** A larger claim leaves the lane alone. Only the part that a lane holds is ever decoded. */
constexpr std::size_t maxLaneBytes = 16 * laneBytes;

/** Twice all that a reel's lanes come to as text, which leaves room for a file written by hand. */
constexpr juce::int64 mostFileBytes = 2 * numMixerChannels * (juce::int64) (laneBytes / 3 * 4 + 1024);

/** A reel's file has a tag for each channel. Each element costs the readers far more memory than its text takes. */
constexpr std::size_t mostTags = 4096;

constexpr auto unreadableText = "The automation could not be read, and is switched off.";
constexpr auto tooLargeText = "The automation holds more than any reel's can, and is switched off.";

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

/** A TRACK element as it stands in the document, its lane still text. */
struct TrackText
{
    int channel = 0;
    int mode = 0;
    std::string_view data;
};

/** How much of the lane a naming's data covers, in whole cells; nothing when it cannot be read. */
std::optional<std::size_t> extentOf (std::string_view data)
{
    const auto claimed = claimedSizeOf (data);

    if (! claimed || *claimed > maxLaneBytes)
        return std::nullopt;

    return std::min (*claimed / sizeof (float) * sizeof (float), laneBytes);
}

/** The lane that laying each naming's data over the start of the one before would leave. A byte comes from the last
    naming that reaches it, so they are taken from the last back, and each byte is decoded once, however often the
    file names the channel and whatever sizes it claims.
*/
std::optional<juce::MemoryBlock> laneOf (const std::vector<const TrackText*>& namings)
{
    std::optional<std::size_t> size;

    for (const auto* naming : namings)
        if (const auto extent = extentOf (naming->data))
            size = std::max (size.value_or (0), *extent);

    if (! size)
        return std::nullopt;

    juce::MemoryBlock lane (*size);
    auto* const bytes = static_cast<std::uint8_t*> (lane.getData());
    std::size_t covered = 0;

    for (auto naming = namings.rbegin(); naming != namings.rend() && covered < *size; ++naming)
    {
        if (const auto extent = extentOf ((*naming)->data); extent && *extent > covered)
        {
            decodeBlockText ((*naming)->data, covered, { bytes + covered, *extent - covered });
            covered = *extent;
        }
    }

    return lane;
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
                       const auto& named = namings[(std::size_t) stored.channel];
                       stored.mode = named.back()->mode;
                       stored.lane = laneOf (named);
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

juce::int64 largestAutomationFileBytes()
{
    return mostFileBytes;
}

AutomationFile readAutomationFile (const juce::File& file)
{
    if (! file.exists())
        return {};

    if (file.getSize() > mostFileBytes)
        return { std::nullopt, juce::Result::fail (tooLargeText) };

    const auto bytes = readFileBytes (file, mostFileBytes, Links::refuse);

    if (! bytes)
        return { std::nullopt, juce::Result::fail (unreadableText) };

    const std::string_view text (static_cast<const char*> (bytes->getData()), bytes->getSize());

    if ((std::size_t) std::ranges::count (text, '<') > mostTags)
        return { std::nullopt, juce::Result::fail (tooLargeText) };

    if (const auto plain = readPlainXml (text))
        return { readPlainDocument (*plain) };

    const auto automation = parseXmlText (juce::String::createStringFromData (text.data(), (int) text.size()));

    if (automation == nullptr)
        return { std::nullopt, juce::Result::fail (unreadableText) };

    return { readParsedDocument (*automation) };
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
    restoreChannels (lanes, readParsedDocument (automation));
}
} // namespace corvan
