/*
 * Runs an instrument in blocks and gathers its output. `play` cuts a time into blocks, and
 * `playBlock` hands over the waiting messages, renders, moves the clock on and appends what came
 * out.
 */
#include "Player.h"

#include "harness/Allocations.h"

#include <gtest/gtest.h>

namespace corvan::test
{
Player::Player (InstrumentType type, const Settings& settings, double rate, int size)
    : instrument (makeInstrument (type)),
      sampleRate (rate),
      blockSize (size)
{
    instrument->prepare (sampleRate, blockSize);
    // Room is made up front, so that outgoing messages needn't allocate inside the counted render.
    midiOut.ensureSize (8192);
    set (settings);
}

void Player::set (const Settings& settings)
{
    for (const auto& [attribute, value] : settings)
    {
        // An unknown attribute fails the test and leaves this function, so the settings after it
        // are not applied.
        auto* control = instrument->getControls().findByAttribute (attribute);
        ASSERT_NE (control, nullptr) << attribute;
        control->set (value);
    }
}

std::vector<float> Player::play (double seconds)
{
    const auto total = juce::roundToInt (seconds * sampleRate);

    for (int done = 0; done < total; done += blockSize)
        playBlock (std::min (blockSize, total - done));

    return { left.end() - total, left.end() };
}

void Player::playBlock (int numSamples)
{
    const juce::ScopedNoDenormals noDenormals;
    juce::AudioBuffer<float> audio (2, numSamples);
    audio.clear();
    // Has to grow before the render, which writes into it and counts heap calls. `left` still has
    // its old length here and marks where the block starts.
    click.resize (left.size() + (std::size_t) numSamples);

    heapCalls += heapCallsIn ([&] { instrument->render ({ audio, midiIn, midiOut, &click[left.size()], time }); });
    time.syncSeconds += numSamples / sampleRate * (time.tapeLocked ? time.varispeed : 1.0);

    for (const auto event : midiOut)
        sent.push_back ({ (int) left.size() + event.samplePosition, event.getMessage() });

    std::ranges::copy (channelOf (audio, 0), std::back_inserter (left));
    std::ranges::copy (channelOf (audio, 1), std::back_inserter (right));
    midiIn.clear();
    midiOut.clear();
}
} // namespace corvan::test
