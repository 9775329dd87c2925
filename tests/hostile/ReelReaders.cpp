#include "harness/Machine.h"
#include "harness/Messages.h"
#include "hostile/Readers.h"
#include "platform/UserFolders.h"
#include "reels/Shelf.h"

namespace corvan::test
{
namespace
{
/** A short reel with a take on each track, an instrument, an insert and a moved fader, saved by the session. */
class SavedReelReader : public Reader
{
protected:
    static constexpr double rate = 48000.0;

    Files writeReel()
    {
        std::ignore = library.createNewReel ("Song", { 2, rate, 8.0 });
        std::ignore = session.loadReel (song);
        machine.putOnTape (0, sine (440.0, 0.25, rate));
        machine.putOnTape (1, sine (660.0, 0.25, rate), 0.5);
        engine.rack.createBuiltInInstrument (InstrumentType::polySynth, 0);
        engine.rack.addBuiltInInsert (EffectType::tapeEcho, { SlotKind::trackInsert, 0 });
        engine.parameters.track (1).volume.set (0.3f);
        machine.run (0.05);
        std::ignore = session.saveReel();
        return filesIn (song);
    }

    /** Plays what was loaded for a moment, so that what was read is also used. */
    void playAWhile()
    {
        machine.press (TransportState::play);
        machine.run (0.03);
        machine.press (TransportState::stop);
        runPendingMessages();
    }

    Machine machine { rate };
    Engine& engine = machine.engine;
    ReelLibrary& library = machine.processor.library;
    ReelSession& session = machine.processor.session;
    const juce::File song = library.folderOf ("Song");
    const juce::File damaged = library.folderOf ("Damaged");
};

/** The damaged reel comes with a link in one copy's place, in turn, as a copied folder or a sync can bring it. What
    the link leads to holds a file of the user's, a staged file with a journal of the program's own form that would
    move it onto that file, and a file of the user's with a staged name.
*/
class ReelFolderReader final : public SavedReelReader
{
public:
    Files writeSample() override
    {
        const auto staged = ".unfinished-" + juce::String::repeatedString ("a", 32);
        const auto id = juce::String::repeatedString ("1", 32);
        constexpr auto replacement = "REPLACED", itsCrc = "5854febb";

        elsewhere.createDirectory();
        elsewhere.getChildFile ("precious.txt").replaceWithText ("precious words");
        elsewhere.getChildFile (staged).replaceWithText (replacement);
        elsewhere.getChildFile (".unfinished-" + juce::String::repeatedString ("d", 32)).replaceWithText ("mine");
        elsewhere.getChildFile (".corvan-commit-" + id)
            .replaceWithText ("QVZ Corvan commit journal, format 1\r\n" + id + "\r\n" + staged + "\tprecious.txt\t8\t"
                              + itsCrc + "\r\n");
        outside = filesIn (elsewhere);
        return writeReel();
    }

    /** As at a start: the tape room lists the library, and then the reel and the linked copy are opened. */
    void read (const Files& files) override
    {
        constexpr std::array copies { ReelSaveSlot::recovery, ReelSaveSlot::autoSave, ReelSaveSlot::snapshot2,
                                      ReelSaveSlot::snapshot4 };
        const auto linked = copies[(std::size_t) calls++ % copies.size()];

        putFiles (damaged, files);
        slotFolderOf (damaged, linked).deleteRecursively();
        elsewhere.createSymbolicLink (slotFolderOf (damaged, linked), true);
        std::ignore = buildReelInfoCards (library.getLibraryFolder());
        std::ignore = session.loadReel (damaged, linked);

        if (session.loadReel (damaged).wasOk())
            playAWhile();

        EXPECT_EQ (filesIn (elsewhere), outside) << "through " << slotFolderOf (damaged, linked).getFileName();
    }

