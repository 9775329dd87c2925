#pragma once

#include "engine/Block.h"
#include "engine/tape/Reel.h"
#include "platform/OpenFolder.h"

namespace corvan
{
/** Records the mix to a file while the machine plays, whatever the transport does. Message thread. */
class LiveBounce
{
public:
    explicit LiveBounce (const Reel&);

    /** Finishes a running bounce. */
    ~LiveBounce();

    /** Finishes a running bounce first. An existing target stays as it is until stop() has its replacement complete.

        Until then the mix grows beside it as "Name (incomplete).wav", which a crash or a full disk leaves playable.
        Both are written in `folder`, the target's folder as it was opened when it was checked, whatever takes its
        name meanwhile; without it, the folder is opened here through any links that the user made.
    */
    [[nodiscard]] juce::Result start (const juce::File& target, std::shared_ptr<const OpenFolder> folder = {});

    /** Fails when the file could not be written, and when it was but has gaps. With no bounce running, it succeeds. */
    [[nodiscard]] juce::Result stop();

    /** Any thread. */
    bool isBouncing() const noexcept { return bouncing; }

    /** The target of the running bounce, or of the last one. */
    const juce::File& getFile() const noexcept { return file; }

    /** Where that file is now, with its folder wherever it has gone; nothing once the folder is no more. */
    std::optional<juce::File> whereNow() const;

    /** Audio thread. Queues the mix bus for the disk. */
    void capture (const Block&) noexcept;

private:
    class Take;

    std::unique_ptr<Take> exchangeTake (std::unique_ptr<Take>);

    const Reel& reel;
    juce::File file;
    std::shared_ptr<const OpenFolder> folder;
    Relaxed<bool> bouncing;

    /** Keeps the take alive under the audio thread, which only tries it. */
    juce::SpinLock takeLock;
    std::unique_ptr<Take> take;
};
} // namespace corvan
