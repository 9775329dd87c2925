/*
 * Tests fader automation one block at a time, without audio or a running tape: a test sets faders,
 * touch and mode, processes a block at a chosen counter, then reads the lanes and faders.
 * FaderAutomation ties these together, moving grouped faders along with a touched one and reading
 * or writing lanes by mode while the transport plays. The later tests save and load lanes as XML,
 * where a direct reader of the file and the general XML parser must give the same result, damaged
 * or oversized input included.
 */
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

    // Processes one block with the tape at this counter in seconds. Time moves just by the values
    // passed in, so a test can jump from one second to the next without running what lies between.
    void runAt (double counterSeconds, double speed = 1.0)
    {
        automation.process (blockAt (counterSeconds), defaultTracks, speed);
    }

    void move (int channel, float level) { parameters.fader (channel).setNormalised (level); }
    float levelOf (int channel) const { return parameters.fader (channel).getNormalised(); }

    // Takes a free group number for the members. The first one claimed is 1, which a test below
    // uses to switch its group off.
    void group (std::initializer_list<int> members)
    {
        const auto number = groups.claimFreeGroup ({});

        for (const auto channel : members)
            groups.setChannelGroup (channel, number);
    }

    void fill (int channel, float level) { lanes.fillLane (channel, std::vector (AutomationLanes::laneLength, level)); }

    // The order of these members matters: each is built from the ones above it, and automation,
    // which refers to both groups and lanes, is destroyed first.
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
    // A block with no fader touched lets the group take up the starting levels, from which later
    // moves are measured.
    runAt (0.0);

    // Fader 1 starts 0.2 above fader 0. A lead of 0.6 gives 0.8, and 0.9 gives 1.1, held to 1.0.
    // Back at 0.6 the follower must return to 0.8; measured from the held 1.0 it would fall to 0.7
    // and the balance would be lost.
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

    // The touch comes without a move, so the other fader must stay at 0.6. A level of 0 has to
    // count as a real starting point, not as a level still unknown.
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

    // The lead goes from 0.5 to 0.6, so fader 1 must go from the 0.3 it was given to 0.4. Measured
    // from its old 0.7 it would jump to 0.8.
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

    // The lane starts at 0.2, the fader at 0.5 and the hand moves it to 0.9. Touch writes 0.9
    // while held, then the lane's 0.2 takes over again; latch goes on writing 0.9 after the
    // release. Write records from the first block, hence 0.5 before the hand arrives. The value 7
    // is no named mode and must behave as off.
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

        // With the tape stopped, no mode may write the lane or move the fader, not even write and
        // read.
        status.transportState = TransportState::stop;
        runAt (0.0);
        EXPECT_NEAR (levelOf (2), 0.5f, tolerance);
        EXPECT_EQ (lanes.valueAt (2, 0.0), lane);

        status.transportState = TransportState::play;
        // The blocks at 1, 2 and 3 seconds stand for before, during and after the touch, and each
        // leaves its mark in a different part of the lane.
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

    // Untouched blocks in touch mode bring both faders to their lanes' 0.5 before the hand
    // arrives.
    runAt (1.0);
    runAt (1.01);
    lanes.setTouched (0, true);
    move (0, 0.3f);
    runAt (2.0);
    // The lead moved by -0.2, so the follower goes from 0.5 to 0.3, and that is written to its
    // lane although nobody touched channel 1 itself.
    EXPECT_NEAR (lanes.valueAt (1, 2.0), 0.3f, tolerance);
}

