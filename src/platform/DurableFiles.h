#pragma once

#include "platform/Descriptor.h"

#include <juce_core/juce_core.h>

#include <vector>

/** The system calls under support/AtomicFile.h, which is what the rest of the program uses. */
namespace corvan
{
/** Writes a file that does not exist yet. Unlike JUCE's stream it remembers every failure, a short write included. */
class NewFileStream final : public juce::OutputStream
{
public:
    explicit NewFileStream (const juce::File&);

    const juce::Result& getStatus() const noexcept { return status; }

    /** Waits until all of it is on the disk, and closes the file. */
    [[nodiscard]] juce::Result finish();

    bool write (const void* data, std::size_t numBytes) override;
    void flush() override;
    bool setPosition (juce::int64) override;
    juce::int64 getPosition() override { return position; }

private:
    void writeThrough (const char* data, std::size_t numBytes);
    void check (bool succeeded);

    Descriptor descriptor;
    juce::Result status = juce::Result::ok();
    std::vector<char> pending;
    juce::int64 position = 0;
};

/** Renames in one step, in place of any file or empty folder of that name, and waits until the disk knows. */
[[nodiscard]] juce::Result renameOver (const juce::File& source, const juce::File& target);

/** The same without the wait, for several renames in one folder: syncFolder() then waits for all of them at once. */
[[nodiscard]] juce::Result renameOverUnsynced (const juce::File& source, const juce::File& target);

/** Waits until the disk knows of every name that has come or gone in the folder. */
void syncFolder (const juce::File& folder);

/** Gives a file a second name. False where the file system cannot. */
bool linkFile (const juce::File& file, const juce::File& newName);

/** Gives two existing folders each other's names, in one step where the file system can. */
[[nodiscard]] juce::Result exchangeFolders (const juce::File& first, const juce::File& second);
} // namespace corvan
