/*
 * Checks how damage to the tape is stored, painted, aged and cut. A map holds 400 cells for a
 * second of tape and 12000 in all, so it spans 30 seconds, and one number in a cell tells both the
 * kind and the strength. Most tests change a map and then count the damaged values, which also
 * shows up stray ones.
 */
#include "engine/tape/Reel.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
int countDamage (const DefectMap& map)
{
    // Compares with zero rather than looking for positive values, because a splice is stored as
    // -1.
    int count = 0;

    for (int cell = 0; cell < DefectMap::numCells; ++cell)
        for (int band = 0; band < numTapeBands; ++band)
            count += map.get (cell, band) != 0.0f ? 1 : 0;

    return count;
}

TEST (Random48, DrawsWhatJucesGeneratorDraws)
{
    Random48 ours (12345);
    juce::Random theirs (12345);

    // Mixing the three calls also shows that each uses up the same number of draws; otherwise the
    // next one would differ.
    for (int i = 0; i < 100; ++i)
    {
        ASSERT_EQ (ours.nextFloat(), theirs.nextFloat());
        ASSERT_EQ (ours.nextInt (24), theirs.nextInt (24));
        ASSERT_EQ (ours.nextBool(), theirs.nextBool());
    }
}

TEST (DefectMap, AStampBuildsOnOrReplacesWhatIsThere)
{
    using enum DefectKind;

    // Strength adds up within a kind and stops at its ceiling: 0.9 and 0.25 give 1.0, and 34.9
    // under drag gives 35.0. A crinkle of 20.5 under flutter ends at 11.0, not 10.25.
    for (const auto& [before, kind, after] : { std::tuple { 0.5f, dropout, 0.75f },
                                               { 0.9f, dropout, 1.0f },
                                               { 10.5f, dropout, 0.25f },
                                               { 0.5f, flutter, 10.25f },
                                               { 20.5f, flutter, 11.0f },
                                               { 10.5f, crinkle, 20.25f },
                                               { 34.0f, drag, 34.25f },
                                               { 34.9f, drag, 35.0f },
                                               { 20.5f, splice, -1.0f } })
    {
        DefectMap map;
        map.set (200, 3, before);
        // 30.5 seconds are cell 12200, which comes round to cell 200.
        map.stampDefect ({ 30.5, 3, kind, 0.0f, 0.25f });
        EXPECT_EQ (map.get (200, 3), after) << before << " under kind " << (int) kind;
        EXPECT_EQ (countDamage (map), 1);
    }
}

TEST (DefectMap, ABrushSpreadsAcrossAllTracksAndRoundTheEndOfTheMap)
{
    Reel reel;
    reel.stampDefectOnAllTracks (0.0f, 99, DefectKind::dropout, 0.021f, 0.25f);

    for (const auto& track : reel.tracks())
    {
        EXPECT_FLOAT_EQ (track.getDefects().get (0, 7), 0.5f);
        // Five cells before the end of the map, reached backwards from cell 0. Band 99 lands on
        // the last band, 7.
        EXPECT_FLOAT_EQ (track.getDefects().get (11995, 7), 0.375f);
        EXPECT_EQ (countDamage (track.getDefects()), 19);
    }

    reel.clearAllDefects();
    EXPECT_EQ (countDamage (reel.track (7).getDefects()), 0);
}

TEST (DefectMap, FollowsTheAgeOnlyWhenItMovesNoticeably)
{
    DefectMap map;
    map.updateRandomDefects (0.5f);
    const auto aged = countDamage (map);

    // 400 defects of 48 cells on average, less their overlaps.
    EXPECT_NEAR (aged, 17000, 1500);

    map.clearDefects();
    map.updateRandomDefects (0.505f);
    EXPECT_EQ (countDamage (map), 0);

    // 0.52 is far enough from 0.5 to draw anew, and going back must draw the same damage as
    // before.
    map.updateRandomDefects (0.52f);
    map.updateRandomDefects (0.5f);
    EXPECT_EQ (countDamage (map), aged);

    // The step down to zero is just 0.005, as small as the one ignored above, yet the map must end
    // up blank.
    map.assumeAge (0.005f);
    map.updateRandomDefects (0.0f);
    EXPECT_EQ (countDamage (map), 0);
}

TEST (DefectMap, ACutMovesLaterDefectsDown)
{
    DefectMap map;

    // The value tells which cell it came from, so a move can be checked.
    for (const auto cell : { 3999, 4200, 4400, 11999 })
        map.set (cell, 0, (float) cell / 20000.0f);

    // Lies past the 30 seconds of the map and must change nothing. The next cut takes cells 4000
    // to 4399: 4200 goes, and 4400 moves to 4000.
    map.removeDefectSpan (40.0, 45.0);
    map.removeDefectSpan (10.0, 11.0);

    EXPECT_EQ (countDamage (map), 3);

    for (const auto& [cell, was] : { std::pair { 3999, 3999 }, { 4000, 4400 }, { 11599, 11999 } })
        EXPECT_EQ (map.get (cell, 0), (float) was / 20000.0f);
}
} // namespace
} // namespace corvan
