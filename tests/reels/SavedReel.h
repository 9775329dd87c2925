#pragma once

#include "harness/Machine.h"
#include "harness/Messages.h"
#include "platform/FolderHold.h"
#include "support/AudioFiles.h"

#include <future>
#include <gmock/gmock.h>

namespace corvan::test
{
MATCHER (Succeeded, "")
{
    *result_listener << arg.getErrorMessage();
    return arg.wasOk();
}

/** On a thread of its own, which is left behind when it takes longer: a FIFO, once opened, waits for ever. */
inline bool endsWithin (std::chrono::seconds limit, std::function<void()> work)
{
    auto ended = std::make_shared<std::promise<void>>();
    auto future = ended->get_future();
    std::thread (
        [work, ended]
        {
            work();
            ended->set_value();
        })
        .detach();
    return future.wait_for (limit) == std::future_status::ready;
}

/** A machine with the new reel "Song" on it: two tracks of a minute. */
class SavedReel : public testing::Test
{
protected:
    static constexpr double rate = 48000.0, takeSeconds = 0.5;

    void SetUp() override
    {
        engine.notices.onNotice = [this] (const auto& title, const auto& text) { notices.set (title, text); };
        ASSERT_THAT (library.createNewReel ("Song", { 2, rate, 60.0 }), Succeeded());
        ASSERT_THAT (session.loadReel (song), Succeeded());
    }

    /** Takes are told apart by their pitch. */
    void recordTake (int track, double hz) { machine.putOnTape (track, sine (hz, takeSeconds, machine.sampleRate)); }

    /** To the nearest hertz; 0 for silence. */
    static int hzOf (Samples audio, double sampleRate)
    {
        return peakOf (audio) > 0.0f ? juce::roundToInt (pitchOf (audio, sampleRate)) : 0;
    }

    int takeOnTape (int track) const { return hzOf (machine.tapeOf (track, 0.0, takeSeconds), machine.sampleRate); }

    int takeInFile (int track, ReelSaveSlot slot = ReelSaveSlot::main) const
    {
        const auto clip = readAudioFile (trackFileIn (slotFolderOf (song, slot), track));
        return clip ? hzOf (between (channelOf (clip->samples), 0.0, takeSeconds, clip->sampleRate), clip->sampleRate)
                    : -1;
    }

    /** Every name under the folder, hidden ones too, with a checksum of each file. */
    static std::map<juce::String, std::size_t> contentsOf (const juce::File& folder)
    {
        std::map<juce::String, std::size_t> contents;

        for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, true))
        {
            // Whoever has the reel open keeps it so, and a copy is not open.
            if (file.getFileName() == FolderHold::formerFileName)
                continue;

            juce::MemoryBlock bytes;
            file.loadFileAsData (bytes);
            contents[file.getRelativePathFrom (folder)] =
                std::hash<std::string_view>() ({ bytes.begin(), bytes.getSize() });
        }

        return contents;
    }

    bool wasNoticed (const juce::String& title)
    {
        runPendingMessages();
        return notices.containsKey (title);
    }

    Machine machine { rate };
    Engine& engine = machine.engine;
    ReelLibrary& library = machine.processor.library;
    ReelSession& session = machine.processor.session;
    const juce::File song = library.folderOf ("Song");
    juce::StringPairArray notices;
};
} // namespace corvan::test
