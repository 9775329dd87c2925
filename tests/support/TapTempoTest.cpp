/*
 * Feeds one counter tap times in milliseconds and checks the tempo it gives back after each.
 */
#include "support/TapTempo.h"

#include <gtest/gtest.h>

namespace corvan::test
{
TEST (TapTempo, AveragesTheLastFiveTapsOfASeries)
{
    TapTempo tempo;

    EXPECT_EQ (tempo.tap (0), std::nullopt);
    EXPECT_EQ (tempo.tap (1000), 60.0);

    for (auto ms : { 1500, 2000, 2500 })
        EXPECT_LT (tempo.tap (ms), 120.0);

    // Five taps from 1000 to 3000 lie 500 ms apart; counting the one at 0 would give 100.
    EXPECT_EQ (tempo.tap (3000), 120.0);
    EXPECT_EQ (tempo.tap (5500), std::nullopt);
    EXPECT_EQ (tempo.tap (5750), 240.0);
}
} // namespace corvan::test
