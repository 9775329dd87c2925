/*
 * Packs and unpacks zip archives in a scratch home folder, including ones damaged or built to
 * write outside their target. The helpers build such archives in memory, partly by overwriting
 * fields of a valid one, and unpack applies a size limit of two entries. Failures are judged by
 * what is left on disk: counting the files at home exposes half-written output, temporary files
 * and escaped entries alike. The last test covers the versioned factory content installed from
 * such an archive.
 */
#include "harness/FullDisk.h"
#include "harness/ScratchHome.h"
#include "support/Archives.h"
#include "support/FactoryContent.h"
#include "support/XmlFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
// Every entry added from memory has this size, so two of them just fit the limit in unpack and
// three do not.
constexpr std::size_t entryBytes = 5000;

/** Made with JUCE's own packer, which accepts any name. A name that starts with "@" becomes a link. */
juce::MemoryBlock zipOf (const juce::StringArray& names)
{
    juce::ZipFile::Builder builder;

    for (const auto& name : names)
    {
        // The link points at the home folder itself, so an entry written through it would land
        // outside the unpack folder.
        if (name.startsWithChar ('@') && scratchFile ("").createSymbolicLink (scratchFile ("link"), true))
            builder.addFile (scratchFile ("link"), 0, name);
        else
            builder.addEntry (new juce::MemoryInputStream (juce::MemoryBlock (entryBytes, true)), 9, name, {});
    }

    juce::MemoryOutputStream out;
    builder.writeToStream (out, nullptr);
    // Deleted only after writing, as the builder reads added files at that point. It must be gone
    // before the files at home are counted.
    scratchFile ("link").deleteFile();
    return out.getMemoryBlock();
}

juce::MemoryBlock zipClaiming (std::uint32_t size)
{
    constexpr int sizeOffsetInDirectoryEntry = 24;
    auto zip = zipOf ({ "a" });
    // "PK\1\2" marks an entry of the zip's central directory, where the uncompressed size takes
    // four bytes at offset 24. Only this claim changes; the data remains 5000 bytes.
    const auto directory = std::string_view (zip.begin(), zip.getSize()).find ("PK\1\2");
    zip.copyFrom (&size, (int) directory + sizeOffsetInDirectoryEntry, sizeof (size));
    return zip;
}

/** The name of the second entry ends inside its last character. */
juce::MemoryBlock zipWithCutName()
{
    constexpr int nameLengthOffsetInDirectoryEntry = 28;
    auto zip = zipOf ({ "a", juce::String::fromUTF8 ("\xc3\xa9") });
    const std::string_view bytes (zip.begin(), zip.getSize());
    // Searching again one byte past the first match finds the second entry. Its name is one
    // character of two bytes, so a length of 1 cuts it in half.
    const auto directory = bytes.find ("PK\1\2", bytes.find ("PK\1\2") + 1);
    const std::uint16_t cutLength = 1;
    zip.copyFrom (&cutLength, (int) directory + nameLengthOffsetInDirectoryEntry, sizeof (cutLength));
    return zip;
}

juce::Result unpack (const juce::MemoryBlock& zip)
{
    return Archive (zip.getData(), zip.getSize()).unpackTo (scratchFile ("unpacked"), 2 * entryBytes);
}

int countFilesAtHome()
{
    return scratchFile ("").getNumberOfChildFiles (juce::File::findFilesAndDirectories);
}
} // namespace

TEST (Archives, CarryAFolderThereAndBackWithoutItsLinks)
{
    ASSERT_TRUE (writeTextFile (scratchFile ("reel/State_2/settings.xml"), "state"));
    ASSERT_TRUE (scratchFile ("reel/empty").create());
    // This link leads back to the folder that contains the reel, so following it while packing
    // would never come to an end.
    ASSERT_TRUE (scratchFile ("").createSymbolicLink (scratchFile ("reel/link"), true));

    auto entries = entriesOfFolder (scratchFile ("reel"), "Song/");
    entries.push_back ({ "note", { "hello", 5 } });
    ASSERT_TRUE (packArchive (scratchFile ("song.zip"), entries));

    Archive archive (scratchFile ("song.zip"));
    EXPECT_EQ (archive.getFileNames().joinIntoString (" "), "Song/State_2/settings.xml Song/empty note");
    // The second argument is a limit on the size: 5 bytes are just enough for "hello", and 4 make
    // the read fail.
    EXPECT_EQ (archive.read ("note", 5).value().toString(), "hello");
    EXPECT_FALSE (archive.read ("note", 4));

    ASSERT_TRUE (archive.unpackTo (scratchFile ("copy")));
    EXPECT_EQ (scratchFile ("copy/Song/State_2/settings.xml").loadFileAsString(), "state");
    EXPECT_TRUE (scratchFile ("copy/Song/empty").existsAsFile());
    // The target folder exists already, and unpacking refuses to mix its files with those there.
    EXPECT_FALSE (archive.unpackTo (scratchFile ("reel")));
}

