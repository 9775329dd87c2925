#include "lounge/LoungeCache.h"
#include "lounge/LoungeDeck.h"
#include "lounge/LoungeServer.h"
#include "lounge/LoungeService.h"

#include <gtest/gtest.h>
#include <juce_cryptography/juce_cryptography.h>

namespace corvan::test
{
namespace
{
juce::MemoryBlock bytes (std::size_t count)
{
    juce::MemoryBlock block (count);
    block.fillWith ('x');
    return block;
}

TEST (LoungeLibrary, TakesWhateverTheReplyHoldsAndNothingElse)
{
    struct Case
    {
        const char* reply;
        LoungeLibrary expected;
    };

    const auto none = LoungeLibrary {};

    for (const auto& [reply, expected] :
         { Case { R"({"tapes": []})", none }, Case { R"({"tapes": {"a": 1}})", none }, Case { R"({"other": 1})", none },
           Case { R"([{"username": "a"}])", none }, Case { "", none }, Case { "{ not json", none },
           Case { R"({"tapes": [{"username": 42, "track_name": "Song", "file_path": "t/a.ogg",
                                 "duration_seconds": "181"},
                                {"duration_seconds": 181.9}, {"duration_seconds": "245 s"}, 7,
                                {"duration_seconds": 1e12}]})",
                  LoungeLibrary { LoungeTapeEntry { "42", "Song", "t/a.ogg", 181 }, LoungeTapeEntry { {}, {}, {}, 181 },
                                  LoungeTapeEntry { {}, {}, {}, 245 }, LoungeTapeEntry {},
                                  LoungeTapeEntry { {}, {}, {}, std::numeric_limits<int>::max() } } } })
        EXPECT_EQ (parseLoungeLibrary (reply), expected) << reply;
}

TEST (LoungeService, KeepsEveryAddressInsideTheLounge)
{
    const LoungeService service { "http://127.0.0.1:1/lounge_api/" };

    EXPECT_EQ (service.addressOf ("tapes/my song.ogg"), "http://127.0.0.1:1/lounge_api/tapes/my song.ogg");

    for (const auto* hostile :
         { "../secret", "tapes/../../x", "/etc/passwd", "http://elsewhere/x", "a\nb", "a\rb", "" })
        EXPECT_FALSE (service.addressOf (hostile)) << hostile;

    EXPECT_FALSE (LoungeService {}.addressOf ("get_library.php")) << "no request while the service is not set";
}

TEST (LoungeService, AcceptsOnlyWholeSuccessfulReplies)
{
    LoungeServer server;
    server.setReply ("good", { 200, bytes (5000) });
    server.setReply ("missing", { 404, bytes (5000) });
    server.setReply ("cut", { 200, bytes (500), 1000 });
    server.setReply ("huge", { 200, bytes (5000) });
    server.setReply ("silent", { .hangs = true });

    const auto fetch = [&] (const char* path, juce::int64 maxBytes = 1 << 20) {
        return fetchLoungeBody (server.getBaseAddress() + path, { 1500, maxBytes });
    };

    ASSERT_TRUE (fetch ("good"));
    EXPECT_EQ (fetch ("good")->getSize(), 5000u);
    EXPECT_FALSE (fetch ("missing"));
    EXPECT_FALSE (fetch ("cut"));
    EXPECT_FALSE (fetch ("huge", 4096));
    EXPECT_FALSE (fetch ("unknown"));

    const auto started = juce::Time::getMillisecondCounterHiRes();
    EXPECT_FALSE (fetch ("silent"));
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - started, 30000.0) << "a silent server is given up on";
}

TEST (LoungeCache, KeepsWholeDownloadsUnderTheDigestOfTheListedAddress)
{
    LoungeServer server;
    const auto address = server.getBaseAddress() + "tapes/my song.ogg";
    const auto cached = loungeCacheFolder().getChildFile (juce::MD5 (address.toUTF8()).toHexString() + ".ogg");

    server.setReply ("tapes/my song.ogg", { 200, bytes (100) });
    EXPECT_FALSE (downloadLoungeTape (address));
    EXPECT_TRUE (server.getLastRequest().contains ("tapes/my%20song.ogg"));

    server.setReply ("tapes/my song.ogg", { 200, bytes (2000) });
    EXPECT_EQ (downloadLoungeTape (address), cached);
    EXPECT_FALSE (findCachedLoungeTape (address)) << "a file this short counts as failed";

    server.setReply ("tapes/my song.ogg", { 200, bytes (3000), 6000 });
    EXPECT_FALSE (downloadLoungeTape (address));
    EXPECT_EQ (cached.getSize(), 2000) << "a cut-off download leaves the older file";

    server.setReply ("tapes/my song.ogg", { 200, bytes (2001) });
    EXPECT_TRUE (downloadLoungeTape (address));
    EXPECT_EQ (findCachedLoungeTape (address), cached);
}

TEST (LoungeDeck, ScalesItsKeysAndPacksAndCountsTheTape)
{
    EXPECT_EQ (loungeDeckKeys (1920, 1080)[0], juce::Rectangle (821, 740, 50, 30));
    EXPECT_EQ (loungeDeckKeys (960, 1080)[0], juce::Rectangle (411, 640, 25, 15));
    EXPECT_EQ (loungeDeckKeys (1920, 1080)[1].getX(), 821 + 58);

    EXPECT_EQ (loungePackRadii (0.0, 0.0, 1.0f), std::pair (68.0f, 22.0f));
    EXPECT_EQ (loungePackRadii (90.0, 180.0, 1.0f), std::pair (45.0f, 45.0f));
    EXPECT_EQ (loungePackRadii (400.0, 180.0, 1.0f), std::pair (22.0f, 68.0f));

    for (const auto& [seconds, text] : { std::pair { 0.0, "00:00" }, { 75.9, "01:15" }, { 6000.0, "100:00" } })
        EXPECT_EQ (formatLoungeTime (seconds), text);

    EXPECT_EQ (loungeUsersText ({}), "Users Online: Just You...");
    EXPECT_EQ (loungeUsersText ({ LoungeOnlineUser { "Ann", "Mac" }, LoungeOnlineUser { "Bo", "Mac" } }),
               "Users Online: Ann (Mac)   Bo (Mac)   ");
}
} // namespace
} // namespace corvan::test
