/*
 * Checks how locators are kept as text in the parameter state and how the rows of their view edit
 * them. Some tests call writeLocators and readLocators directly; the others work the view's
 * buttons and labels, then read back the state, the rows or the reel. All of them share one
 * Machine, whose state holds the text and whose reel gives and takes the positions.
 */
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"
#include "tools/locators/LocatorsContent.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
using List = std::vector<Locator>;

class Locators : public testing::Test
{
protected:
    Locators() { view.setSize (520, 480); }

    void store (const juce::String& text) { state.setProperty ("LocatorsV1", text, nullptr); }
    LocatorRow& row (std::size_t index) { return *descendantsOf<LocatorRow> (view).at (index); }

    Machine machine;
    Reel& reel = machine.engine.reel;
    juce::ValueTree& state = machine.parameters.parameterTree.state;
    LocatorsContent view { machine.engine };
};

TEST_F (Locators, AreStoredInOrderOneToALine)
{
    // Equal times keep the order they were given in, so Bb stays before C at 10. Tabs and line
    // breaks are dropped from names because they divide the stored text into fields and lines.
    writeLocators (state, { { "B\tb", 10.0 }, { "A\r\n", -5.25 }, { "C", 10.0 }, { "D", 0.0 } });
    EXPECT_EQ (state["LocatorsV1"].toString(), "A\t-5.250\nD\t0.000\nBb\t10.000\nC\t10.000\n");

    writeLocators (state, {});
    EXPECT_FALSE (state.hasProperty ("LocatorsV1"));
}

TEST_F (Locators, MalformedLinesAreSkippedOrReadAsZero)
{
    // A line without a tab or without a name is skipped. A lone carriage return also ends a line,
    // and a time that is not a finite number becomes 0.
    store ("Intro\t12.5\r\nno tab\n\t3\nVerse\tabc\rA\tnan\nB\t-inf\nC\t1e999\n");
    EXPECT_EQ (readLocators (state), (List { { "Intro", 12.5 }, { "Verse" }, { "A" }, { "B" }, { "C" } }));
}

TEST_F (Locators, AreLimitedTo64)
{
    store (juce::String::repeatedString ("A\t1\n", 70));
    EXPECT_EQ (readLocators (state).size(), 64u);

    click (view, "+ ADD AT PLAYHEAD");
    answerAlert ("OK");
}

TEST_F (Locators, AreAddedRenamedMovedAndDeletedInTheirRows)
{
    machine.engine.status.zeroOffsetSeconds = 80.0;
    reel.locateAllTracks (100.0);
    view.addLocator ("Chorus");
    reel.locateAllTracks (75.25);
    view.addLocator();
    // 75.25 less the offset of 80 is -4.75, shown as five seconds before zero. The stored times
    // leave the offset out.
    EXPECT_EQ (row (0).timeLabel.getText(), "-0:05");

    row (0).nameLabel.setText ("  ", juce::sendNotificationSync);
    EXPECT_EQ (row (0).nameLabel.getText(), "Locator 2");
    row (0).nameLabel.setText (" Solo ", juce::sendNotificationSync);

    // At 150 seconds Solo passes Chorus at 100, so it is found in row 1 afterwards.
    reel.locateAllTracks (150.0);
    click (row (0), "SET");
    EXPECT_EQ (readLocators (state), (List { { "Chorus", 100.0 }, { "Solo", 150.0 } }));
    EXPECT_EQ (row (1).timeLabel.getText(), "1:10");

    click (row (0), "X");
    EXPECT_EQ (row (0).nameLabel.getText(), "Solo");
    EXPECT_FALSE (row (1).isVisible());
}

TEST_F (Locators, FollowAReelThatIsLoadedAndLocateWithinItsTape)
{
    store ("Before\t-5\nOn\t12\nBeyond\t99999\n");
    ASSERT_TRUE (machine.processor.session.saveReelAs ("Song"));
    // Empties the live state, so the three rows awaited below must come from the saved reel.
    store ("");
    ASSERT_TRUE (machine.processor.session.loadSlot (ReelSaveSlot::main));
    ASSERT_TRUE (runMessagesUntil ([&] { return descendantsOf<LocatorRow> (view).size() == 3; }));

    for (const auto& [index, seconds] : { std::pair { 1u, 12.0 }, { 0u, 0.0 }, { 2u, reel.getLengthSeconds() } })
    {
        click (row (index), "GO");
        EXPECT_NEAR (reel.getPositionSeconds(), seconds, 0.001);
    }
}
} // namespace
} // namespace corvan::test
