#include "support/Archives.h"

#include "platform/FolderHold.h"
#include "platform/PlainFiles.h"
#include "support/AtomicFile.h"
#include "support/CommitJournal.h"
#include "support/SafeNames.h"

namespace corvan
{
namespace
{
constexpr juce::int64 largestArchiveBytes = 0xffffffff;
constexpr std::size_t mostEntries = 0xffff;

/** Empty for a name that is not whole UTF-8, since JUCE takes an archive's names unchecked. */
juce::String pathOf (const juce::ZipFile::ZipEntry& entry)
{
    if (! isWholeText (entry.filename))
        return {};

    const auto path = entry.filename.replaceCharacter ('\\', '/');
    return path.startsWith ("./") ? path.substring (2) : path;
}

bool isFolder (const juce::ZipFile::ZipEntry& entry)
{
    return pathOf (entry).endsWithChar ('/');
}

juce::int64 sizeOf (const ArchiveEntry& entry)
{
    return entry.file != juce::File() ? entry.file.getSize() : (juce::int64) entry.bytes.getSize();
}

/** JUCE's packer writes the seconds where the format keeps half of them, so that past 31 they spill into the minutes,
    and a file came back up to a minute later than it was. Which copy of a reel is the newer depends on it.
*/
juce::Time packedTimeOf (const ArchiveEntry& entry)
{
    const auto time = entry.file.exists() ? entry.file.getLastModificationTime() : juce::Time::getCurrentTime();
    return { time.getYear(),
             time.getMonth(),
             time.getDayOfMonth(),
             time.getHours(),
             time.getMinutes(),
             time.getSeconds() / 2,
             0,
             true };
}

/** Feeds one entry to JUCE's packer, which can be stopped only by a read that fails. */
class EntrySource final : public juce::InputStream
{
public:
    EntrySource (const ArchiveEntry& source, std::function<bool (int numBytesRead)> mayGoOn)
        : entry (source),
          length (sizeOf (source)),
          onRead (std::move (mayGoOn))
    {
    }

    juce::int64 getTotalLength() override { return length; }
    juce::int64 getPosition() override { return position; }
    bool setPosition (juce::int64) override { return false; }
    bool isExhausted() override { return in != nullptr && position >= length; }

    int read (void* destination, int maxBytes) override
    {
        // Opened no earlier, or a large folder would use up the process's file handles.
        if (in == nullptr)
            in = open();

        const auto wanted = (int) std::min<juce::int64> (maxBytes, length - position);

        if (in == nullptr || in->read (destination, wanted) != wanted || ! onRead (wanted))
            return -1;

        position += wanted;
        return wanted;
    }

private:
    std::unique_ptr<juce::InputStream> open() const
    {
        // An entry of a folder was no link when it was listed, and one that has taken its place since leads out.
        if (entry.file != juce::File())
            return openOrdinaryFile (entry.file, Links::refuse);

        return std::make_unique<juce::MemoryInputStream> (entry.bytes, false);
    }