TEST_F (Automation, WritesEveryCellTheTapePassesAndNoneOutsideTheLane)
{
    status.transportState = TransportState::play;
    lanes.setAutomationMode (0, AutomationMode::write);
    move (0, 1.0f);

    // Clears the lane, processes one block with the fader at 1.0 in write mode, and returns the
    // first cell written and how many were. The lane has to be cleared each time, or cells from
    // the row before would be counted.
    const auto writtenAt = [&] (double counterSeconds, double speed)
    {
        fill (0, 0.0f);
        runAt (counterSeconds, speed);
        const auto cells = lanes.copyLane (0);
        return std::pair { (int) (std::ranges::find (cells, 1.0f) - cells.begin()),
                           (int) std::ranges::count (cells, 1.0f) };
    };

    // There are 100 cells to a second, so 12.345 falls in cell 1234. In these rows the count is
    // the speed rounded up plus one: 45.5 gives 47, and -2.5 gives 4, running from 1231 up to
    // 1234. A counter before the start or past the end writes just the lane's first or last cell,
    // 0 or 359999.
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
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both documents, long lanes and
    // all, on a failure.
    EXPECT_TRUE (document.toString() == element->toString());

    // One track is saved, followed by the channels after the tracks, so aux1 is the second child
    // although its id is maxTracks.
    ASSERT_EQ (element->getNumChildElements(), 3);
    EXPECT_EQ (element->getChildElement (1)->getIntAttribute ("id"), aux1);

    lanes.flattenAndSwitchOff (1);
    EXPECT_FALSE (lanes.hasAutomationCurves());

    // Channel 5 is not in the saved element. Reading replaces the whole state instead of adding to
    // it, so this mode must go back to off.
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
        // Clears what the round before has read, so the second text cannot pass on the first one's
        // result.
        lanes.flattenAndSwitchOff (2);

        const auto stored = readAutomationFile (file).channels;
        ASSERT_TRUE (stored.has_value());
        readAutomation (lanes, *stored);
        EXPECT_TRUE (lanes.copyLane (aux1) == saved);
        EXPECT_EQ (lanes.getAutomationMode (aux1), AutomationMode::latch);
        EXPECT_EQ (lanes.getAutomationMode (1), AutomationMode::touch);
    }

    // Text cut off inside a tag is reported as a failure, while a file that does not exist gives
    // no channels and an ok status. A caller can so tell damaged automation from none at all.
    ASSERT_TRUE (file.replaceWithText ("<AUTOMATION><TRACK id=\"1\""));
    EXPECT_FALSE (readAutomationFile (file).channels.has_value());
    EXPECT_TRUE (readAutomationFile (file).status.failed());
    EXPECT_FALSE (readAutomationFile (file.getSiblingFile ("missing.xml")).channels.has_value());
    EXPECT_TRUE (readAutomationFile (file.getSiblingFile ("missing.xml")).status.wasOk());
}

/** Each element in turn, decoded by JUCE and laid over a cleared lane: what reading a document must leave. */
struct InTurn
{
    std::array<std::vector<float>, numMixerChannels> lanes;
    std::array<int, numMixerChannels> modes {};

    explicit InTurn (const juce::String& document)
    {
        constexpr auto laneBytes = AutomationLanes::laneLength * sizeof (float);
        lanes.fill (std::vector (AutomationLanes::laneLength, 0.0f));

        const auto automation = juce::parseXML (document);

        // Tag names are not looked at, and JUCE reads an absent attribute as 0 or as empty text.
        for (const auto* track : automation->getChildIterator())
        {
            const auto channel = track->getIntAttribute ("id");
            const auto data = track->getStringAttribute ("data");
            juce::MemoryBlock block;

            if (! juce::isPositiveAndBelow (channel, numMixerChannels))
                continue;

            // The mode is taken before the data is looked at, so an element whose lane cannot be
            // decoded still changes its channel's mode.
            modes[(std::size_t) channel] = track->getIntAttribute ("mode");

            // A claim of more than sixteen lanes leaves the lane alone.
            if (data.upToFirstOccurrenceOf (".", false, false).getLargeIntValue() <= 16 * (juce::int64) laneBytes
                && block.fromBase64Encoding (data))
                std::memcpy (lanes[(std::size_t) channel].data(), block.getData(),
                             std::min (block.getSize() / sizeof (float) * sizeof (float), laneBytes));
        }
    }
};

