#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "harness/Views.h"
#include "lounge/LoungeRoomComponent.h"
#include "lounge/LoungeServer.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
/** A tone, as the lounge keeps its tapes. */
juce::MemoryBlock oggTone (double hz, double seconds = 2.0)
{
    juce::MemoryBlock encoded;
    juce::OggVorbisAudioFormat format;
    const auto tone = sine (hz, seconds, 44100.0, 0.5f);

    {
        std::unique_ptr<juce::AudioFormatWriter> writer (
            format.createWriterFor (new juce::MemoryOutputStream (encoded, false), 44100.0, 1, 16, {}, 5));
        const float* channels[] { tone.data() };
        writer->writeFromFloatArrays (channels, 1, (int) tone.size());
    }

    return encoded;
}

struct LoungeRoom : testing::Test
{
    LoungeRoom()
    {
        server.setReply ("get_library.php", R"({"tapes": [{"username": "Ann", "track_name": "Hum",
                                                           "file_path": "tapes/hum.ogg", "duration_seconds": 2},
                                                          {"username": "Bo", "track_name": "Gone",
                                                           "file_path": "tapes/gone.ogg", "duration_seconds": 9}]})");
        server.setReply ("tapes/hum.ogg", { 200, oggTone (440.0) });
    }

    std::unique_ptr<LoungeRoomComponent> openRoom()
    {
        auto room =
            std::make_unique<LoungeRoomComponent> (machine.processor, LoungeService { server.getBaseAddress() });
        room->setSize (1920, 1080);
        return room;
    }

    float levelOfNext (double seconds) { return peakOf (channelOf (machine.run (seconds))); }

    static juce::Button& deckKey (const juce::Component& room, const juce::String& id)
    {
        for (auto* key : descendantsOf<juce::Button> (room))
            if (key->getComponentID() == id)
                return *key;

        throw std::runtime_error ("No deck key " + id.toStdString());
    }

    void playHum (LoungeRoomComponent& room)
    {
        room.playLoungeTape (server.getBaseAddress() + "tapes/hum.ogg");
        ASSERT_TRUE (runMessagesUntil ([&] { return room.getPlayer().isPlaying() && ! room.isBusy(); }));

        // The read-ahead thread fills its buffer first.
        std::ignore = runMessagesUntil ([] { return false; }, std::chrono::milliseconds (300));
    }

    LoungeServer server;
    Machine machine { 48000.0, 256 };
};

TEST_F (LoungeRoom, ListsTapesAndPlaysOneIntoTheOutputThenAgainFromTheCache)
{
    auto room = openRoom();
    ASSERT_TRUE (runMessagesUntil ([&] { return room->getTapes().size() == 2; }));
    EXPECT_EQ (room->getTapes()[0].track_name, "Hum");

    for (int time = 0; time < 2; ++time)
    {
        playHum (*room);
        const auto heard = machine.run (0.5);
        EXPECT_NEAR (peakOf (channelOf (heard)), 0.5f * LoungePlayer::mixGain, 0.1f) << time;
        EXPECT_NEAR (amplitudeAt (channelOf (heard), 440.0, 48000.0), 0.5 * LoungePlayer::mixGain, 0.1) << time;
        room->getPlayer().stop();
    }

    EXPECT_EQ (server.countRequestsFor ("tapes/hum.ogg"), 1);

    room.reset();
    EXPECT_EQ (levelOfNext (0.1), 0.0f) << "a room that has gone is not heard";
}

TEST_F (LoungeRoom, WindsBackAndShowsStopOnceATapeHasRunOut)
{
    auto room = openRoom();
    const auto ended = [&]
    {
        return runMessagesUntil (
            [&]
            {
                return ! room->getPlayer().isPlaying() && room->getPlayer().getPositionSeconds() == 0.0
                       && deckKey (*room, "stop_button").getToggleState()
                       && ! deckKey (*room, "play_button").getToggleState();
            });
    };

    playHum (*room);
    machine.run (2.5);
    EXPECT_TRUE (ended()) << "played to its end";
    EXPECT_EQ (levelOfNext (0.1), 0.0f);

    for (int press = 0; press < 2; ++press)
        deckKey (*room, "ff_button").triggerClick();

    runPendingMessages();
    EXPECT_EQ (room->getPlayer().getPositionSeconds(), 10.0) << "wound past the end while stopped";
    deckKey (*room, "play_button").triggerClick();
    runPendingMessages();
    machine.run (0.1);
    EXPECT_TRUE (ended()) << "played from past the end";
}

