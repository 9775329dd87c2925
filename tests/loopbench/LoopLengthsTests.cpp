/*
 * Checks how loop times are written and read, which export lengths are offered for a loop, and
 * which custom lengths are refused.
 */
#include "loopbench/LoopLengths.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
TEST (LoopLengths, ReadAndWriteTimesAsMinutesAndSeconds)
{
    // 119.999 is rounded to hundredths before minutes are split off, which gives "2m 0.00s" and
    // not "1m 60.00s".
    for (const auto& [seconds, text] : { std::pair { 90.5, "1m 30.50s" },
                                         { 5.0, "5.00s" },
                                         { 3600.0, "60m 0.00s" },
                                         { 0.05, "0.05s" },
                                         { 61.0, "1m 1.00s" },
                                         { 119.999, "2m 0.00s" } })
        EXPECT_EQ (formatLoopTime (seconds), text);

    // A missing side of the colon counts as zero, and text that is no time gives 0.0 instead of an
    // error.
    for (const auto& [text, seconds] :
         { std::pair { "1:30", 90.0 }, { " 90 ", 90.0 }, { "1:", 60.0 }, { ":30", 30.0 }, { "abc", 0.0 }, { "", 0.0 } })
        EXPECT_EQ (parseLoopTimeText (text), seconds) << text;
}

TEST (LoopLengths, OfferWholeLapsUpToTheExportLimitAndACustomLength)
{
    const auto short4s = chooseExportLength (4.0);
    // Laps double from 1 to 32, which makes six entries, and Custom is the seventh.
    EXPECT_EQ (short4s.texts.size(), 7);
    EXPECT_EQ (short4s.texts[3], "8 laps   (32.00s)");
    EXPECT_EQ (short4s.texts[0], "1 lap   (4.00s)");
    EXPECT_EQ (short4s.texts[short4s.customIndex], "Custom");

    const auto long200s = chooseExportLength (200.0);
    // 16 laps of 200 s are 3200 s, within the limit of 3600, while 32 would be 6400. One lap is
    // offered even when it exceeds the limit by itself, as with 4000 s.
    EXPECT_EQ (long200s.laps, (std::vector { 1, 2, 4, 8, 16 }));
    EXPECT_EQ (chooseExportLength (4000.0).laps, (std::vector { 1 }));
}

TEST (LoopLengths, RefuseCustomLengthsThatCannotBeReadOrAreTooLong)
{
    const auto lengths = chooseExportLength (4.0);
    const auto secondsOf = [&] (int index, const char* text)
    {
        const auto read = readExportLength (lengths, 4.0, index, text);
        // No valid length is negative, so -1 marks a refusal.
        return std::holds_alternative<double> (read) ? std::get<double> (read) : -1.0;
    };

    EXPECT_EQ (secondsOf (2, ""), 16.0);
    // An index past the end takes the largest lap count on offer: 32 * 4 s = 128 s.
    EXPECT_EQ (secondsOf (40, ""), 128.0);
    EXPECT_EQ (secondsOf (lengths.customIndex, "1:30"), 90.0);
    EXPECT_EQ (secondsOf (lengths.customIndex, "60:00"), 3600.0);

    // 0.01 is a number but too short to export, and gets the same words as unreadable text. The
    // limit itself, 60:00, was accepted above.
    for (const auto& [text, start] : { std::pair { "abc", "Couldn't read that length." },
                                       { "", "Couldn't read" },
                                       { "0.01", "Couldn't read" },
                                       { "4000", "That is longer than the 60m 0.00s" } })
    {
        const auto read = readExportLength (lengths, 4.0, lengths.customIndex, text);
        ASSERT_TRUE (std::holds_alternative<LoopNotice> (read)) << text;
        EXPECT_TRUE (std::get<LoopNotice> (read).isWarning);
        EXPECT_EQ (std::get<LoopNotice> (read).title, "Export Loop");
        EXPECT_TRUE (std::get<LoopNotice> (read).message.startsWith (start)) << std::get<LoopNotice> (read).message;
    }
}
} // namespace
} // namespace corvan::test
