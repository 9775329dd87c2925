#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** Calls `render (start, count)` for the stretches of a block between its MIDI events, and `handle (message)` for each
    event on its own sample. System Exclusive is passed over: no instrument reads it, and copying it would allocate.
*/
template <typename Handle, typename Render>
void renderBetweenEvents (const juce::MidiBuffer& midi, int numSamples, Handle&& handle, Render&& render)
{
    constexpr int longestChannelMessage = 3;
    auto position = 0;

    for (const auto event : midi)
    {
        if (event.numBytes > longestChannelMessage)
            continue;

        const auto due = std::min (event.samplePosition, numSamples - 1);

        if (due > position)
        {
            render (position, due - position);
            position = due;
        }

        handle (event.getMessage());
    }

    if (position < numSamples)
        render (position, numSamples - position);
}
} // namespace corvan
