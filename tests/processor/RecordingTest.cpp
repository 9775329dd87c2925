#include "harness/Machine.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using namespace test;

struct Recording : testing::Test, Machine
{
    Recording() { makeTapeIdeal(); }
};

TEST_F (Recording, PlaysBackAtThePitchThatVarispeedGives)
{
    record (0, sine (1000.0, 6.0, sampleRate));

    for (auto [speed, expectedHz] : { std::pair { 1.0f, 1000.0 }, { 0.5f, 500.0 }, { 1.5f, 1500.0 } })
    {
        parameters.varispeed.set (speed);
        EXPECT_NEAR (pitchOf (channelOf (playFrom (3.5, 1.0)), sampleRate), expectedHz, 2.0);
    }
}
} // namespace
} // namespace corvan
