#pragma once

#include "harness/Signals.h"
#include "instruments/Catalogue.h"

namespace corvan::test
{
/** Plays an instrument as the rack does, block by block, and keeps all that comes out of it. */
class Player
{
public:
    struct SentMessage
    {
        int sample;
        juce::MidiMessage message;
    };

    using Settings = std::vector<std::pair<const char*, float>>;

    /** `settings` are by attribute. */
    explicit Player (InstrumentType, const Settings& settings = {}, double sampleRate = 48000.0, int blockSize = 256);

    template <typename Engine>
    Engine& as()
    {
        return dynamic_cast<Engine&> (*instrument);
    }

    void set (const Settings&);

    /** Messages arrive with the next block, `offset` samples into it. */
    void send (const juce::MidiMessage& message, int offset = 0) { midiIn.addEvent (message, offset); }
    void press (int note, int velocity = 100) { send (juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity)); }
    void lift (int note) { send (juce::MidiMessage::noteOff (1, note)); }
    void turn (int controller, int value) { send (juce::MidiMessage::controllerEvent (1, controller, value)); }

    /** The left channel of the stretch just played. */
    std::vector<float> play (double seconds);

    const std::unique_ptr<Instrument> instrument;
    const double sampleRate;

    /** Its position runs on with the blocks. */
    MusicalTime time;

    std::vector<float> left, right, click;
    std::vector<SentMessage> sent;
    int heapCalls = 0;

private:
    void playBlock (int numSamples);

    const int blockSize;
    juce::MidiBuffer midiIn, midiOut;
};
} // namespace corvan::test
