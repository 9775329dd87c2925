#include "harness/Machine.h"
#include "harness/Views.h"
#include "taperoom/TapeRoomComponent.h"

#include "Waiting.h"

#include <benchmark/benchmark.h>

namespace corvan::bench
{
namespace
{
constexpr int numReels = 500;

/** A library of its own, so that the reels which other benchmarks leave in the user's library are not listed with its
    own. The user's choice of library is set back at once, for the libraries made after it.
*/
std::optional<ReelLibrary> libraryApart()
{
    ReelLibrary apart;
    const auto shared = apart.getLibraryFolder();
    const auto folder = shared.getSiblingFile ("Five Hundred Reels");

    if (! folder.createDirectory() || apart.setTapeLibraryFolder (folder).failed()
        || ReelLibrary().setTapeLibraryFolder (shared).failed())
        return std::nullopt;

    return apart;
}

/** A library of 500 reels, each with a main and a recovery copy of 24 tracks, as the engine saves them. The tracks
    are short: what a listing costs is in the walking of their folders, not in their length. Made once per process;
    nothing if it could not be made, which the benchmark is told.
*/
ReelLibrary* bigLibrary (benchmark::State& state)
{
    static auto apart = libraryApart();
    static const auto made = [&]
    {
        if (! apart.has_value())
            return false;

        auto& library = *apart;
        test::Machine machine;
        auto& session = machine.processor.session;
        const auto model = library.folderOf ("Model");

        if (library.createNewReel ("Model", { maxTracks, machine.sampleRate, 600.0 }).failed()
            || session.loadReel (model).failed())
            return false;

        for (int track = 0; track < maxTracks; ++track)
            machine.putOnTape (track, test::sine (440.0, 0.05, machine.sampleRate));

        if (session.saveReel().failed() || session.saveReel (ReelSaveSlot::recovery).failed())
            return false;

        session.resetSession();

        // Its lanes take 50 MB at this length, which a thousand copies would take from the disk; what costs a listing
        // is the number of files, not their size.
        for (const auto slot : { ReelSaveSlot::main, ReelSaveSlot::recovery })
            if (! automationFileIn (slotFolderOf (model, slot)).deleteFile())
                return false;

        for (int reel = 1; reel < numReels; ++reel)
            if (! model.copyDirectoryTo (library.folderOf ("Reel " + juce::String (reel).paddedLeft ('0', 3))))
                return false;

        return true;
    }();

    if (! made)
    {
        state.SkipWithError ("The library could not be made.");
        return nullptr;
    }

    return &*apart;
}

/** What the window's thread spends on one key typed into the search: the keys go "r", "re", ... "reel 4", and back. */
void tapeRoomSearchKey500 (benchmark::State& state)
{
    auto* const library = bigLibrary (state);

    if (library == nullptr)
        return;

    TapeRoomComponent page { *library, {}, {} };
    page.setVisible (true);
    page.buildReelInfoCards();

    if (! waitFor (state, "The first listing", [&] { return ! page.isListing(); }))
        return;

    auto& field = *test::descendantsOf<juce::TextEditor> (page).front();
    const juce::String typed = "reel 4";
    int length = 0, step = 1;

    for ([[maybe_unused]] auto iteration : state)
    {
        length += step;
        step = length == typed.length() ? -1 : length == 1 ? 1 : step;
        field.setText (typed.substring (0, length));
        test::runPendingMessages();
    }

    state.counters["rows"] = test::descendantsOf<juce::ListBox> (page).front()->getModel()->getNumRows();
}

/** A listing after an action of the tape room, or each second while it shows, when no reel has changed, from the ask
    to its cards: what it costs is asking each reel whether it changed and whether another copy has it.
*/
void tapeRoomRelist500 (benchmark::State& state)
{
    auto* const library = bigLibrary (state);

    if (library == nullptr)
        return;

    TapeRoomComponent page { *library, {}, {} };
    const auto relist = [&]
    {
        page.buildReelInfoCards();
        return waitFor (state, "A listing", [&] { return ! page.isListing(); });
    };

    if (! relist())
        return;

    for ([[maybe_unused]] auto iteration : state)
        if (! relist())
            break;
}

/** From the page's making to its first list of every reel: how long the window's thread is kept (`windowMs`), and how
    long until the cards are all there. With `rescans`, as the program starts: the editor's first tick lists the page
    again while the watch lists it for the first time, and `windowMs` is what the window's thread spends on both.
*/
void showFirstListing (benchmark::State& state, bool rescans)
{
    auto* const library = bigLibrary (state);

    if (library == nullptr)
        return;

    double windowMs = 0.0;

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto start = juce::Time::getMillisecondCounterHiRes();
        TapeRoomComponent page { *library, {}, {} };
        page.setVisible (true);

        if (rescans)
            page.buildReelInfoCards();

        windowMs += juce::Time::getMillisecondCounterHiRes() - start;

        auto& list = *test::descendantsOf<juce::ListBox> (page).front()->getModel();

        if (! waitFor (state, "A card for each of the " + juce::String (numReels) + " reels",
                       [&] { return list.getNumRows() == numReels; }))
            return;
    }

    state.counters["windowMs"] = windowMs / (double) state.iterations();
}

void tapeRoomFirstListing500 (benchmark::State& state)
{
    showFirstListing (state, false);
}

void tapeRoomStartRescan500 (benchmark::State& state)
{
    showFirstListing (state, true);
}
} // namespace

BENCHMARK (tapeRoomSearchKey500)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (10);
BENCHMARK (tapeRoomRelist500)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (10);
BENCHMARK (tapeRoomFirstListing500)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
BENCHMARK (tapeRoomStartRescan500)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
} // namespace corvan::bench