TEST (Archives, GiveBackTheTimesOfTheFilesThatTheyPacked)
{
    // Seconds past 31 are the ones that were once carried into the minutes.
    const juce::Time early (2024, 4, 6, 10, 20, 7, 0), late (2024, 4, 6, 10, 20, 47, 0);
    ASSERT_TRUE (writeTextFile (scratchFile ("reel/settings.xml"), "main"));
    ASSERT_TRUE (writeTextFile (scratchFile ("reel/State_1_Auto/settings.xml"), "auto-save"));
    ASSERT_TRUE (scratchFile ("reel/settings.xml").setLastModificationTime (early));
    ASSERT_TRUE (scratchFile ("reel/State_1_Auto/settings.xml").setLastModificationTime (late));

    ASSERT_TRUE (packArchive (scratchFile ("song.zip"), entriesOfFolder (scratchFile ("reel"))));
    ASSERT_TRUE (Archive (scratchFile ("song.zip")).unpackTo (scratchFile ("copy")));

    // The format counts in steps of two seconds.
    for (const auto& [name, time] : { std::pair { "settings.xml", early }, { "State_1_Auto/settings.xml", late } })
    {
        const auto restored = scratchFile ("copy").getChildFile (name).getLastModificationTime();
        // Both times have odd seconds, so they cannot be stored exactly: 47 comes back as 46 or
        // 48, one second off at most.
        EXPECT_LE (std::abs ((restored - time).inSeconds()), 1.0) << name << ": " << restored.toString (true, true);
    }
}

TEST (Archives, LeaveNothingBehindWhenHostileOrDamaged)
{
    // Most archives begin with a sound entry, so whatever was unpacked before the bad one has to
    // be removed again. The claim of 10 bytes would slip under a limit that trusted it, so the
    // real bytes must be counted as well.
    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "parent", zipOf ({ "a", "../escaped" }) },
        { "backslashes", zipOf ({ "a", "b\\..\\..\\escaped" }) },
        { "absolute", zipOf ({ "a", scratchFile ("escaped").getFullPathName() }) },
        { "home", zipOf ({ "a", "~/escaped" }) },
        { "link", zipOf ({ "@link", "@link/escaped" }) },
        { "file as folder", zipOf ({ "a", "a/b" }) },
        { "too large", zipOf ({ "a", "b", "c" }) },
        { "larger than it claims", zipClaiming (10) },
        { "smaller than it claims", zipClaiming (entryBytes + 1) },
        { "no archive", juce::MemoryBlock (100, true) },
        { "name cut inside a character", zipWithCutName() },
    };

    for (const auto& [what, zip] : cases)
    {
        EXPECT_FALSE (unpack (zip)) << what;
        EXPECT_EQ (countFilesAtHome(), 0) << what;
    }

    const auto cut = zipWithCutName();
    // The entry with the broken name is left out of the list, while the sound one before it is
    // still named.
    EXPECT_EQ (Archive (cut.getData(), cut.getSize()).getFileNames(), juce::StringArray ("a"));

    // A backslash separates folders, so this unpacks to b/c. The two entries make exactly 10000
    // bytes, which the limit still allows.
    const auto sound = zipOf ({ "a", "b\\c" });
    EXPECT_FALSE (onFullDisk (100, [&] { return unpack (sound); }));
    EXPECT_EQ (countFilesAtHome(), 0);
    EXPECT_TRUE (unpack (sound));
    EXPECT_EQ (scratchFile ("unpacked/b/c").getSize(), entryBytes);
}

TEST (Archives, ReplaceABackupOnlyWithAWholeOne)
{
    const auto backup = scratchFile ("backup.zip"), huge = scratchFile ("huge");
    const std::vector<ArchiveEntry> entries { { "a", juce::MemoryBlock (entryBytes, true) } };
    ASSERT_TRUE (writeTextFile (backup, "old"));
    ASSERT_TRUE (huge.create());
    // 4 << 30 is 4294967296, one more than a 32-bit size field of a zip can hold, so packing must
    // refuse the file.
    std::filesystem::resize_file (huge.getFullPathName().toStdString(), std::uintmax_t { 4 } << 30);

    EXPECT_FALSE (onFullDisk (100, [&] { return packArchive (backup, entries, 0); }));
    // Returning false from the progress callback cancels the packing, here once it is half done.
    EXPECT_FALSE (packArchive (backup, entries, 0, [] (double progress) { return progress < 0.5; }));
    EXPECT_FALSE (packArchive (backup, { { .name = "a", .file = scratchFile ("missing") } }));
    EXPECT_FALSE (packArchive (backup, { { .name = "a", .file = huge } }));

    EXPECT_EQ (backup.loadFileAsString(), "old");
    // The old backup and the huge file are all that may remain; a third file would be a leftover
    // of an attempt.
    EXPECT_EQ (countFilesAtHome(), 2);
}

TEST (FactoryContent, IsInstalledWhenMissingOrOlderAndKeepsOtherFiles)
{
    const auto zip = zipOf ({ "skin.xml", "knob.png" });
    const auto folder = scratchFile ("Skins/Halden");

    const auto install = [&] (int version) {
        return installFactoryContent ({ "skin", zip.getData(), zip.getSize() }, folder, "skin.xml", version);
    };

    // A failed install must not leave the folder marked as factory content, or the next attempt
    // could take it for complete.
    EXPECT_FALSE (onFullDisk (100, [&] { return install (10); }));
    EXPECT_FALSE (isFactoryContent (folder));

    EXPECT_TRUE (install (10));
    EXPECT_EQ (folder.getChildFile (".factory_version").loadFileAsString(), "10");
    // True means that something was installed, so the same version and an older one both give
    // false.
    EXPECT_FALSE (install (10));
    EXPECT_FALSE (install (9));

    // With skin.xml moved away the content counts as missing, and even the same version is
    // installed again. The renamed copy is the user's own file and has to outlive the upgrade as
    // well.
    ASSERT_TRUE (folder.getChildFile ("skin.xml").moveFileTo (folder.getChildFile ("mine.xml")));
    EXPECT_TRUE (install (10));
    EXPECT_TRUE (install (11));
    EXPECT_TRUE (folder.getChildFile ("mine.xml").exists());
}
} // namespace corvan::test
