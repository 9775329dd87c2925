/*
 * Tests saving, loading, exporting, importing and deleting skins by comparing the files on disk
 * and the state of the live skin before and after an action. The fixture first gives the live skin
 * options that differ from the defaults and one blue knob picture, and expectTheSkinIsLive later
 * checks for exactly that state. storedSkins adds a snapshot of the whole skins folder, which
 * shows that a refused, failed or interrupted action left no trace. Archives come from zipOf,
 * including ones that an import has to refuse.
 */
#include "appearance/SkinFixture.h"
#include "harness/FullDisk.h"
#include "platform/DurableFiles.h"
#include "support/Archives.h"
#include "support/FactoryContent.h"

namespace corvan::test
{
namespace
{
using namespace std::string_view_literals;
using Slot = SkinImageSlot;

constexpr auto tooLarge = "That image is too large (max 4096 x 8192).";

/** Each claims 60000 by 60000 pixels. The GIF's canvas is 1 by 1. */
const auto pngBomb = bytesOf ("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0"sv);
// The sv suffix matters in these three literals: they contain zero bytes, and a plain C string
// would end at the first one.
const auto jpegBomb = bytesOf ("\xff\xd8\xff\xe0\0\x04--\xff\xc0\0\x11\x08\xea\x60\xea\x60\x03"sv);
const auto gifBomb = bytesOf ("GIF89a\1\0\1\0\0\0\0!\xf9\x04\0\0\0\0\0,\0\0\0\0\x60\xea\x60\xea\0"sv);

/** Packed by the framework, which takes any name. */
juce::File zipOf (const std::vector<ArchiveEntry>& entries, const juce::String& name = "skin.qxskin")
{
    juce::ZipFile::Builder builder;

    // The builder takes ownership of the stream, which keeps its own copy of the bytes.
    for (const auto& entry : entries)
        builder.addEntry (new juce::MemoryInputStream (entry.bytes, true), 1, entry.name, {});

    juce::MemoryOutputStream out;
    builder.writeToStream (out, nullptr);
    // Calls that leave the name at its default write to the same path, so a later archive takes
    // the place of the earlier one.
    return fileHolding (scratchFile (name), out.getMemoryBlock());
}

// Maps full paths to contents, with directories included. Reading a directory yields no bytes, so
// it appears with empty contents, and even an empty folder left behind makes two snapshots differ.
// Hidden entries are found too.
std::map<juce::String, juce::String> storedSkins()
{
    std::map<juce::String, juce::String> contents;

    for (const auto& file : getSkinsFolder().findChildFiles (juce::File::findFilesAndDirectories, true))
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        contents[file.getFullPathName()] = bytes.toBase64Encoding();
    }

    return contents;
}

class SkinFiles : public SkinFixture
{
protected:
    SkinFiles()
    {
        // Automatic framing has to be off for panY to hold, because switching it on puts the
        // standard framing back.
        options.autoFrame = false;
        options.framing.panY = 12;
        options.colours[SkinColourSlot::tapePath] = juce::Colours::teal;
        options.knobModes[Slot::knobRed] = KnobMode::filmstrip;
        skin->setOptions (options);
        fill (Slot::knobRed, juce::Colours::blue);
    }

    // Compares the complete options, so it also fails if loading a picture or a refused import
    // altered an unrelated setting. The count of 1 catches pictures left over from another skin.
    void expectTheSkinIsLive()
    {
        EXPECT_EQ (skin->getOptions(), options);
        EXPECT_EQ (skin->countLoadedImages(), 1);
        EXPECT_EQ (skin->getImage (Slot::knobRed).getPixelAt (0, 0), juce::Colours::blue);
    }

    // The save must come first, since the marker goes into the folder it creates. If the save
    // fails, ASSERT_TRUE returns before the folder is dereferenced.
    void addFactorySkin (const juce::String& name)
    {
        ASSERT_TRUE (skin->saveSkin (name).wasOk());
        fileHolding (factoryMarkerIn (*savedSkinFolder (name)), bytesOf ("1"));
    }

    SkinOptions options;
};
} // namespace

