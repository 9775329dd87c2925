#include "engine/tape/TrackPeaks.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
using Peak = TrackPeaks::Peak;
using Peaks = std::vector<Peak>;

class Outline : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (tape.allocate (1'000'000)); }
    void put (int at, float sample) { tape.write (at, std::array { sample }); }

    TapeBuffer tape;
    TrackPeaks peaks { tape };
};
} // namespace

TEST_F (Outline, ShowsASingleSampleInItsColumnAtAnyScale)
{
    put (300'000, 0.5f);
    put (300'001, -0.25f);
    put (999'999, 0.75f);

    EXPECT_EQ (peaks.getColumns (0, 1'000'000, 4), (Peaks { {}, { -0.25f, 0.5f }, {}, { 0.0f, 0.75f } }));
    EXPECT_EQ (peaks.getColumns (298'500, 301'500, 3), (Peaks { {}, { -0.25f, 0.5f }, {} }));
    EXPECT_EQ (peaks.getColumns (300'000, 300'002, 4),
               (Peaks { { 0.0f, 0.5f }, { 0.0f, 0.5f }, { -0.25f, 0.0f }, { -0.25f, 0.0f } }));
    EXPECT_EQ (peaks.getColumns (-3.0e9, 6.0e9, 3), (Peaks { {}, { -0.25f, 0.75f }, {} }));
}

TEST_F (Outline, FollowsRecordingErasingAndANewTape)
{
    const auto halves = [this] { return peaks.getColumns (0, 1'000'000, 2); };

    put (100, 0.5f);
    put (900'000, 0.25f);
    EXPECT_EQ (halves(), (Peaks { { 0.0f, 0.5f }, { 0.0f, 0.25f } }));

    put (900'001, -1.0f);
    tape.clear ({ 0, 200 });
    EXPECT_EQ (halves(), (Peaks { {}, { -1.0f, 0.25f } }));

    ASSERT_TRUE (tape.allocate (1000));
    EXPECT_EQ (halves(), Peaks (2));

    ASSERT_TRUE (tape.allocate (1'000'000));
    put (999'000, 0.125f);
    EXPECT_EQ (halves(), (Peaks { {}, { 0.0f, 0.125f } }));
}
} // namespace corvan::test
