/*
 * Copies stretches of every track to a spill file, or to memory when the file fails, and later
 * puts them back. One function writes the stream and another walks it in the same order, so the
 * two must change together. The walk checks the counts and hands the samples to a callback, which
 * either skips them or lays them on the tape. The skipping walk can thus find a shortened copy
 * before any tape is touched.
 */
#include "engine/edit/SavedAudio.h"

#include "engine/edit/Splicing.h"

#include <bit>

namespace corvan
{
static_assert (std::endian::native == std::endian::little, "Samples are stored as they lie in memory");

using splicing::Range;

std::unique_ptr<SavedAudio> SavedAudio::save (const Reel& reel, const Stretches& stretches, const juce::File& spillFile)
{
    std::unique_ptr<SavedAudio> saved (new SavedAudio (stretches));
    return saved->spill (reel, spillFile) || saved->keepInMemory (reel) ? std::move (saved) : nullptr;
}

bool SavedAudio::spill (const Reel& reel, const juce::File& target)
{
    // The old file has to go first, because a FileOutputStream opens an existing file at its end
    // and would append to it.
    if (target.getParentDirectory().createDirectory().failed() || ! target.deleteFile())
        return false;

    // Unbuffered, so that every failed write shows at once.
    if (juce::FileOutputStream stream (target, 0); stream.openedOk() && write (stream, reel))
    {
        stream.flush();

        // `file` is set only for a complete copy, since a set `file` makes read use it rather than
        // the memory.
        if (stream.getStatus().wasOk() && target.getSize() == stream.getPosition())
            file = target;
    }

    // The stream went out of scope with the `if` above, so the file is closed by the time it is
    // deleted.
    if (file != target)
        target.deleteFile();

    return file == target;
}

bool SavedAudio::keepInMemory (const Reel& reel)
{
    try
    {
        juce::MemoryOutputStream stream (memory, false);
        return write (stream, reel);
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

bool SavedAudio::write (juce::OutputStream& stream, const Reel& reel) const
{
    auto ok = true;

    for (const auto stretch : stretches)
    {
        // An empty stretch is stored as a track count of 0 and nothing more. With two tracks
        // written up to 150, the stretch 100 to 200 becomes 2, then 50 and 50 samples for each
        // track.
        const auto tracks = reel.tracks().first (stretch.isEmpty() ? 0 : reel.tracks().size());
        ok = ok && stream.writeInt ((int) tracks.size());

        for (const auto& track : tracks)
        {
            const auto writeChunk = [&] (Range part, std::span<float> buffer)
            {
                // inChunks cannot be stopped early, so after a failure the remaining chunks pass
                // through here without doing anything.
                if (ok)
                    track.getBuffer().read (part.getStart(), buffer);

                ok = ok && stream.write (buffer.data(), buffer.size_bytes());
            };

            const auto written = splicing::writtenPartOf (track.getBuffer(), stretch);
            ok = ok && stream.writeInt (written.getLength());
            splicing::inChunks (written, writeChunk);
        }
    }

    return ok;
}

bool SavedAudio::read (int numTracks, const Take& take) const
{
    const auto stream = file == juce::File() ? std::make_unique<juce::MemoryInputStream> (memory, false)
                                             : std::unique_ptr<juce::InputStream> (file.createInputStream());

    // A stream that did not open, or has fewer than four bytes left, gives -1, which every check
    // below turns down.
    const auto readCount = [&]
    { return stream != nullptr && stream->getNumBytesRemaining() >= (int) sizeof (int) ? stream->readInt() : -1; };

    for (const auto stretch : stretches)
    {
        const auto numSaved = readCount();

        if (numSaved != (stretch.isEmpty() ? 0 : numTracks))
            return false;

        // A count beyond the stretch is refused before `take` could write past it. `take` must
        // move the stream by exactly `count` samples, or the next count is read from the wrong
        // place.
        for (int track = 0; track < numSaved; ++track)
            if (const auto count = readCount();
                count < 0 || count > stretch.getLength() || ! take (*stream, track, stretch, count))
                return false;
    }

    return true;
}

bool SavedAudio::isIntact (const Reel& reel) const
{
    const auto skip = [] (juce::InputStream& stream, int, Range, int count)
    {
        // Widened before multiplying: 600 million samples are 2.4 billion bytes, more than an int
        // holds.
        const auto bytes = count * (juce::int64) sizeof (float);
        return bytes <= stream.getNumBytesRemaining() && stream.setPosition (stream.getPosition() + bytes);
    };

    return read (reel.getNumTracks(), skip);
}

bool SavedAudio::restore (Reel& reel) const
{
    const auto putBack = [&] (juce::InputStream& stream, int track, Range stretch, int count)
    {
        auto& tape = reel.track (track).getBuffer();
        auto ok = true;

        const auto readChunk = [&] (Range part, std::span<float> buffer)
        {
            ok = ok && stream.read (buffer.data(), (int) buffer.size_bytes()) == (int) buffer.size_bytes();

            if (ok)
                splicing::put (tape, part.getStart(), buffer);
        };

        splicing::inChunks (stretch.withLength (count), readChunk);
        // What lay past the count was blank when saved, but the edit may have filled it. With 50
        // samples saved of 100 to 200, the tape is cleared from 150 to 200.
        tape.clear (stretch.withStart (stretch.getStart() + count));
        return ok;
    };

    return read (reel.getNumTracks(), putBack);
}
} // namespace corvan
