#pragma once

#include "engine/Block.h"
#include "engine/ChangeFlag.h"
#include "engine/rack/InstrumentPlugin.h"
#include "engine/rack/KeyboardFeed.h"

namespace corvan
{
using InstrumentList = std::vector<std::shared_ptr<InstrumentPlugin>>;

/** Hands each instrument its MIDI, renders it, and puts its audio on the instrument buses.

    "Audio thread" here means inside the block's lock, since the slots may change at any other time.
*/
class InstrumentRack
{
public:
    static constexpr int allSlots = -1;

    explicit InstrumentRack (ChangeFlag&);

    /** No entry is null. The message thread reads the list freely, and changes it through Rack. */
    InstrumentList instrumentSlots;

    /** What the on-screen and typing keyboards play, and the slot that hears them, or `allSlots`. */
    juce::MidiKeyboardState keyboardState;
    Relaxed<int> noteTargetSlot { 0 };

    /** Any thread. The next block stops every voice and sequence. */
    void requestAllNotesOff() noexcept { allNotesOffRequested = true; }

    /** Audio thread. Plays `instrumentMidi`; starts this block's click bus and `midiOut` afresh. */
    void render (Block&) noexcept;

    /** Audio thread. Whether the last render gave nothing but silence, at every output and at the click. */
    bool wasSilent() const noexcept { return silent; }

    /** Audio thread. */
    void followTransport (const SyncEvents&) noexcept;

    /** Audio thread. Starts the instruments that wait for a bar line, and says whether there was one. */
    bool startOnBarLine() noexcept;

    /** Audio thread. A learned control, 0 to 1: for the note target if that is of the type, else for all of the type. */
    void applyLearnedValue (InstrumentType, juce::StringRef learnId, float proportion) noexcept;
    void setBuiltInInstrumentParameter (int slot, juce::StringRef learnId, float proportion) noexcept;

    /** Audio or message thread. Whether a slot holds a hosted plug-in; built-in instruments do not count. */
    bool anyRackSlotLoaded() const noexcept;

    /** Audio or message thread. nullptr outside the rack. */
    InstrumentPlugin* at (int slot) const noexcept;

    /** While nothing renders. The caller keeps hold of the entries that leave, to release them afterwards. */
    void replace (int slot, std::shared_ptr<InstrumentPlugin>);
    void replaceAll (InstrumentList);
    void remove (int slot);

private:
    using MidiPerSlot = std::array<juce::MidiBuffer, maxInstrumentSlots>;

    int getNumSlots() const noexcept { return juce::jmin ((int) instrumentSlots.size(), maxInstrumentSlots); }
    bool isArpeggiator (int slot) const noexcept { return at (slot)->type == InstrumentType::arpSeq; }
    juce::MidiBuffer* routeOf (int slot, MidiPerSlot&) const noexcept;

    void gatherMidi (int slot, const Block&) noexcept;
    void renderArpeggiator (int slot, Block&) noexcept;
    void renderInstrument (int slot, Block&, bool allNotesOff) noexcept;
    void publish (int slot, const juce::AudioBuffer<float>* audio, Block&) noexcept;

    ChangeFlag& changes;
    KeyboardFeed keyboardFeed { keyboardState };
    Relaxed<bool> allNotesOffRequested;

    juce::MidiBuffer keyboardMidi, slotMidi;

    /** By receiving slot. An arpeggiator is heard in the same block, any other sender in the next. */
    MidiPerSlot fromArpeggiators, fromLastBlock, forNextBlock;

    /** How many of each slot's bus channels hold audio; the others are silent already and cost nothing. */
    std::array<int, maxInstrumentSlots> numChannelsInUse {};
    bool silent = true;
};
} // namespace corvan
