#pragma once

#include "instruments/sampler/Sample.h"

namespace corvan
{
/** Holds a sample that may be replaced while it plays.

    The audio thread names the sample it is using, and the slot keeps that one alive until a later change finds it
    let go. So the audio thread neither waits nor frees.
*/
class SampleSlot
{
public:
    /** Any thread but the audio thread. Null stands for an empty slot. */
    std::shared_ptr<const Sample> get() const;
    void set (Sample);
    void clear();

    /** Empty when the slot is. */
    juce::String getName() const;
    juce::String getPath() const;

    /** Audio thread. The current sample, valid until the next call; a different sample has a different address. */
    const Sample* acquire() noexcept;

private:
    void publish (std::shared_ptr<const Sample>);

    juce::CriticalSection ownersLock;
    std::shared_ptr<const Sample> current;
    std::vector<std::shared_ptr<const Sample>> retired;

    std::atomic<const Sample*> offered { nullptr }, inUse { nullptr }, beingTaken { nullptr };
};
} // namespace corvan