TEST_F (SkinFiles, ASavedSkinComesBackWholeAndSwitchedOn)
{
    // The name is tidied on saving: outer spaces, the colon and the question mark go, which leaves
    // "My Skin".
    ASSERT_TRUE (skin->saveSkin ("  My: Skin? ").wasOk());
    ASSERT_TRUE (skin->resetAll().wasOk());
    EXPECT_EQ (skin->getOptions(), SkinOptions {});
    EXPECT_EQ (skin->countLoadedImages(), 0);
    // Puts a picture in a slot that the saved skin leaves empty. Loading must remove it, or the
    // count after the restart would be 2 instead of 1.
    fill (Slot::backdrop);

    ASSERT_TRUE (skin->loadSkin ("My Skin").wasOk());
    restart();

    expectTheSkinIsLive();
    EXPECT_TRUE (skin->isActive());
    EXPECT_EQ (skin->getPreset(), "My Skin");
}

TEST_F (SkinFiles, AnExportedSkinComesBackWithItsBytesUnchanged)
{
    const auto file = scratchFile ("out.qxskin");
    ASSERT_TRUE (skin->exportSkin (file, "Desk").wasOk());

    Archive archive (file);
    EXPECT_EQ (archive.getFileNames(), juce::StringArray ("knob_red.png", "skin.xml"));
    EXPECT_EQ (archive.read ("knob_red.png", 1000), pictureBytes (8, 8, juce::Colours::blue));

    ASSERT_TRUE (skin->resetAll().wasOk());
    // The refused export must leave the earlier file intact, because the next step imports it.
    EXPECT_EQ (skin->exportSkin (file, "Desk").getErrorMessage(),
               "This skin is empty -- load at least one image first.");
    ASSERT_TRUE (skin->importSkin (file).wasOk());

    expectTheSkinIsLive();
    // The name has to come from inside the archive, as the file itself is called "out". A plain
    // import changes the live skin only, so the list of installed skins stays empty.
    EXPECT_EQ (skin->getPreset(), "Desk");
    EXPECT_TRUE (listInstalledSkins().isEmpty());
}

TEST_F (SkinFiles, ImportFindsPicturesOneFolderDownAndTouchesNothingElse)
{
    // The skin.xml gives no name, so the file name supplies it and "Retro Desk!" becomes "Retro
    // Desk". The strip of 16 by 16384 is accepted here, although loading a picture of 2 by 8193
    // straight into a slot is refused below.
    const auto archive = zipOf ({ { "Retro/knob_white.png", pictureBytes (16, 16384) },
                                  { "Retro/skin.xml", bytesOf ("<skin/>") },
                                  { "../../escaped.txt", bytesOf ("out") } },
                                "Retro Desk!.zip");

    ASSERT_TRUE (skin->importAndSaveSkin (archive).wasOk());

    EXPECT_EQ (listInstalledSkins(), juce::StringArray ("Retro Desk"));
    EXPECT_EQ (skin->getImage (Slot::knobWhite).getHeight(), 16384);
    EXPECT_FALSE (skin->getOptions().knobShadow);
    EXPECT_TRUE (scratchFile (".").findChildFiles (juce::File::findFiles, true, "escaped.txt").isEmpty());
}

TEST_F (SkinFiles, ARefusedArchiveChangesNothing)
{
    const ArchiveEntry good { "backdrop.png", pictureBytes (4, 4) };
    const auto noImages = "That skin file had no images this version understands.";
    const auto before = storedSkins();

    // The valid backdrop in the later cases shows that one bad entry refuses the whole archive. In
    // the third case the backdrop is valid too, but it lies two folders down, where it isn't
    // looked for. The last skin.xml unpacks to 2 << 20 = 2097152 zero bytes, although it takes
    // little room in the archive.
    const std::pair<std::vector<ArchiveEntry>, const char*> cases[] {
        { {}, "That doesn't look like a skin file." },
        { { { "skin.xml", bytesOf ("<skin name='x'/>") } }, noImages },
        { { { "chassis.png", bytesOf ("not a picture") }, { "a/b/backdrop.png", good.bytes } }, noImages },
        { { good, { "chassis.png", pngBomb } }, tooLarge },
        { { good, { "chassis.png", jpegBomb } }, tooLarge },
        { { good, { "chassis.png", gifBomb } }, tooLarge },
        { { good, { "skin.xml", juce::MemoryBlock (2 << 20, true) } }, "Couldn't unpack that skin file." },
    };

    for (const auto& [entries, message] : cases)
    {
        EXPECT_EQ (skin->importAndSaveSkin (zipOf (entries)).getErrorMessage(), message);
        EXPECT_EQ (storedSkins(), before);
        expectTheSkinIsLive();
    }
}

