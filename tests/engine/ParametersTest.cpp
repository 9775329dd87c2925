/*
 * Checks parameter order, text conversion and the hand-over of a value from another thread to the
 * parameter tree, and turns integer source codes into units and channels and back.
 */
#include "engine/Parameters.h"
#include "engine/Source.h"
#include "harness/BareProcessor.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
struct ReelParameters : testing::Test
{
    test::BareProcessor host;
    ChangeFlag changes;
    Parameters parameters { host, changes };
};

TEST_F (ReelParameters, KeepTheirPlacesInTheList)
{
    EXPECT_EQ (host.getParameters().size(), 408);

    for (auto [id, index] : { std::pair { "TIME", 0 }, { "TRIM_1", 68 }, { "MON_24", 403 }, { "SHOW_TIPS", 404 } })
        EXPECT_EQ (parameters.find (id)->ranged.getParameterIndex(), index) << id;

    EXPECT_EQ (parameters.find ("VOL_25"), nullptr);
}

TEST_F (ReelParameters, VarispeedIsTypedAndShownInPercent)
{
    auto& ranged = parameters.varispeed.ranged;
    EXPECT_EQ (ranged.getCurrentValueAsText(), "100.0%");

    // A bare number counts as percent, and 1% is raised to the lowest speed, 5%.
    for (auto [text, speed] : { std::pair { "95%", 0.95f }, { "95", 0.95f }, { "1%", 0.05f } })
        EXPECT_NEAR (ranged.convertFrom0to1 (ranged.getValueForText (text)), speed, 1.0e-4f) << text;
}

TEST_F (ReelParameters, AValueSetOnAnotherThreadHoldsAtOnceAndReachesTheTreeLater)
{
    parameters.flush();
    ASSERT_FALSE (changes.isDirty());

    // Joining the thread completes the write before it is read. Tracks count from 0 but ids from
    // 1, so track (2) reaches the tree as PAN_3 once flush() runs.
    std::thread ([this] { parameters.track (2).pan.set (-0.5f); }).join();
    EXPECT_FLOAT_EQ (parameters.track (2).pan.get(), -0.5f);

    EXPECT_FLOAT_EQ (parameters.flush().getChildWithProperty ("id", "PAN_3")["value"], -0.5f);
    EXPECT_TRUE (changes.isDirty());
}

TEST (SourceCodes, NameTheirUnitAndChannel)
{
    using enum Source::Kind;

    // An instrument code is 100 + 2 * slot + channel, so 105 is slot 2, channel 1. A separate
    // output is 500 + 24 * slot + output, so 691 is slot 7, output 23.
    const std::pair<int, Source> cases[] = {
        { 23, { hardware, 23 } },     { 105, { instrument, 2, 1 } },        { 302, { auxReturn, 1, 0 } },
        { 437, { loopBench, 3, 7 } }, { 691, { instrumentOutput, 7, 23 } }, { 721, { trackForBench, 1 } },
    };

    for (const auto& [code, source] : cases)
    {
        EXPECT_EQ (Source::fromCode (code), source) << code;
        EXPECT_EQ (source.toCode(), code);
    }

    // 116 would be a ninth instrument slot and 304 a third aux return.
    for (const auto code : { -1, 24, 116, 304, 692, std::numeric_limits<int>::max() })
        EXPECT_EQ (Source::fromCode (code).kind, none) << code;
}
} // namespace
} // namespace corvan