TEST_F (Automation, AChannelNamedAgainInItsFileIsRestoredAsInTurnAndNothingElseIsKept)
{
    // Encodes the cells and adds zero bytes at the end. One to three extra bytes make an
    // incomplete cell, which must be dropped, while four make a whole cell of 0.
    const auto text = [] (std::vector<float> cells, int extraBytes = 0)
    {
        juce::MemoryBlock block (cells.data(), cells.size() * sizeof (float));
        block.setSize (block.getSize() + (std::size_t) extraBytes, true);
        return block.toBase64Encoding();
    };

    // JUCE's format puts the size in bytes before the dot. A size with nothing after it decodes to
    // that many zero bytes, so this text clears a whole lane.
    const auto wholeLane = juce::String ((juce::int64) (AutomationLanes::laneLength * sizeof (float))) + ".";
    const auto hugeLane = juce::String ((juce::int64) (16 * AutomationLanes::laneLength * sizeof (float))) + ".";
    juce::String document = "<AUTOMATION>";

    // Channel 0 gets four cells of 0.9, then 0.2 and 0.3 over the first two with three stray bytes
    // ignored, which leaves 0.2, 0.3, 0.9, 0.9; the broken data leaves these alone but still sets
    // mode 3. On channel 2 the bare size wipes the hundred cells of 0.7, and the last row writes
    // 0.8 and a 0 over 0.6 and 0.5. Id 30000 is out of range and is skipped. Channel 3 claims
    // exactly sixteen lanes, which is still accepted.
    for (const auto& [channel, mode, data] : { std::tuple { 0, 1, text ({ 0.9f, 0.9f, 0.9f, 0.9f }) },
                                               { 0, 2, text ({ 0.2f, 0.3f }, 3) },
                                               { aux1, 3, text ({ 0.4f }) },
                                               { 0, 3, juce::String ("broken") },
                                               { 30000, 1, text ({ 0.1f }) },
                                               { 2, 1, text (std::vector (100, 0.7f)) },
                                               { 2, 4, wholeLane },
                                               { 2, 2, text ({ 0.6f, 0.5f }) },
                                               { 2, 3, text ({ 0.8f }, 4) },
                                               { 3, 2, hugeLane + "1" } })
        document << "<TRACK id=\"" << channel << "\" mode=\"" << mode << "\" data=\"" << data << "\"/>";

    // Each a claim of far more than a lane, which alone could be read.
    for (int claim = 0; claim < 100; ++claim)
        document << "<TRACK id=\"" << (claim % 2 == 0 ? 1 : -claim) << "\" data=\"" << hugeLane << "\"/>";

    document << "</AUTOMATION>";
    const InTurn expected (document);
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("automation.xml");

    const auto expectAsInTurn = [&] (const juce::String& how)
    {
        for (const auto channel : { 0, 1, 2, 3, aux1 })
        {
            EXPECT_TRUE (lanes.copyLane (channel) == expected.lanes[(std::size_t) channel]) << how << channel;
            EXPECT_EQ ((int) lanes.getAutomationMode (channel), expected.modes[(std::size_t) channel])
                << how << channel;
        }
    };

    // The comment leaves it to the XML parser.
    for (const auto& variant : { document, document.replace ("<TRACK", "<!-- by hand --><TRACK") })
    {
        ASSERT_TRUE (file.replaceWithText (variant));
        const auto stored = readAutomationFile (file).channels;
        ASSERT_TRUE (stored.has_value());

        // Adds up what the reader holds on to. However often a channel is named or however much it
        // claims, this must stay within one lane for each mixer channel.
        std::size_t keptBytes = 0;

        for (const auto& channel : *stored)
            keptBytes += channel.lane ? channel.lane->getSize() : 0;

        EXPECT_LE (stored->size(), (std::size_t) numMixerChannels);
        EXPECT_LE (keptBytes, numMixerChannels * AutomationLanes::laneLength * sizeof (float));

        readAutomation (lanes, *stored);
        expectAsInTurn ("from the file, channel ");

        const auto cells = lanes.copyLane (0);
        EXPECT_EQ (std::vector (cells.begin(), cells.begin() + 4), (std::vector { 0.2f, 0.3f, 0.9f, 0.9f }));
        EXPECT_EQ (lanes.getAutomationMode (0), AutomationMode::latch);

        // The same text read as a parsed element must give the same lanes, so the two ways of
        // loading cannot drift apart.
        readAutomation (lanes, *juce::parseXML (variant));
        expectAsInTurn ("from the element, channel ");
    }
}