TEST_F (SkinFiles, ASlotTakesOnlyPicturesOfABearableSize)
{
    // The file has no extension, so the format can only be told from its contents. An empty
    // message means that the load succeeded.
    const auto load = [this] (const juce::MemoryBlock& bytes)
    { return skin->loadSlotImage (Slot::knobRed, fileHolding (scratchFile ("chosen"), bytes)).getErrorMessage(); };

    EXPECT_EQ (load (pictureBytes (4097, 2)), tooLarge);
    EXPECT_EQ (load (pictureBytes (2, 8193)), tooLarge);
    EXPECT_EQ (load (bytesOf ("text")), "Couldn't read that image. PNG, JPEG and GIF are supported.");
    expectTheSkinIsLive();

    EXPECT_EQ (load (bytesOf ("GIF89a\1\0\1\0\x80\0\0\xff\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv)), "");
    EXPECT_EQ (load (pictureBytes<juce::JPEGImageFormat> (4096, 8)), "");
    // The JPEG was converted on the way in, as the stored file reads as a PNG. Its width of 4096
    // is the largest accepted, one less than the first size refused above.
    EXPECT_EQ (juce::PNGImageFormat::loadFrom (getCurrentSkinFolder().getChildFile ("knob_red.png")).getWidth(), 4096);
}

TEST_F (SkinFiles, FactorySkinsAndWorkingFoldersAreNeverSavedOver)
{
    addFactorySkin ("Halden");

    // The order matters, because earlier saves take names. "Halden?" is tidied to "Halden", which
    // belongs to the factory skin, and "Halden 2" exists by then, so it becomes "Halden 3". Typing
    // "Halden 2" in full overwrites that skin, since it isn't a factory one.
    for (const auto& [typed, saved] : { std::pair { "Halden", "Halden 2" },
                                        { "Halden?", "Halden 3" },
                                        { "Halden 2", "Halden 2" },
                                        { "_current", "_current 2" },
                                        { "../_tmp", "_tmp 2" } })
    {
        ASSERT_TRUE (skin->saveSkin (typed).wasOk());
        EXPECT_EQ (skin->getPreset(), saved);
    }

    // The slash is dropped, which gives "Halden" again. With 2 and 3 taken, the import ends up as
    // "Halden 4".
    const auto archive =
        zipOf ({ { "backdrop.png", pictureBytes (4, 4) }, { "skin.xml", bytesOf ("<skin name='Hal/den'/>") } });
    ASSERT_TRUE (skin->importAndSaveSkin (archive).wasOk());

    EXPECT_EQ (skin->getPreset(), "Halden 4");
    EXPECT_TRUE (isFactorySkin ("Halden"));
    EXPECT_EQ (skin->saveSkin ("../").getErrorMessage(), "Please give the skin a name.");
    EXPECT_EQ (sanitiseFileName (juce::String::repeatedString ("x", 60)).length(), 48);
}

TEST_F (SkinFiles, ListsAndDeletesOnlySavedSkins)
{
    for (const auto* name : { "Skin 10", "skin 9" })
        ASSERT_TRUE (skin->saveSkin (name).wasOk());

    // With a skin.xml inside, the working folder looks like a saved skin, so it must be left out
    // by its name. "Bare" is left out because it has no such file.
    fileHolding (getCurrentSkinFolder().getChildFile ("skin.xml"), bytesOf ("<skin/>"));
    ASSERT_TRUE (getSkinsFolder().getChildFile ("Bare").createDirectory().wasOk());
    // Sorting ignores case and compares numbers by value, so 9 comes before 10.
    EXPECT_EQ (listInstalledSkins(), juce::StringArray ("skin 9", "Skin 10"));

    // Joined to the skins folder, an empty name, "." and ".." would mean that folder or its
    // parent, so deleting them would take far more than one skin.
    for (const auto* name : { "", ".", "..", "~", "_current", "Gone" })
    {
        EXPECT_TRUE (skin->deleteSkin (name).failed()) << name;
        EXPECT_EQ (skin->loadSkin (name).getErrorMessage(), "That skin folder is missing.") << name;
    }

    EXPECT_TRUE (skin->deleteSkin ("Skin 10").wasOk());
    // "skin 9" was saved last and is therefore the current preset. Deleting another skin leaves
    // that name alone; deleting this one clears it but keeps the live skin.
    EXPECT_EQ (skin->getPreset(), "skin 9");
    EXPECT_TRUE (skin->deleteSkin ("skin 9").wasOk());
    EXPECT_EQ (skin->getPreset(), "");
    expectTheSkinIsLive();
}

TEST_F (SkinFiles, AChangeOfSkinThatACrashCutShortLeavesNothingBehindAtTheNextStart)
{
    ASSERT_TRUE (skin->saveSkin ("Desk").wasOk());
    const auto before = storedSkins();
    const auto skins = getSkinsFolder(), crashed = scratchFile ("Crashed");
    const auto unfinished = [&] (const char* digit, const char* suffix = "")
    { return skins.getChildFile (".unfinished-" + juce::String::repeatedString (digit, 32) + suffix); };

    // As a file system without an exchange in one step leaves it when the power fails between the two renames: the
    // live skin set aside, and the next one's pictures beside it.
    fileHolding (unfinished ("e").getChildFile ("backdrop.png"), pictureBytes (64, 64));
    // The callback runs in the middle of the exchange and copies the whole skins folder as it
    // stands at that moment. The exchange then finishes, so the copy has to be put back to
    // recreate the interrupted state.
    ASSERT_TRUE (exchangeFoldersInSteps (unfinished ("e"), getCurrentSkinFolder(),
                                         [&] { ASSERT_TRUE (skins.copyDirectoryTo (crashed)); }));
    ASSERT_TRUE (skins.deleteRecursively() && crashed.moveFileTo (skins));

    restart();
    EXPECT_EQ (storedSkins(), before);
    expectTheSkinIsLive();

    // And as it leaves it just after them: the former pictures still aside, and the note beside.
    fileHolding (unfinished ("f", ".old").getChildFile ("backdrop.png"), pictureBytes (64, 64));
    // The note holds the name of the folder that was being replaced. That folder is already
    // complete here, so the restart only has to clear away the two leftovers.
    fileHolding (unfinished ("f", ".place"), bytesOf ("_current"));

    restart();
    EXPECT_EQ (storedSkins(), before);
}

TEST_F (SkinFiles, AFullDiskIsReportedAndCostsNothingThatWasThere)
{
    // Prepared while there is still room, so that the three operations below each have something
    // to lose: a saved skin, an earlier export and the live skin.
    const auto target = fileHolding (scratchFile ("out.qxskin"), bytesOf ("the old export"));
    const auto archive = zipOf ({ { "backdrop.png", pictureBytes (4, 4) } });
    ASSERT_TRUE (skin->saveSkin ("Desk").wasOk());
    const auto before = storedSkins();

    EXPECT_TRUE (onFullDisk (20, [&] { return skin->saveSkin ("Desk"); }).failed());
    EXPECT_TRUE (onFullDisk (20, [&] { return skin->exportSkin (target, "Desk"); }).failed());
    EXPECT_TRUE (onFullDisk (20, [&] { return skin->importSkin (archive); }).failed());

    EXPECT_EQ (storedSkins(), before);
    EXPECT_EQ (target.loadFileAsString(), "the old export");
    expectTheSkinIsLive();
}
} // namespace corvan::test
