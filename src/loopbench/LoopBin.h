#pragma once

#include "engine/loop/LoopBenchHost.h"
#include "instruments/presets/PresetStore.h"

#include <optional>

namespace corvan
{
/** The user's library of saved loops, shared by every bench, and the name of the loop on one bench. Message thread.

    Each entry is a loop preset with the loop and every setting of its bench.
*/
class LoopBin
{
public:
    /** What a bench calls its loop before it has been saved, loaded or imported. */
    static constexpr auto unnamed = "Loop Bin";

    /** What the LOOP BIN key reads until then. */
    static constexpr auto keyCaption = "LOOP BIN";

    /** Of its folder in the preset store. */
    static constexpr auto folderKey = "LoopBin";

    /** The name is the bench's own, so that it outlives this. */
    explicit LoopBin (LoopBenchHost&);

    const PresetStore& getStore() const noexcept { return store; }

    /** The loop last saved, loaded or imported here, or `unnamed`; "Default" after that entry was loaded. */
    const juce::String& getLoopName() const noexcept { return loopName; }

    /** For the shared preset menu, which saves, loads and deletes entries under this name and then changes it. */
    juce::String& getNameForMenu() noexcept { return loopName; }

    /** For the LOOP BIN key: its own caption until the loop has a name. */
    juce::String getKeyCaption() const;

    /** What the Save Loop dialog proposes. */
    juce::String getSuggestedName() const;

    /** Writes the bench's loop under that name, made one that a file can take, which becomes the loop's name. A failed
        write leaves the name as it was, and says why: the bench's window then stays open.
    */
    [[nodiscard]] juce::Result save (const juce::String& typedName);

    /** Applies an entry, whatever its root. "Default" resets every setting and erases the loop. */
    [[nodiscard]] juce::Result load (const juce::String& name);

    /** The loop's name becomes "Default". */
    [[nodiscard]] juce::Result remove (const juce::String& name);

    /** Loads a loop file, and copies it into the bin under a free name, which becomes the loop's. A copy that fails
        leaves the name as it was and says why; the loop is loaded all the same. Nothing for a file that is not a
        loop preset, which is left alone.
    */
    [[nodiscard]] std::optional<juce::Result> importLoopFile (const juce::File&);

    /** By the extension: the IMPORT key hands any other file to the loop audio import. */
    static bool isLoopFile (const juce::File&);

private:
    LoopBenchHost& bench;
    const PresetStore store { folderKey };
    juce::String& loopName;
};
} // namespace corvan