    juce::Array<juce::File> ownFolders() const override
    {
        return { damaged, song, settingsFolder(), temporaryFolder(),
                 library.getLibraryFolder().getChildFile ("shelf_layout.xml") };
    }

private:
    const juce::File elsewhere =
        juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Elsewhere");
    Files outside;
    int calls = 0;
};

class ReelArchiveReader final : public SavedReelReader
{
public:
    Files writeSample() override
    {
        writeReel();
        const auto archive = desktopFolder().getChildFile ("Song.zip");
        std::ignore = library.zipTapeFolder ("Song", archive);
        return { { archive.getFileName(), bytesOf (archive) }, { "Stored.zip", storedCopyOf (archive) } };
    }

    /** One of the two, in turn. */
    void read (const Files& files) override
    {
        putFiles (desktopFolder(), files);
        const auto archive = desktopFolder().getChildFile (std::next (files.begin(), calls++ % 2)->first);
        const auto imported = library.importZipReel (archive);

        if (imported.result.wasOk() && session.loadReel (library.folderOf (imported.name)).wasOk())
            playAWhile();

        std::ignore = session.loadReel (song);

        if (imported.name.isNotEmpty())
            std::ignore = library.deleteReelFolder (imported.name);
    }

    juce::Array<juce::File> ownFolders() const override
    {
        return { library.folderOf ("Song (2)"),
                 library.folderOf ("Stored"),
                 song,
                 desktopFolder(),
                 settingsFolder(),
                 temporaryFolder() };
    }

private:
    int calls = 0;
};
/** The library as the tape room lists it: its layout file and what each reel's settings say about it. */
class ShelfReader final : public Reader
{
public:
    Files writeSample() override
    {
        for (const auto* name : { "First", "Second", "Third" })
            std::ignore = library.createNewReel (name, { 4, 44100.0, 30.0 });

        std::ignore = loadShelfLayout (library.getLibraryFolder());
        return filesIn (library.getLibraryFolder());
    }

    void read (const Files& files) override
    {
        putFiles (library.getLibraryFolder(), files);
        std::ignore = loadShelfLayout (library.getLibraryFolder());

        for (const auto order : { ReelOrder::recent, ReelOrder::name })
            std::ignore = buildReelInfoCards (library.getLibraryFolder(), "i", order);
    }

    juce::Array<juce::File> ownFolders() const override { return { library.getLibraryFolder(), temporaryFolder() }; }

private:
    const ReelLibrary library;
};

/** The preferences that every reel is read under, and the file that says where the library is. */
class SettingsFileReader final : public Reader
{
public:
    Files writeSample() override
    {
        auto& settings = machine.engine.settings;
        settings.customFolder1 = desktopFolder().getFullPathName();
        settings.saveGlobalSettings();
        settings.writeTransportSettings();
        std::ignore = machine.processor.library.setTapeLibraryFolder (desktopFolder());
        return filesIn (settingsFolder());
    }

    void read (const Files& files) override
    {
        putFiles (settingsFolder(), files);
        machine.engine.settings.applyAfterReelLoad();
        machine.engine.settings.applyAfterStateRestore();
        machine.press (TransportState::play);
        machine.run (0.02);
        machine.press (TransportState::stop);

        const ReelLibrary library;
        std::ignore = loadShelfLayout (library.getLibraryFolder());
    }

    juce::Array<juce::File> ownFolders() const override
    {
        return { settingsFolder(), temporaryFolder(), desktopFolder(), defaultLibraryFolder() };
    }

private:
    Machine machine;
};
} // namespace

std::unique_ptr<Reader> makeShelfReader()
{
    return std::make_unique<ShelfReader>();
}

std::unique_ptr<Reader> makeSettingsFileReader()
{
    return std::make_unique<SettingsFileReader>();
}

std::unique_ptr<Reader> makeReelReader()
{
    return std::make_unique<ReelFolderReader>();
}

std::unique_ptr<Reader> makeReelArchiveReader()
{
    return std::make_unique<ReelArchiveReader>();
}
} // namespace corvan::test
