/*
 * Drives a reader through damaged copies of its own sample and watches what it does to the disk.
 * attack writes one valid sample, takes a listing of the scratch folders, and then for a case
 * copies the sample, lets a Mutator spoil one file of it and has the reader read the result. The
 * listing is taken again after a case and must match, so the valid sample has to be read once
 * beforehand.
 */
#include "hostile/HostileInput.h"

#include "support/Archives.h"

#include <gtest/gtest.h>
#include <iostream>

namespace corvan::test
{
namespace
{
/** Far above what any case takes, even under the sanitizers, and far below a hang. */
constexpr double slowestCaseMs = 20000.0;

// surroundingsOf walks this folder to the bottom, and attack puts its victim in home below it. The
// home folder must therefore be a scratch one, or changes by other programs would fail a case.
juce::File scratchRoot()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getParentDirectory();
}

std::uint32_t caseSeed (std::uint32_t seed, int index)
{
    // Unsigned arithmetic wraps, so seed 15 gives 1161830751 plus the index. Cases of one run get
    // neighbouring seeds, while the next seed starts far from them.
    return seed * 2654435761u + (std::uint32_t) index;
}
} // namespace

std::map<juce::String, std::pair<juce::int64, juce::int64>> surroundingsOf (const juce::Array<juce::File>& own)
{
    std::map<juce::String, std::pair<juce::int64, juce::int64>> found;
    const auto isOwn = [&] (const juce::File& file) {
        return std::ranges::any_of (own,
                                    [&] (const auto& folder) { return file == folder || file.isAChildOf (folder); });
    };

    // A folder's time changes with what its own children do, so only its being there counts.
    for (const auto& entry :
         juce::RangedDirectoryIterator (scratchRoot(), true, "*", juce::File::findFilesAndDirectories))
        if (! isOwn (entry.getFile()))
            found[entry.getFile().getFullPathName()] =
                entry.isDirectory() ? std::pair<juce::int64, juce::int64> {}
                                    : std::pair { entry.getFileSize(), entry.getModificationTime().toMilliseconds() };

    return found;
}

void putFiles (const juce::File& folder, const Files& files)
{
    // Files left by the case before would otherwise be read together with this one's.
    folder.deleteRecursively();
    folder.createDirectory();

    for (const auto& [path, bytes] : files)
    {
        const auto file = folder.getChildFile (path);
        file.getParentDirectory().createDirectory();
        file.replaceWithData (bytes.getData(), bytes.getSize());
    }
}

Files filesIn (const juce::File& folder)
{
    Files files;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        files[file.getRelativePathFrom (folder)] = bytesOf (file);

    return files;
}

juce::MemoryBlock storedCopyOf (const juce::File& archive)
{
    Archive source (archive);
    std::vector<ArchiveEntry> entries;

    for (const auto& name : source.getFileNames())
        entries.push_back ({ .name = name, .bytes = source.read (name, Archive::defaultLimitBytes).value() });

    const auto copy = archive.getSiblingFile ("stored copy");
    std::ignore = packArchive (copy, entries, 0);
    const auto bytes = bytesOf (copy);
    copy.deleteFile();
    return bytes;
}

juce::MemoryBlock bytesOf (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

int numCasesOr (int fallback)
{
    const auto text = juce::SystemStats::getEnvironmentVariable ("CORVAN_HOSTILE_CASES", {});
    return text.isNotEmpty() ? text.getIntValue() : fallback;
}

void attack (Reader& reader, int numCases, std::uint32_t seed)
{
    const auto sample = reader.writeSample();
    ASSERT_FALSE (sample.empty());

    const auto victim = scratchRoot().getChildFile ("home/victim");
    const auto kept = victim.getChildFile ("kept.txt");
    ASSERT_TRUE (victim.createDirectory());
    ASSERT_TRUE (kept.replaceWithText ("kept"));

    // The valid sample makes the folders that reading it makes.
    reader.read (sample);

    // The case's seed depends on its index and not on the cases before it, so case 37 run alone
    // gets the damage it had in the full run. A negative number runs them all.
    const auto onlyCase = juce::SystemStats::getEnvironmentVariable ("CORVAN_HOSTILE_CASE", "-1").getIntValue();
    const auto isVerbose = juce::SystemStats::getEnvironmentVariable ("CORVAN_HOSTILE_VERBOSE", {}).isNotEmpty();
    const auto before = surroundingsOf (reader.ownFolders());
    auto slowestMs = 0.0;

    for (int index = 0; index < numCases; ++index)
    {
        if (onlyCase >= 0 && index != onlyCase)
            continue;

        SCOPED_TRACE ("case " + std::to_string (index) + " of seed " + std::to_string (seed));
        Mutator mutator (caseSeed (seed, index));
        mutator.victim = victim;

        // The damage goes to a fresh copy, so it does not add up from case to case. The map is
        // ordered by path, which makes the picked file the same for the same seed.
        auto files = sample;
        auto damaged = std::next (files.begin(), mutator.pick ((int) files.size()));
        damaged->second = mutator.mutate (damaged->second);

        // A crash leaves no trace of its case but this.
        if (isVerbose)
            std::cerr << "case " << index << ": " << damaged->first << std::endl;

        const auto start = juce::Time::getMillisecondCounterHiRes();
        reader.read (files);
        slowestMs = std::max (slowestMs, juce::Time::getMillisecondCounterHiRes() - start);

        // One child is kept.txt itself; a second one was written through a hostile name.
        ASSERT_EQ (victim.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
        ASSERT_EQ (kept.loadFileAsString(), "kept");
        ASSERT_EQ (surroundingsOf (reader.ownFolders()), before) << damaged->first;
    }

    EXPECT_LT (slowestMs, slowestCaseMs);
}
} // namespace corvan::test