    const ArchiveEntry& entry;
    const juce::int64 length;
    const std::function<bool (int)> onRead;
    std::unique_ptr<juce::InputStream> in;
    juce::int64 position = 0;
};

juce::Result tooLargeToPack()
{
    return juce::Result::fail ("The archive would be larger than 4 GB.");
}

juce::Result checkPackable (const juce::File& target, const std::vector<ArchiveEntry>& entries)
{
    if (entries.empty() || entries.size() > mostEntries)
        return juce::Result::fail (entries.empty() ? "There is nothing to pack." : "There are too many files to pack.");

    for (const auto& entry : entries)
    {
        if (sizeOf (entry) > largestArchiveBytes)
            return tooLargeToPack();

        // An archive with such a name could never be unpacked again.
        if (! descendantAt (target, entry.name))
            return juce::Result::fail (entry.name.quoted() + " cannot be packed under that name.");
    }

    return juce::Result::ok();
}
} // namespace

// JUCE would open the file by its name again for each entry, and a FIFO that took its place would keep it waiting.
// Nothing but a plain file is an archive.
Archive::Archive (const juce::File& file) : zip (openOrdinaryFile (file).release(), true) {}

Archive::Archive (const void* data, std::size_t numBytes)
    : zip (new juce::MemoryInputStream (data, numBytes, false), true)
{
}

juce::StringArray Archive::getFileNames() const
{
    juce::StringArray names;

    for (int i = 0; i < zip.getNumEntries(); ++i)
        if (const auto path = pathOf (*zip.getEntry (i)); path.isNotEmpty() && ! isFolder (*zip.getEntry (i)))
            names.add (path);

    return names;
}

std::optional<juce::MemoryBlock> Archive::read (const juce::String& name, juce::int64 maxBytes)
{
    for (int i = 0; i < zip.getNumEntries(); ++i)
    {
        const auto& entry = *zip.getEntry (i);
        juce::MemoryOutputStream out (0);

        if (pathOf (entry) == name && ! entry.isSymbolicLink && entry.uncompressedSize <= maxBytes && extract (i, out))
            return out.getMemoryBlock();
    }

    return std::nullopt;
}

juce::Result Archive::unpackTo (const juce::File& folder, juce::int64 maxBytes, const ProgressCallback& onProgress,
                                const std::function<juce::Result (const juce::File&)>& beforeItTakesItsPlace)
{
    if (const auto checked = checkEntries (folder, maxBytes); checked.failed())
        return checked;

    AtomicFolder unpacked (folder);

    for (int i = 0; i < zip.getNumEntries(); ++i)
    {
        if (onProgress && ! onProgress ((double) i / zip.getNumEntries()))
            return juce::Result::fail ("Unpacking was cancelled.");

        const auto& entry = *zip.getEntry (i);
        const auto target = descendantAt (unpacked.getFolder(), pathOf (entry).trimCharactersAtEnd ("/"));

        if (! target)
            continue;

        const auto written = isFolder (entry) ? target->createDirectory()
                                              : writeFile (*target, [&] (auto& out) { return extract (i, out); });

        if (written.failed())
            return written;

        // Which of two files is the newer can matter. An archive's times have no zone, and may seem to lie ahead.
        if (entry.fileTime < juce::Time::getCurrentTime())
            target->setLastModificationTime (entry.fileTime);
    }

    if (beforeItTakesItsPlace != nullptr)
        if (const auto checked = beforeItTakesItsPlace (unpacked.getFolder()); checked.failed())
            return checked;

    return unpacked.commitAsNew();
}

juce::Result Archive::checkEntries (const juce::File& folder, juce::int64 maxBytes) const
{
    if (zip.getNumEntries() == 0)
        return juce::Result::fail ("The archive is empty or damaged.");

    for (int i = 0; i < zip.getNumEntries(); ++i)
    {
        const auto& entry = *zip.getEntry (i);
        const auto isTopFolder = isWholeText (entry.filename) && entry.filename == "./";

        if (entry.isSymbolicLink || ! (isTopFolder || descendantAt (folder, pathOf (entry).trimCharactersAtEnd ("/"))))
            return juce::Result::fail ("The archive holds a link, or a path that leads out of its folder.");

        maxBytes -= entry.uncompressedSize;

        if (entry.uncompressedSize < 0 || maxBytes < 0)
            return juce::Result::fail ("The archive is too large.");
    }

    return juce::Result::ok();
}

bool Archive::extract (int index, juce::OutputStream& out)
{
    // The limits were checked against the size that the entry claims, so it has to be the true one.
    const auto size = zip.getEntry (index)->uncompressedSize;
    const std::unique_ptr<juce::InputStream> in (zip.createStreamForEntry (index));
    char surplus = 0;

    return in != nullptr && size >= 0 && out.writeFromInputStream (*in, size) == size && in->read (&surplus, 1) <= 0;
}

std::vector<ArchiveEntry> entriesOfFolder (const juce::File& folder, const juce::String& prefix)
{
    auto children = folder.findChildFiles (juce::File::findFilesAndDirectories, false);
    children.sort();
    std::vector<ArchiveEntry> entries;

    for (const auto& child : children)
    {
        const auto name = prefix + child.getFileName();

        // Without the files that it moves, a journal would complete the copy into some of one save and some of another.
        if (child.isSymbolicLink() || isUnfinishedWrite (child) || isCommitJournal (child)
            || child.getFileName() == FolderHold::formerFileName)
            continue;

        if (child.isDirectory())
            std::ranges::move (entriesOfFolder (child, name + "/"), std::back_inserter (entries));
        else if (isOrdinaryFile (child)) // A FIFO would keep the reading waiting, and a device might never end.
            entries.push_back ({ .name = name, .file = child });
    }

    return entries;
}

juce::Result packArchive (const juce::File& target, const std::vector<ArchiveEntry>& entries, int compressionLevel,
                          const ProgressCallback& onProgress, const juce::File& draft)
{
    if (const auto checked = checkPackable (target, entries); checked.failed())
        return checked;

    AtomicFile archive (target, draft);
    juce::ZipFile::Builder builder;
    auto bytesInAll = 1.0, bytesRead = 0.0;

    const auto fits = [&] { return archive.getStream().getPosition() <= largestArchiveBytes; };

    const auto mayGoOn = [&] (int numBytes)
    {
        bytesRead += numBytes;
        return fits() && archive.getStatus().wasOk() && (! onProgress || onProgress (bytesRead / bytesInAll));
    };

    for (const auto& entry : entries)
    {
        builder.addEntry (new EntrySource (entry, mayGoOn), compressionLevel, entry.name, packedTimeOf (entry));
        bytesInAll += (double) sizeOf (entry);
    }

    const auto isWhole = builder.writeToStream (archive.getStream(), nullptr);

    if (! fits())
        return tooLargeToPack();

    if (isWhole || archive.getStatus().failed())
        return archive.commit();

    return juce::Result::fail ("Packing stopped before the archive was complete.");
}
} // namespace corvan
