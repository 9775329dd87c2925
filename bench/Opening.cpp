#include "app/SpoolvaneDelayAudioProcessorEditor.h"
#include "app/shell/MainWindow.h"
#include "appearance/skins/FactorySkins.h"
#include "appearance/widgets/ProgressJob.h"
#include "harness/Messages.h"

#include "OnScreen.h"
#include "Waiting.h"

#include <numeric>

namespace corvan::bench
{
namespace
{
constexpr double rate = 48000.0;

/** The program as it runs: the processor, its editor in the main window, and a device that plays in real time. */
class Program
{
public:
    Program()
    {
        installFactorySkins();
        processor.installFirstRunContent();
        installed = test::runMessagesUntil ([this] { return ! processor.isInstallingFirstRunContent(); });
        editor.rescanTapeRoom();
        untilReady();
    }

    ~Program()
    {
        ProgressJob::finishAll();
        processor.editorBeingDeleted (&editor);
    }

    /** Until what is waiting has been delivered and the window shows what changed: then a click is answered. */
    void untilReady()
    {
        test::runPendingMessages();

        if (auto* peer = window.getPeer())
            peer->performAnyPendingRepaintsNow();

        test::runPendingMessages();
    }

    test::Machine machine { rate };
    SpoolvaneDelayAudioProcessor& processor = machine.processor;

    /** Whether the first run's content was installed within the time-out. */
    bool installed = false;

private:
    SpoolvaneDelayAudioProcessorEditor& makeEditor()
    {
        processor.makeEditor = [this] { return std::make_unique<SpoolvaneDelayAudioProcessorEditor> (processor); };
        return static_cast<SpoolvaneDelayAudioProcessorEditor&> (*processor.createEditorIfNeeded());
    }

public:
    SpoolvaneDelayAudioProcessorEditor& editor = makeEditor();

private:
    MainWindow window { "Corvan", std::unique_ptr<juce::AudioProcessorEditor> (&editor) };
};

enum class ReelKind
{
    blankHour,
    tenMinutesOfSound,
    demo
};

/** The reel in the library, made and saved once: 24 tracks of an hour with nothing on them, 24 tracks of ten minutes
    recorded to their ends (about 1.4 GB of files), or the Demo.
*/
juce::Result findReel (Program& program, ReelKind kind, juce::File& folder)
{
    auto& library = program.processor.library;
    auto& session = program.processor.session;
    const auto name = std::array { "Blank Hour", "Ten Minutes", "Demo" }[(std::size_t) kind];
    const auto lengthSeconds = kind == ReelKind::blankHour ? 3600.0 : 600.0;
    folder = library.folderOf (name);

    if (isReelFolder (folder))
        return juce::Result::ok();

    if (const auto made = library.createNewReel (name, { maxTracks, rate, lengthSeconds }); made.failed())
        return made;

    if (const auto opened = session.loadReel (folder); opened.failed())
        return opened;

    if (kind == ReelKind::tenMinutesOfSound)
        for (int track = 0; track < maxTracks; ++track)
            program.machine.putOnTape (track, test::sine (110.0 * (track + 1), lengthSeconds, rate));

    const auto saved = session.saveReel();
    session.resetSession();
    return saved;
}

double millisecondsOf (const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();
}

/** From the tape room's request to open a reel until the face answers the mouse, through the one path that replaces
    the open reel; and, as the counter ejectMs, from EJECT until the tape room answers. The counter firstMs is the
    first opening, which is kept out of the time: it is the first of the process only when the benchmark runs alone,
    and even then it follows the making of the reel, so it is not quite an opening after a start. Argument 0: 24 tracks of an hour, blank; 1: 24 tracks of ten minutes, recorded to their
    ends; 2: the Demo. Run it with a display, one argument at a time.
*/
void openReel (benchmark::State& state)
{
    if (! hasDisplay (state))
        return;

    Program program;
    const Player player (program.machine);
    juce::File folder;

    if (! program.installed)
        return state.SkipWithError ("The first run's content did not come within the time-out.");

    if (const auto found = findReel (program, (ReelKind) state.range (0), folder); found.failed())
        return state.SkipWithError (found.getErrorMessage().toRawUTF8());

    auto& commands = program.editor.commands;
    std::vector<double> ejecting;

    // Nothing when the face did not come, which the benchmark is told.
    const auto open = [&]() -> std::optional<double>
    {
        auto opened = false;
        const auto ms = millisecondsOf (
            [&]
            {
                // The reel's files are checked on a worker first, so the face comes once that has answered.
                commands.openReel (folder);
                opened =
                    waitFor (state, "The opened reel's face", [&] { return ! program.editor.isShowingTapeRoom(); });
                program.untilReady();
            });
        return opened ? std::optional (ms) : std::nullopt;
    };

    const auto eject = [&]
    {
        ejecting.push_back (millisecondsOf (
            [&]
            {
                commands.run (command::ejectReel);
                program.untilReady();
            }));
    };

    const auto first = open();

    if (! first.has_value())
        return;

    state.counters["firstMs"] = *first;
    eject();

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto ms = open();

        if (! ms.has_value())
            break;

        state.SetIterationTime (*ms / 1000.0);
        eject();
    }

    state.counters["ejectMs"] = std::accumulate (ejecting.begin(), ejecting.end(), 0.0) / (double) ejecting.size();
}
} // namespace

BENCHMARK (openReel)->Arg (0)->Arg (1)->Arg (2)->Iterations (5)->Unit (benchmark::kMillisecond)->UseManualTime();
} // namespace corvan::bench