TEST_F (Automation, AFileOfAnySizeIsReadOrRefusedInMoments)
{
    using Clock = std::chrono::steady_clock;
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("automation.xml");

    // The comment leaves it to the XML parser.
    const auto repeated = [] (std::string_view element, std::size_t numBytes, bool byHand)
    {
        std::string document = byHand ? "<AUTOMATION><!-- by hand -->" : "<AUTOMATION>";

        while (document.size() < numBytes)
            document.append (element);

        return document + "</AUTOMATION>";
    };

    // Each of these once cost a zeroed block of sixteen lanes before it was cut to one.
    const std::string claim = R"(<T id="0" data="23040000."/>)";
    const std::string wholeLane = "<T id=\"0\" data=\"" + std::to_string (AutomationLanes::laneLength * 4) + "."
                                  + std::string (20000, 'A') + "\"/>";

    for (const auto byHand : { false, true })
    {
        // The first document repeats the short claim over 32 MiB, which makes about 1.2 million
        // elements. The second has fewer but longer ones, each with real data for part of a lane.
        for (const auto& document : { repeated (claim, 32 << 20, byHand), repeated (wholeLane, 64 << 20, byHand) })
        {
            ASSERT_TRUE (file.replaceWithData (document.data(), document.size()));

            // The clock starts after the file has been written, so just the reading is timed.
            const auto started = Clock::now();
            const auto stored = readAutomationFile (file);
            const auto seconds = std::chrono::duration<double> (Clock::now() - started).count();

            EXPECT_LT (seconds, 20.0) << document.substr (0, 60);
            // Reading and refusing are both accepted here, but the two answers must agree:
            // channels are present exactly when the status has not failed.
            EXPECT_NE (stored.channels.has_value(), stored.status.failed());
        }
    }

    // Beyond all that any reel's lanes can come to.
    {
        // Seeks to 256 MiB and writes the tag there, so the file is huge without its text being
        // built in memory. The block closes the stream, which flushes it before the file is read.
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk() && out.setPosition (256 << 20)
                     && out.writeText ("<AUTOMATION/>", false, false, {}));
    }

    const auto stored = readAutomationFile (file);
    EXPECT_FALSE (stored.channels.has_value());
    EXPECT_EQ (stored.status.getErrorMessage(), "The automation holds more than any reel's can, and is switched off.");
}

TEST_F (Automation, DamagedLanesAreHeldToLevelsOrLeftAlone)
{
    // The three values that are no level at all, above the range and below it. They must come out
    // as 0, 1 and 0.
    const float wild[] = { std::nanf (""), 7.0f, -1.0f };
    const auto data = juce::MemoryBlock (wild, sizeof (wild)).toBase64Encoding();
    fill (0, 0.5f);
    fill (1, 0.5f);

    // The first element has no id and so goes to channel 0. The one for channel 1 claims two
    // billion bytes: its lane keeps the 0.5 but its mode still changes. Merging lays the cells
    // over what is there, which is why the fourth cell of channel 0 is still 0.5.
    mergeAutomation (lanes, *juce::parseXML (R"(<A><T data=")" + data + R"("/><T id="26" mode="1" data=")" + data
                                             + R"("/><T id="1" mode="2" data="2000000000.AAAA"/></A>)"));

    const auto cells = lanes.copyLane (0);
    EXPECT_EQ (std::vector (cells.begin(), cells.begin() + 4), (std::vector { 0.0f, 1.0f, 0.0f, 0.5f }));
    EXPECT_EQ (lanes.valueAt (1, 0.0), 0.5f);
    EXPECT_EQ (lanes.getAutomationMode (1), AutomationMode::touch);
}
} // namespace
} // namespace corvan