TEST_F (LoungeRoom, PlaysTheTapeChosenLastAndFetchesEachTapeOnce)
{
    server.setReply ("tapes/slow.ogg", { .body = oggTone (220.0, 1.0), .delayMs = 500 });
    server.setReply ("tapes/late.ogg", { .body = oggTone (330.0, 1.0), .delayMs = 300 });
    auto room = openRoom();
    const auto choose = [&] (const char* path) { room->playLoungeTape (server.getBaseAddress() + path); };
    const auto settle = [&]
    {
        EXPECT_TRUE (runMessagesUntil ([&] { return room->getPlayer().isPlaying() && ! room->isBusy(); }));
        std::ignore = runMessagesUntil ([] { return false; }, std::chrono::milliseconds (1000));
    };

    choose ("tapes/slow.ogg");
    choose ("tapes/hum.ogg");
    settle();
    EXPECT_EQ (room->getPlayer().getDurationSeconds(), 2.0) << "the slower download ends last, and is not played";

    choose ("tapes/late.ogg");
    choose ("tapes/late.ogg");
    settle();
    EXPECT_EQ (room->getPlayer().getDurationSeconds(), 1.0);
    EXPECT_EQ (server.countRequestsFor ("tapes/late.ogg"), 1);
}

TEST_F (LoungeRoom, ShowsNothingOfAFailedTapeOrAMalformedLibrary)
{
    server.setReply ("get_library.php", "{ \"tapes\": [ {");
    auto room = openRoom();
    ASSERT_TRUE (runMessagesUntil ([&] { return server.countRequestsFor ("get_library.php") == 1; }));
    std::ignore = runMessagesUntil ([] { return false; }, std::chrono::milliseconds (300));
    EXPECT_TRUE (room->getTapes().isEmpty());

    room->playLoungeTape (server.getBaseAddress() + "tapes/gone.ogg");
    ASSERT_TRUE (runMessagesUntil ([&] { return ! room->isBusy(); }));
    EXPECT_FALSE (room->getPlayer().isPlaying());
    EXPECT_EQ (levelOfNext (0.1), 0.0f);
}

TEST_F (LoungeRoom, GivesUpOnAServerThatHangsAsSoonAsItCloses)
{
    for (const auto* path : { "get_library.php", "lounge_bgv2.png" })
        server.setReply (path, { .hangs = true });

    auto room = openRoom();
    ASSERT_TRUE (runMessagesUntil (
        [&] {
            return server.countRequestsFor ("get_library.php") == 1 && server.countRequestsFor ("lounge_bgv2.png") == 1;
        }));

    // Either of them would wait at least fifteen seconds for the server.
    const auto started = juce::Time::getMillisecondCounterHiRes();
    room.reset();
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - started, 5000.0);
}

TEST_F (LoungeRoom, AnUploadTellsThatItCannotBeMade)
{
    auto room = openRoom();
    room->uploadMixdown (scratchFile ("mix.ogg"), "My Artist Name - My Song");
    EXPECT_TRUE (room->isBusy());

    ASSERT_TRUE (runMessagesUntil ([] { return openAlert() != nullptr; }));
    EXPECT_EQ (openAlert()->getName(), "Upload Failed");
    EXPECT_FALSE (room->isBusy());
    answerAlert ("OK");
}

TEST_F (LoungeRoom, KeepsTheUserNameInItsOwnSettings)
{
    {
        auto room = openRoom();
        auto& name = *descendantsOf<juce::TextEditor> (*room).front();
        EXPECT_EQ (name.getText(), "Guest");
        name.setText ("Night Owl");
        room->saveLoungeUserName();
    }

    auto room = openRoom();
    EXPECT_EQ (descendantsOf<juce::TextEditor> (*room).front()->getText(), "Night Owl");
}
} // namespace
} // namespace corvan::test
