#include "ControlBench.h"
#include "engine/automation/AutomationXml.h"
#include "engine/automation/FaderAutomation.h"

namespace corvan
{
namespace
{
struct Automation : test::ControlBench
{
    static constexpr int aux1 = maxTracks;
    static constexpr float tolerance = 0.0001f;

    void runAt (double counterSeconds, double speed = 1.0)
    {
        automation.process (blockAt (counterSeconds), defaultTracks, speed);
    }

    void move (int channel, float level) { parameters.fader (channel).setNormalised (level); }
    float levelOf (int channel) const { return parameters.fader (channel).getNormalised(); }

    void group (std::initializer_list<int> members)
    {
        const auto number = groups.claimFreeGroup ({});

        for (const auto channel : members)
            groups.setChannelGroup (channel, number);
    }

    void fill (int channel, float level) { lanes.fillLane (channel, std::vector (AutomationLanes::laneLength, level)); }

    TrackGroups groups { changes };
    AutomationLanes lanes { parameters, changes };
    FaderAutomation automation { status, parameters, groups, lanes };
};

TEST_F (Automation, GroupedFadersKeepTheirBalancePastTheEndOfTheirTravel)
{
    group ({ 0, 1, 9 });
    move (0, 0.5f);
    move (1, 0.7f);
    move (9, 0.2f);
    runAt (0.0);

    for (auto [lead, follower] : { std::pair { 0.6f, 0.8f }, { 0.9f, 1.0f }, { 0.6f, 0.8f } })
    {
        lanes.setTouched (0, true);
        move (0, lead);
        runAt (0.0);
        lanes.setTouched (0, false);
        runAt (0.0);
        EXPECT_NEAR (levelOf (1), follower, tolerance) << lead;
    }

    EXPECT_NEAR (levelOf (9), 0.2f, tolerance) << "the reel has no such track";

    groups.setGroupEnabled (1, false);
    lanes.setTouched (0, true);
    move (0, 0.1f);
    runAt (0.0);
    EXPECT_NEAR (levelOf (1), 0.8f, tolerance);
}

TEST_F (Automation, TouchingAFaderThatWasLoadedAtZeroDoesNotMoveItsGroup)
{
    group ({ 0, aux1 });
    move (0, 0.0f);
    move (aux1, 0.6f);
    runAt (0.0);

    lanes.setTouched (0, true);
    runAt (0.0);
    EXPECT_NEAR (levelOf (aux1), 0.6f, tolerance);
}

TEST_F (Automation, AGroupFollowsFromWhereItsFadersWereSetWhileTheTapeStoodStill)
{
    group ({ 0, 1 });
    move (0, 0.5f);
    move (1, 0.7f);
    runAt (0.0);
    runAt (0.0);

    // A control attached to the parameter sets it without going through the machine.
    parameters.fader (1).ranged.setValueNotifyingHost (0.3f);
    runAt (0.0);
    runAt (0.0);

    lanes.setTouched (0, true);
    move (0, 0.6f);
    runAt (0.0);
    EXPECT_NEAR (levelOf (1), 0.4f, tolerance);
}

TEST_F (Automation, EachModeWritesOrReadsAsTheFaderIsHeldAndLetGo)
{
    constexpr auto lane = 0.2f, hand = 0.9f;

    struct Case
    {
        AutomationMode mode;
        float laneBefore, laneWhileHeld, laneAfter, faderAfter;
    };

    for (const auto& expected : { Case { AutomationMode::off, lane, lane, lane, hand },
                                  { AutomationMode::read, lane, lane, lane, lane },
                                  { AutomationMode::touch, lane, hand, lane, lane },
                                  { AutomationMode::latch, lane, hand, hand, hand },
                                  { AutomationMode::write, 0.5f, hand, hand, hand },
                                  { (AutomationMode) 7, lane, lane, lane, hand } })
    {
        SCOPED_TRACE ((int) expected.mode);
        fill (2, lane);
        move (2, 0.5f);
        lanes.setAutomationMode (2, expected.mode);

        status.transportState = TransportState::stop;
        runAt (0.0);
        EXPECT_NEAR (levelOf (2), 0.5f, tolerance);
        EXPECT_EQ (lanes.valueAt (2, 0.0), lane);

        status.transportState = TransportState::play;
        runAt (1.0);
        lanes.setTouched (2, true);
        move (2, hand);
        runAt (2.0);
        EXPECT_NEAR (levelOf (2), hand, tolerance);
        lanes.setTouched (2, false);
        runAt (3.0);

        EXPECT_NEAR (lanes.valueAt (2, 1.0), expected.laneBefore, tolerance);
        EXPECT_NEAR (lanes.valueAt (2, 2.0), expected.laneWhileHeld, tolerance);
        EXPECT_NEAR (lanes.valueAt (2, 3.0), expected.laneAfter, tolerance);
        EXPECT_NEAR (levelOf (2), expected.faderAfter, tolerance);
    }
}

TEST_F (Automation, AGroupIsWrittenTogetherUnderOneHand)
{
    group ({ 0, 1 });
    status.transportState = TransportState::play;

    for (const auto channel : { 0, 1 })
    {
        fill (channel, 0.5f);
        lanes.setAutomationMode (channel, AutomationMode::touch);
    }

    runAt (1.0);
    runAt (1.01);
    lanes.setTouched (0, true);
    move (0, 0.3f);
    runAt (2.0);
    EXPECT_NEAR (lanes.valueAt (1, 2.0), 0.3f, tolerance);
}

TEST_F (Automation, WritesEveryCellTheTapePassesAndNoneOutsideTheLane)
{
    status.transportState = TransportState::play;
    lanes.setAutomationMode (0, AutomationMode::write);
    move (0, 1.0f);

    const auto writtenAt = [&] (double counterSeconds, double speed)
    {
        fill (0, 0.0f);
        runAt (counterSeconds, speed);
        const auto cells = lanes.copyLane (0);
        return std::pair { (int) (std::ranges::find (cells, 1.0f) - cells.begin()),
                           (int) std::ranges::count (cells, 1.0f) };
    };

    EXPECT_EQ (writtenAt (12.345, 0.5), std::pair (1234, 2));
    EXPECT_EQ (writtenAt (12.345, 45.5), std::pair (1234, 47));
    EXPECT_EQ (writtenAt (12.345, -2.5), std::pair (1231, 4));
    EXPECT_EQ (writtenAt (-5.0, -2.5), std::pair (0, 1));
    EXPECT_EQ (writtenAt (4000.0, 2.5), std::pair (359999, 1));
}

TEST_F (Automation, IsSavedAsJuceWouldWriteItAndReadBack)
{
    const float ride[] = { 0.1f, 0.2f, 0.3f };
    lanes.fillLane (aux1, ride);
    lanes.setAutomationMode (aux1, AutomationMode::latch);
    const auto saved = lanes.copyLane (aux1);

    const auto element = writeAutomation (lanes, 1);
    juce::MemoryOutputStream document;
    writeAutomationDocument (lanes, 1, document);
    EXPECT_TRUE (document.toString() == element->toString());

    ASSERT_EQ (element->getNumChildElements(), 3);
    EXPECT_EQ (element->getChildElement (1)->getIntAttribute ("id"), aux1);

    lanes.flattenAndSwitchOff (1);
    EXPECT_FALSE (lanes.hasAutomationCurves());

    lanes.setAutomationMode (5, AutomationMode::read);
    readAutomation (lanes, *element);
    EXPECT_TRUE (lanes.hasAutomationCurves());
    EXPECT_TRUE (lanes.copyLane (aux1) == saved);
    EXPECT_EQ (lanes.getAutomationMode (aux1), AutomationMode::latch);
    EXPECT_EQ (lanes.getAutomationMode (5), AutomationMode::off);
}

TEST_F (Automation, ReadsItsFileAsTheParserReadsTheElement)
{
    const float ride[] = { 0.1f, 0.2f, 0.3f };
    lanes.fillLane (aux1, ride);
    lanes.setAutomationMode (aux1, AutomationMode::latch);
    lanes.setAutomationMode (1, AutomationMode::touch);
    const auto saved = lanes.copyLane (aux1);

    juce::MemoryOutputStream document;
    writeAutomationDocument (lanes, 2, document);
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("automation.xml");

    // The comment leaves it to the XML parser.
    for (const auto& text : { document.toString(), document.toString().replace ("<TRACK", "<!-- by hand --><TRACK") })
    {
        ASSERT_TRUE (file.replaceWithText (text));
        lanes.flattenAndSwitchOff (2);

        const auto stored = readAutomationFile (file);
        ASSERT_TRUE (stored.has_value());
        readAutomation (lanes, *stored);
        EXPECT_TRUE (lanes.copyLane (aux1) == saved);
        EXPECT_EQ (lanes.getAutomationMode (aux1), AutomationMode::latch);
        EXPECT_EQ (lanes.getAutomationMode (1), AutomationMode::touch);
    }

    ASSERT_TRUE (file.replaceWithText ("<AUTOMATION><TRACK id=\"1\""));
    EXPECT_FALSE (readAutomationFile (file).has_value());
    EXPECT_FALSE (readAutomationFile (file.getSiblingFile ("missing.xml")).has_value());
}

TEST_F (Automation, AChannelNamedAgainInItsFileIsRestoredAsInTurnAndNothingElseIsKept)
{
    const auto text = [] (std::vector<float> cells, int extraBytes = 0)
    {
        juce::MemoryBlock block (cells.data(), cells.size() * sizeof (float));
        block.setSize (block.getSize() + (std::size_t) extraBytes, true);
        return block.toBase64Encoding();
    };

    const auto hugeLane = juce::String ((juce::int64) (16 * AutomationLanes::laneLength * sizeof (float))) + ".";
    juce::String document = "<AUTOMATION>";

    for (const auto& [channel, mode, data] : { std::tuple { 0, 1, text ({ 0.9f, 0.9f, 0.9f, 0.9f }) },
                                               { 0, 2, text ({ 0.2f, 0.3f }, 3) },
                                               { aux1, 3, text ({ 0.4f }) },
                                               { 0, 3, juce::String ("broken") },
                                               { 30000, 1, text ({ 0.1f }) } })
        document << "<TRACK id=\"" << channel << "\" mode=\"" << mode << "\" data=\"" << data << "\"/>";

    // Each a claim of far more than a lane, which alone could be read.
    for (int claim = 0; claim < 100; ++claim)
        document << "<TRACK id=\"" << (claim % 2 == 0 ? 1 : -claim) << "\" data=\"" << hugeLane << "\"/>";

    document << "</AUTOMATION>";
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("automation.xml");

    // The comment leaves it to the XML parser.
    for (const auto& variant : { document, document.replace ("<TRACK", "<!-- by hand --><TRACK") })
    {
        ASSERT_TRUE (file.replaceWithText (variant));
        const auto stored = readAutomationFile (file);
        ASSERT_TRUE (stored.has_value());

        std::size_t keptBytes = 0;

        for (const auto& channel : *stored)
            keptBytes += channel.lane ? channel.lane->getSize() : 0;

        EXPECT_LE (stored->size(), (std::size_t) numMixerChannels);
        EXPECT_LE (keptBytes, numMixerChannels * AutomationLanes::laneLength * sizeof (float));

        readAutomation (lanes, *stored);
        const auto restored = std::array { lanes.copyLane (0), lanes.copyLane (1), lanes.copyLane (aux1) };
        const std::array modes { lanes.getAutomationMode (0), lanes.getAutomationMode (1),
                                 lanes.getAutomationMode (aux1) };

        readAutomation (lanes, *juce::parseXML (variant));
        EXPECT_TRUE (restored == (std::array { lanes.copyLane (0), lanes.copyLane (1), lanes.copyLane (aux1) }));
        EXPECT_EQ (modes, (std::array { lanes.getAutomationMode (0), lanes.getAutomationMode (1),
                                        lanes.getAutomationMode (aux1) }));
        EXPECT_EQ (std::vector (restored[0].begin(), restored[0].begin() + 4),
                   (std::vector { 0.2f, 0.3f, 0.9f, 0.9f }));
        EXPECT_EQ (modes[0], AutomationMode::latch);
    }
}

TEST_F (Automation, DamagedLanesAreHeldToLevelsOrLeftAlone)
{
    const float wild[] = { std::nanf (""), 7.0f, -1.0f };
    const auto data = juce::MemoryBlock (wild, sizeof (wild)).toBase64Encoding();
    fill (0, 0.5f);
    fill (1, 0.5f);

    mergeAutomation (lanes, *juce::parseXML (R"(<A><T data=")" + data + R"("/><T id="26" mode="1" data=")" + data
                                             + R"("/><T id="1" mode="2" data="2000000000.AAAA"/></A>)"));

    const auto cells = lanes.copyLane (0);
    EXPECT_EQ (std::vector (cells.begin(), cells.begin() + 4), (std::vector { 0.0f, 1.0f, 0.0f, 0.5f }));
    EXPECT_EQ (lanes.valueAt (1, 0.0), 0.5f);
    EXPECT_EQ (lanes.getAutomationMode (1), AutomationMode::touch);
}
} // namespace
} // namespace corvan
