#pragma once

#include "engine/Block.h"
#include "engine/EngineLocks.h"
#include "engine/tape/Reel.h"

namespace corvan
{
/** The splice bench's "Reel B": an audio file to listen to and take a clip from. Message thread, unless stated. */
class SpliceSource
{
public:
    SpliceSource (EngineLocks& locksToUse, const Reel& reelToFit) : locks (locksToUse), reel (reelToFit) {}

    /** Mixes the file to mono, at the reel's rate. A file that cannot be read changes nothing. */
    [[nodiscard]] juce::Result loadSpliceSource (const juce::File&);

    std::span<const float> getSamples() const noexcept { return samples; }
    const juce::String& getName() const noexcept { return name; }

    /** An empty range leaves the clipboard as it is. */
    void copySourceRangeToClipboard (double startSeconds, double endSeconds);

    /** One clip serves every track. */
    std::span<const float> getClipboard() const noexcept { return clipboard; }

    void startSourcePreview (double seconds) noexcept;
    void stopSourcePreview() noexcept { previewing = false; }
    bool isPreviewing() const noexcept { return previewing; }
    int getPreviewPosition() const noexcept { return previewPosition; }

    /** Audio thread. Adds the preview to every output of the device. */
    void addPreviewTo (Block&) noexcept;

private:
    int sampleAt (double seconds) const noexcept;

    EngineLocks& locks;
    const Reel& reel;

    std::vector<float> samples, clipboard;
    juce::String name;

    std::atomic<int> previewPosition { 0 };
    std::atomic<bool> previewing { false };
};
} // namespace corvan
