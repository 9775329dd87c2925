#include "engine/automation/AutomationXml.h"

#include "support/BlockText.h"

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

void readAutomation (AutomationLanes& lanes, const juce::XmlElement& automation)
{
    lanes.clearAutomation();
    mergeAutomation (lanes, automation);
}

void mergeAutomation (AutomationLanes& lanes, const juce::XmlElement& automation)
{
    for (const auto* track : automation.getChildIterator())
    {
        const auto channel = track->getIntAttribute ("id");

        if (const auto bytes = fromBlockText (track->getStringAttribute ("data"), maxLaneBytes))
            lanes.fillLane (channel,
                            { static_cast<const float*> (bytes->getData()), bytes->getSize() / sizeof (float) });

        lanes.setAutomationMode (channel, (AutomationMode) track->getIntAttribute ("mode"));
    }
}
} // namespace corvan
