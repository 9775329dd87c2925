/*
 * Turns held keys or a stored pattern into timed notes for another instrument. For each block,
 * `beginBlock` settles the page, the latched keys and the clock's pace; then the block is split at
 * its MIDI events. Events change the key sets, and each stretch between them takes the steps due
 * from the clock and passes their chords to the player, which writes to the MIDI output. Presets
 * cover the current page and the common controls, while the state also stores the steps whichever
 * page is shown.
 */
#include "instruments/arp/ArpSeqEngine.h"

#include "instruments/dsp/MidiSplit.h"

namespace corvan
{
namespace
{
constexpr auto stateTag = "ArpSeqState";

using ControlList = std::vector<const Control*>;

ControlList commonControls (const ArpSeqParams& params)
{
    return { &params.tempoSync, &params.syncDiv,      &params.freeHz,    &params.gate,
             &params.swing,     &params.scaleEnabled, &params.scaleRoot, &params.scaleType };
}

/** The first is the one by which a preset of the page is recognised. */
ControlList pageControls (const ArpSeqParams& params)
{
    if (params.isSequencer())
        return { &params.seqLength, &params.seqDir, &params.seqKeyTrack, &params.seqRoot, &params.seqOneOctaveView };

    return { &params.arpMode, &params.octaves, &params.latch, &params.arpVelMode, &params.arpFixedVel };
}

void copyPresetAttributes (const ArpSeqParams& params, const juce::XmlElement& source, juce::XmlElement& target)
{
    // Attributes missing from the source leave the target's own untouched, which `readPreset`
    // needs for merging.
    for (const auto& controls : { commonControls (params), pageControls (params) })
        for (const auto* control : controls)
            if (const auto& name = control->spec.attribute; source.hasAttribute (name))
                target.setAttribute (name, source.getStringAttribute (name));
}

/** There and back again, without playing either end twice. */
int bounce (juce::int64 number, int length) noexcept
{
    // A length of 4 has a period of 6 and gives 0 1 2 3 2 1. With a length of 1 the formula yields
    // 0, so the maximum prevents a division by zero.
    const auto period = std::max (1, 2 * length - 2);
    const auto place = placeInCycle (number, period);
    return place < length ? place : period - place;
}

int placeOf (ArpMode mode, juce::int64 number, int length, juce::Random& random) noexcept
{
    switch (mode)
    {
        case ArpMode::down: return length - 1 - placeInCycle (number, length);
        case ArpMode::upDown: return bounce (number, length);
        case ArpMode::downUp: return length - 1 - bounce (number, length);
        case ArpMode::random: return random.nextInt (length);
        // Serves `up`, `asPlayed` and `chord`. The first two differ only in whether the caller has
        // sorted the notes.
        default: return placeInCycle (number, length);
    }
}

ArpMode orderOf (SeqDirection direction) noexcept
{
    // Indexed by the value of `SeqDirection`, so the order must match that enum.
    constexpr std::array orders { ArpMode::up, ArpMode::down, ArpMode::upDown, ArpMode::random };
    return orders[(size_t) direction];
}
} // namespace

void ArpSeqEngine::writeState (juce::XmlElement& element) const
{
    auto& state = *element.createNewChildElement (stateTag);
    params.writeState (state);
    params.writeSteps (state);
}

void ArpSeqEngine::readState (const juce::XmlElement& element)
{
    if (const auto* state = element.getChildByName (stateTag))
    {
        params.readState (*state);
        params.readSteps (*state);
        params.seqLength.set (params.seqLength.get());
    }
}

void ArpSeqEngine::writePreset (juce::XmlElement& element) const
{
    juce::XmlElement current (stateTag);
    params.writePreset (current);
    copyPresetAttributes (params, current, element);

    if (params.isSequencer())
        params.writeSteps (element);
}

void ArpSeqEngine::readPreset (const juce::XmlElement& element)
{
    const auto ownControls = pageControls (params);
    // A preset without the page's first control, `arpMode` or `seqLength`, counts as foreign: it
    // resets the page instead of filling it.
    const auto isOfThisPage = element.hasAttribute (ownControls.front()->spec.attribute);

    juce::XmlElement merged (stateTag);
    // Starting from the current settings keeps the controls that the preset does not mention.
    params.writePreset (merged);

    if (isOfThisPage)
        copyPresetAttributes (params, element, merged);
    else
        for (const auto* control : ownControls)
            merged.removeAttribute (control->spec.attribute);

    params.readPreset (merged);
    params.seqLength.set (params.seqLength.get());

    if (params.isSequencer() && isOfThisPage)
        params.readSteps (element);
    else if (params.isSequencer())
        params.resetPattern();
}

void ArpSeqEngine::prepare (double sampleRate, int)
{
    clock.prepare (sampleRate);
    allNotesOff();
}

void ArpSeqEngine::allNotesOff() noexcept
{
    // Forgetting `arpKeys` too silences a latched arpeggio. `arpStepsPlayed` can stay, as the next
    // key finds `keys` empty and zeroes it.
    keys.reset();
    arpKeys.reset();
    lastKey.reset();
    player.cancel();
    clock.reset();
}

void ArpSeqEngine::render (const InstrumentBlock& block) noexcept
{
    // The end of the last stretch that was run, and so the sample at which the next event falls.
    auto reached = 0;
    const auto onEvent = [&] (const juce::MidiMessage& message) { handle (message, reached); };

    const auto runPart = [&] (int start, int count)
    {
        reached = start + count;
        runUntil (reached, block);
    };

    beginBlock (block);
    renderBetweenEvents (block.midiIn, block.audio.getNumSamples(), onEvent, runPart);
    player.endBlock (block.audio.getNumSamples());
}

void ArpSeqEngine::beginBlock (const InstrumentBlock& block) noexcept
{
    const auto wasRunning = std::exchange (running, params.enabled.isOn());
    const auto wasSequencing = std::exchange (sequencing, params.isSequencer());

    // Switching on or off, or changing the page, drops what the player still holds and starts
    // afresh. The reset must precede `clock.beginBlock` below to take effect in this block.
    if (running != wasRunning || sequencing != wasSequencing)
    {
        player.cancel();
        clock.reset();
        arpStepsPlayed = 0;
    }

    // Copying in every block means that switching the latch off drops the keys that are no longer
    // down.
    if (! params.latch.isOn())
        arpKeys = keys;

    const StepClock::Pace pace { .synced = isSynced(),
                                 .quarterNotesPerStep = params.getQuarterNotesPerStep(),
                                 .freeStepsPerSecond = params.freeHz.get(),
                                 .swing = params.swing.get() };

    clock.beginBlock (pace, block.time, block.audio.getNumSamples());
}

void ArpSeqEngine::handle (const juce::MidiMessage& message, int offset) noexcept
{
    if (message.isNoteOn())
    {
        lastKey = HeldKeys::keyOf (message);
        // Kept by key and not cleared on release, because a latched key goes on sounding with it.
        keyVelocities[(size_t) *lastKey] = message.getVelocity();

        // The first key starts a free-running arpeggio at its own sample; a synced one looks for
        // its place on the grid. This must be tested before `arpKeys` changes below. A latched
        // arpeggio keeps its rhythm when a new chord replaces the old one.
        if (arpKeys.isEmpty() && ! sequencing)
            clock.restartAt (offset);

        // The first key of a new chord also replaces a latched one.
        if (keys.isEmpty())
        {
            arpKeys.reset();
            arpStepsPlayed = 0;
        }
    }

    keys.handle (message);

    // While latched, releases reach `keys` alone, which is how the next chord is recognised as
    // new.
    if (! (message.isNoteOff() && params.latch.isOn()))
        arpKeys.handle (message);
}

void ArpSeqEngine::runUntil (int endOffset, const InstrumentBlock& block) noexcept
{
    // The sequencer needs no keys. An arpeggio without any takes no steps, so `playArpStep` can
    // rely on at least one note.
    const auto hasNotes = running && (sequencing || ! arpKeys.isEmpty());

    while (const auto step = hasNotes ? clock.takeStepBefore (endOffset) : std::nullopt)
    {
        // Brings the player up to the step's sample first, so that whatever is due earlier is
        // written before the new chord begins.
        player.runUntil (step->offset, block.midiOut, block.midiOutChannel);

        if (sequencing)
            playSequencerStep (*step);
        else
            playArpStep (*step);
    }

    player.runUntil (endOffset, block.midiOut, block.midiOutChannel);
}

void ArpSeqEngine::addNote (StepPlayer::Chord& chord, int note, int velocity) const noexcept
{
    // A note beyond the ends of the keyboard comes back by octaves, so that it stays in the harmony.
    while (! juce::isPositiveAndBelow (note, numMidiNotes))
        note += note < 0 ? 12 : -12;

    // A chord holds a velocity for each note number, and 0 means no note, hence the lower limit of
    // 1. Two notes that snap to the same pitch merge, and the later velocity wins.
    chord[(size_t) params.snapToScale (note)] = (juce::uint8) std::clamp (velocity, 1, 127);
}

void ArpSeqEngine::playArpStep (const StepClock::Step& step) noexcept
{
    const auto mode = (ArpMode) params.arpMode.getInt();

    std::array<int, numMidiNotes> storage;
    // Works on a copy on the stack, so sorting neither allocates nor disturbs the order in which
    // the keys are held.
    const auto notes = std::span (storage.begin(), std::ranges::copy (arpKeys.getNotes(), storage.begin()).out);

    if (mode != ArpMode::asPlayed)
        std::ranges::sort (notes);

    // Keys 60, 64 and 67 over two octaves make six places: place 4 is the second key, an octave
    // up, so 76. A chord takes up one place per octave, and its place is simply the octave.
    const auto placesPerOctave = mode == ArpMode::chord ? 1 : (int) notes.size();
    // Counts its own steps instead of using `step.number`, so a new chord starts from its first
    // place wherever the grid stands.
    const auto place = placeOf (mode, arpStepsPlayed++, placesPerOctave * params.octaves.getInt(), random);
    StepPlayer::Chord chord {};

    for (const auto key : mode == ArpMode::chord ? notes : notes.subspan ((size_t) (place % placesPerOctave), 1))
    {
        const auto velocity = params.arpVelMode.isOn() ? params.arpFixedVel.getInt() : keyVelocities[(size_t) key];
        addNote (chord, key + 12 * (place / placesPerOctave), velocity);
    }

    player.play (chord, step, params.gate.get(), 1);
}

void ArpSeqEngine::playSequencerStep (const StepClock::Step& step) noexcept
{
    const auto order = orderOf ((SeqDirection) params.seqDir.getInt());
    // Follows the clock's number, so a synced pattern depends on the position alone: with 16
    // steps, number 18 plays index 2 and number -1 plays index 15.
    const auto index = (size_t) placeOf (order, step.number, params.seqLength.getInt(), random);
    // With `seqRoot` at 60, a last key of 63 shifts the pattern up by 3, even after its release.
    // Until a key has been struck there is no shift.
    const auto transposition = params.seqKeyTrack.isOn() && lastKey ? *lastKey - params.seqRoot.getInt() : 0;
    StepPlayer::Chord chord {};

    if (params.stepActive[index])
        addNote (chord, params.stepNote[index] + transposition, params.stepVel[index]);

    // The two gates multiply: 0.5 and 0.9 give 0.45. Steps are plain values without a control's
    // range, so they are limited here.
    const auto gate = params.gate.get() * std::clamp (params.stepGate[index].get(), 0.0f, 1.0f);
    const auto strokes = std::clamp (params.stepRatchet[index].get(), 1, ArpSeqParams::maxRatchet);

    playingStep = (int) index;
    // A silent step passes on an empty chord.
    player.play (chord, step, gate, strokes);
}
} // namespace corvan
