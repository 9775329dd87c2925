#pragma once

#include "engine/Block.h"
#include "engine/EngineLocks.h"

namespace corvan
{
/** Repeats a piece of audio on every output, so that it can be heard before it is loaded into a bench. */
class LoopAudition
{
public:
    explicit LoopAudition (EngineLocks& locksToUse) : locks (locksToUse) {}

    /** Message thread. The audio is at the device's rate. */
    void start (juce::AudioBuffer<float>);

    void stop() noexcept { playing = false; }

    /** In frames; -1 when nothing plays. */
    int getPosition() const noexcept { return playing ? position.get() : -1; }

    /** Audio thread. */
    void addTo (Block&) noexcept;

private:
    EngineLocks& locks;
    juce::AudioBuffer<float> audio;
    Relaxed<int> position;
    Relaxed<bool> playing;
};
} // namespace corvan
