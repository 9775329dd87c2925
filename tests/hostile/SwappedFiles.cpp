/*
 * Checks that code which opens a reel's files does not hang when a FIFO turns up at a path that
 * held a regular file. For each kind of read, a Swapper thread keeps exchanging the two while
 * another thread reads the path numReads times, and the test waits up to 30 seconds for the reads
 * to end. Destroying the Swapper puts the file back and frees a stuck reader, so a failure is
 * reported and the run goes on.
 */
#include "harness/ScratchHome.h"
#include "harness/Signals.h"
#include "reels/TrackFiles.h"
#include "support/Archives.h"
#include "support/XmlFiles.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;

/** Far more reads than it takes to meet a swap between a reader's look at the file and its opening of it. */
constexpr int numReads = 3000;

/** Puts a FIFO in the place of the file and the file back, over and over, each time in one step. */
class Swapper
{
public:
    explicit Swapper (const juce::File& fileToSwap) : file (fileToSwap), fifo (file.getSiblingFile ("fifo"))
    {
        // Made before the thread starts, because an exchange needs both paths to exist. The FIFO
        // is a sibling of the file since a rename cannot cross file systems.
        EXPECT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0666), 0);
        thread = std::thread (
            [this]
            {
                while (! isDone)
                    renameat2 (AT_FDCWD, file.getFullPathName().toRawUTF8(), AT_FDCWD,
                               fifo.getFullPathName().toRawUTF8(), RENAME_EXCHANGE);
            });
    }

    /** Leaves the file in its place. A reader that waits on the FIFO is let go by a writer that comes and goes. */
    ~Swapper()
    {
        // The thread must be gone before the look below, or another swap could make its answer
        // stale.
        isDone = true;
        thread.join();

        // An odd number of swaps leaves the FIFO under the file's name: after three, this fourth
        // one puts the file back.
        if (lookAtKind (file) != S_IFREG)
            renameat2 (AT_FDCWD, file.getFullPathName().toRawUTF8(), AT_FDCWD, fifo.getFullPathName().toRawUTF8(),
                       RENAME_EXCHANGE);

        // With O_NONBLOCK the open fails at once when nobody is reading, so this cannot hang
        // itself. When a reader waits, the open wakes it and the close gives it an end of file.
        for (int attempt = 0; attempt < 100; ++attempt)
            if (const auto writer = open (fifo.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK); writer >= 0)
                close (writer);

        fifo.deleteFile();
    }

private:
    // Uses lstat(), which opens nothing and so cannot block on the FIFO. A failure gives 0, which
    // the destructor treats as not a regular file.
    static mode_t lookAtKind (const juce::File& each)
    {
        struct stat facts
        {
        };
        return lstat (each.getFullPathName().toRawUTF8(), &facts) == 0 ? facts.st_mode & S_IFMT : 0;
    }

    // The order matters: fifo is initialised from file.
    const juce::File file, fifo;
    std::atomic<bool> isDone = false;
    std::thread thread;
};

// An ASSERT in the write callback leaves only the callback, so the check here also reports a file
// that was never made.
juce::File writtenSample (const juce::String& name, const std::function<void (const juce::File&)>& write)
{
    const auto file = scratchFile ("Swapped/" + name);
    write (file);
    EXPECT_TRUE (file.existsAsFile());
    return file;
}

TEST (SwappedFiles, NeverKeepAReaderOfAReelWaitingOnAFifoThatTookTheirPlace)
{
    const auto tone = sine (440.0, 0.1, 48000.0);
    juce::AudioBuffer<float> audio (1, (int) tone.size());
    audio.copyFrom (0, 0, tone.data(), (int) tone.size());
    Reel reel;
    ASSERT_TRUE (reel.replaceTape (1, 48000.0, 4096));

    const auto copy = scratchFile ("Elsewhere/copy"), backup = scratchFile ("Elsewhere/backup.zip");

    // Rows are initialised from top to bottom, before any swapping starts. The last two rows rely
    // on this: they reuse the settings.xml that the first row writes.
    const struct
    {
        const char* what;
        juce::File file;
        std::function<void (const juce::File&)> read;
    } readers[] = {
        { "settings",
          writtenSample ("settings.xml", [] (const auto& file) { ASSERT_TRUE (writeTextFile (file, "<A/>")); }),
          [] (const auto& file) { std::ignore = readXmlFile (file); } },
        { "a track",
          writtenSample ("track_1.wav", [&] (const auto& file) { ASSERT_TRUE (writeWavFile (file, audio, 48000.0)); }),
          [] (const auto& file) { std::ignore = openAudioFile (file); } },
        { "an MP3 file",
          writtenSample ("take.mp3",
                         [] (const auto& file) { ASSERT_TRUE (juce::File (CORVAN_MP3_SAMPLE).copyFileTo (file)); }),
          [] (const auto& file) { std::ignore = openAudioFile (file); } },
        { "defects",
          writtenSample ("defects.gz",
                         [&] (const auto& file) {
                             // The comma expression makes the callback return true once the
                             // defects are written.
                             ASSERT_TRUE (writeFile (file, [&] (auto& out) { return writeDefects (reel, out), true; }));
                         }),
          [&] (const auto& file) { readDefects (file, reel); } },
        { "an archive",
          writtenSample ("Song.reel", [] (const auto& file)
                         { ASSERT_TRUE (packArchive (file, { { .name = "a", .bytes = juce::MemoryBlock (10) } })); }),
          [] (const auto& file) { std::ignore = Archive (file).getFileNames(); } },
        { "a duplicate", scratchFile ("Swapped/settings.xml"),
          [&] (const auto& file) { std::ignore = copyFile (file, copy); } },
        { "a backup", scratchFile ("Swapped/settings.xml"),
          [&] (const auto& file) { std::ignore = packArchive (backup, { { .name = "a", .file = file } }); } },
    };

    for (const auto& [what, file, read] : readers)
    {
        SCOPED_TRACE (what);
        // Declared before the swapper so that it is destroyed after it. A future from std::async
        // waits for its thread on destruction, which could last for ever if the swapper had not
        // yet released the reader.
        std::future<void> reading;
        std::optional<Swapper> swapper (file);

        // The async policy is needed: a deferred task would not run during wait_for(), which would
        // return at once.
        reading = std::async (std::launch::async,
                              [&]
                              {
                                  for (int index = 0; index < numReads; ++index)
                                      read (file);
                              });

        // Taken before the swapper goes, since its destructor frees a stuck reader and the hang
        // would no longer show.
        const auto status = reading.wait_for (30s);
        swapper.reset();
        EXPECT_TRUE (status == std::future_status::ready) << "A read waited on the FIFO.";
    }
}
} // namespace
} // namespace corvan::test
