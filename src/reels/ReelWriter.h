#pragma once

#include "engine/Engine.h"
#include "reels/ReelFolder.h"

namespace corvan
{
/** For each track, the revision of its tape that a folder's file is known to hold. */
using StoredRevisions = std::array<std::optional<TapeBuffer::Revision>, maxTracks>;

/** Message thread. What "settings.xml" will hold: the parameters, the tape's format and position, and the rack. */
std::unique_ptr<juce::XmlElement> captureReelSettings (Engine&);

/** Writes one copy of the reel. Any thread that holds the save lock; the audio may run on.

    Skips the tracks that `stored` shows the folder to have, and brings `stored` up to date. The files are written
    aside and take their places together (see commitTogether()), the settings last, so their time marks a whole save.
*/
[[nodiscard]] juce::Result writeReelFolder (const juce::File& slotFolder, const Engine&,
                                            const juce::XmlElement& settings, StoredRevisions& stored);

/** Message thread. All of the reel as it stands. */
[[nodiscard]] juce::Result writeReelFolder (const juce::File& slotFolder, Engine&);
} // namespace corvan
