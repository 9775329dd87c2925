#pragma once

#include "engine/tape/Reel.h"

namespace corvan
{
/** Stretches of every track, as they were before an edit. They wait in a file, or in memory when that fails.

    Each stretch is stored as the number of tracks and then, for each, a count and that many samples: all of 32
    bits, little-endian. The count stops at the track's written extent, so blank tape takes no room.
*/
class SavedAudio
{
public:
    /** A stretch may be empty. */
    using Stretches = std::array<TapeBuffer::Range, 3>;

    /** nullptr when there is room neither in the file nor in memory. The file goes with the object. */
    static std::unique_ptr<SavedAudio> save (const Reel&, const Stretches&, const juce::File& spillFile);

    ~SavedAudio() { file.deleteFile(); }

    /** Whether everything is still there, and is of a reel with these tracks. */
    bool isIntact (const Reel&) const;

    /** Under a ScopedTapeAccess. Puts each stretch back where it was taken. False when it could not all be read. */
    [[nodiscard]] bool restore (Reel&) const;

private:
    explicit SavedAudio (const Stretches& stretchesToSave) : stretches (stretchesToSave) {}

    bool spill (const Reel&, const juce::File&);
    bool keepInMemory (const Reel&);
    bool write (juce::OutputStream&, const Reel&) const;

    /** Calls `take` with the stream at each track's samples, which it has to read or skip. */
    using Take = std::function<bool (juce::InputStream&, int track, TapeBuffer::Range stretch, int count)>;
    bool read (int numTracks, const Take& take) const;

    const Stretches stretches;
    juce::File file;
    juce::MemoryBlock memory;
};
} // namespace corvan
