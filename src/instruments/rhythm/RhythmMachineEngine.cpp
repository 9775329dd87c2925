/*
 * Plays ten drum voices from incoming notes and from a step grid, both of which end in strike. A
 * block is cut at its MIDI events, and each piece again at the steps that the clock reports, so
 * strokes start on their exact sample. Sound is rendered in mono and copied to the second channel.
 * The grid and the sample paths are saved in two layouts, one for the state and one for presets,
 * and each has to be read by its own counterpart.
 */
#include "instruments/rhythm/RhythmMachineEngine.h"

#include "instruments/dsp/MidiSplit.h"
#include "platform/UserFolders.h"
#include "support/Constants.h"
#include "support/SafeNames.h"

namespace corvan
{
namespace
{
constexpr double stepsPerBeat = 4.0;

// An absolute path that exists is used as it stands. Otherwise only its last part counts, looked
// up among the imported samples: "C:\kits\kick.wav" is sought there as "kick.wav".
std::optional<juce::File> findSampleFile (const juce::String& path)
{
    if (juce::File::isAbsolutePath (path) && juce::File (path).existsAsFile())
        return juce::File (path);

    // The path may have been written on a system with the other kind of slash.
    const auto name = path.substring (path.lastIndexOfAnyOf ("/\\") + 1);
    const auto imported = childNamed (settingsFolder().getChildFile ("ImportedSamples"), name);
    return imported && imported->existsAsFile() ? imported : std::nullopt;
}

juce::String rowAttribute (size_t voice)
{
    return "rmSeqRow" + juce::String (voice);
}

juce::String listOf (const std::array<Control, numDrums>& controls)
{
    juce::String list;

    for (const auto& control : controls)
        list << control.getStored() << ",";

    return list;
}

/** Voices that the list does not reach keep their values. */
void readList (std::array<Control, numDrums>& controls, const juce::String& list)
{
    // Indexing a StringArray past its end gives an empty string, so a short list needs no length
    // check. An empty item, as in "1,,0.5", likewise leaves its voice alone.
    const auto items = juce::StringArray::fromTokens (list, ",", {});

    for (auto voice = 0; voice < numDrums; ++voice)
        if (items[voice].isNotEmpty())
            controls[(size_t) voice].set (items[voice].getFloatValue());
}
} // namespace

// A path that leads to no file empties the pad. A file that is found but cannot be read, or is too
// long, returns false and leaves the pad as it was.
bool RhythmMachineEngine::loadPadSample (int voice, const juce::String& path)
{
    const auto file = findSampleFile (path);

    if (! file)
        clearPadSample (voice);

    auto sample = file && isDrumIndex (voice) ? Sample::read (*file, Sample::IfTooLong::refuse) : std::nullopt;

    if (! sample)
        return false;

    // Voices are mixed into a single channel, so one channel of the sample is enough.
    sample->mixToMono();
    samples[(size_t) voice].set (std::move (*sample));
    return true;
}

void RhythmMachineEngine::clearPadSample (int voice)
{
    if (isDrumIndex (voice))
        samples[(size_t) voice].clear();
}

void RhythmMachineEngine::writeSamplePaths (juce::XmlElement& element, const juce::String& prefix) const
{
    for (size_t voice = 0; voice < numDrums; ++voice)
        if (const auto path = samples[voice].getPath(); path.isNotEmpty())
            element.setAttribute (prefix + juce::String (voice), path);
}

// Each voice is visited even if its attribute is absent. The empty path then leads to no file,
// which clears a sample left from before.
void RhythmMachineEngine::readSamplePaths (const juce::XmlElement& element, const juce::String& prefix)
{
    for (auto voice = 0; voice < numDrums; ++voice)
        loadPadSample (voice, element.getStringAttribute (prefix + juce::String (voice)));
}

void RhythmMachineEngine::writeState (juce::XmlElement& element) const
{
    params.writeState (element);
    writeSamplePaths (element, "rmSamplePath");

    for (size_t voice = 0; voice < numDrums; ++voice)
    {
        // Step 0 is the lowest bit, so a row with steps 0 and 4 on is stored as 17. The steps of a
        // row have to fit into an int.
        auto bits = 0;

        for (size_t step = 0; step < numRhythmSteps; ++step)
            bits |= params.customSteps[voice][step] ? 1 << step : 0;

        element.setAttribute (rowAttribute (voice), bits);
    }
}

void RhythmMachineEngine::readState (const juce::XmlElement& element)
{
    params.readState (element);
    readSamplePaths (element, "rmSamplePath");

    for (size_t voice = 0; voice < numDrums; ++voice)
    {
        // A missing attribute reads as 0 and clears the row, whereas a preset without steps leaves
        // the grid as it is at this point.
        const auto bits = element.getIntAttribute (rowAttribute (voice));

        for (size_t step = 0; step < numRhythmSteps; ++step)
            params.customSteps[voice][step] = (bits >> step & 1) != 0;
    }
}

void RhythmMachineEngine::writePreset (juce::XmlElement& element) const
{
    params.writePreset (element);
    element.setAttribute ("vols", listOf (params.vols));
    element.setAttribute ("tunes", listOf (params.tunes));
    element.setAttribute ("lens", listOf (params.lens));
    writeSamplePaths (element, "samplePath");

    // One character for each step, a whole voice after another, so a step's place is voice *
    // numRhythmSteps + step. The order of the loops is part of the format, and readPreset repeats
    // it.
    juce::String steps;

    for (const auto& row : params.customSteps)
        for (const auto& isOn : row)
            steps << (isOn ? "1" : "0");

    element.setAttribute ("customSteps", steps);
}

void RhythmMachineEngine::readPreset (const juce::XmlElement& element)
{
    params.readPreset (element);
    readList (params.vols, element.getStringAttribute ("vols"));
    readList (params.tunes, element.getStringAttribute ("tunes"));
    readList (params.lens, element.getStringAttribute ("lens"));
    readSamplePaths (element, "samplePath");

    // A string of any other length is ignored as a whole, since its characters could no longer be
    // matched to voices and steps.
    if (const auto steps = element.getStringAttribute ("customSteps"); steps.length() == numDrums * numRhythmSteps)
    {
        auto character = steps.getCharPointer();

        for (auto& row : params.customSteps)
            for (auto& isOn : row)
                isOn = character.getAndAdvance() == '1';
    }

    // This has to follow the stored steps, which would otherwise overwrite the pattern it loads.
    params.loadFactoryPattern ((int) params.selectedPattern.getStored());
}

// Takes only the samples from the preset and puts the mix back to neutral; the grid is untouched.
// The samples have to be loaded first, because the length depends on them: a pad with a sample
// gets 1, so that it is not shortened, and the others their drum's own initial length.
void RhythmMachineEngine::readPresetSamples (const juce::XmlElement& element)
{
    readSamplePaths (element, "samplePath");

    for (size_t voice = 0; voice < numDrums; ++voice)
    {
        params.vols[voice].set (1.0f);
        params.tunes[voice].set (0.0f);
        params.lens[voice].set (samples[voice].get() != nullptr ? 1.0f : drums[voice].initialLength);
    }
}

void RhythmMachineEngine::prepare (double sampleRate, int)
{
    for (auto& voice : voices)
        voice.prepare (sampleRateOrFallback (sampleRate));

    clock.prepare (sampleRate);
}

// The sequence is stopped as well, or the next step would strike the silenced voices again.
void RhythmMachineEngine::allNotesOff() noexcept
{
    setRunning (false, false);
    std::ranges::for_each (voices, &RhythmVoice::stop);
}

void RhythmMachineEngine::render (const InstrumentBlock& block) noexcept
{
    const auto numSamples = block.audio.getNumSamples();
    auto* output = block.audio.getWritePointer (0);

    const auto onEvent = [this] (const juce::MidiMessage& message) { handle (message); };
    const auto renderPart = [&] (int start, int count) { renderWithSteps (output, start, count); };

    // Has to run before any sound is rendered, since it gives the clock and the voices their
    // settings for this block.
    beginBlock (block);
    renderBetweenEvents (block.midiIn, numSamples, onEvent, renderPart);
    block.audio.copyFrom (1, 0, output, numSamples);
}

void RhythmMachineEngine::beginBlock (const InstrumentBlock& block) noexcept
{
    // While synced, the host's tempo is written into the control itself, so it is also the tempo
    // that remains when sync is turned off.
    if (isSynced())
        params.bpm.set ((float) block.time.tempoBpm);

    // The exchange returns the state of the previous block, so the clock is reset on every block
    // that follows a stopped one. The first running block therefore starts from a fresh clock.
    if (! std::exchange (running, params.playing.isOn()))
        clock.reset();

    // Both paces are filled in, whichever applies. A step is a quarter of a beat, so 120 beats per
    // minute run at 8 steps per second.
    const StepClock::Pace pace { .synced = isSynced(),
                                 .quarterNotesPerStep = 1.0 / stepsPerBeat,
                                 .freeStepsPerSecond = params.bpm.get() * stepsPerBeat / 60.0,
                                 .swing = params.swing.get() };

    clock.beginBlock (pace, block.time, block.audio.getNumSamples());

    for (size_t voice = 0; voice < numDrums; ++voice)
        voices[voice].beginBlock (samples[voice], params.volume.get() * params.vols[voice].get());
}

// A note strikes every voice mapped to its number, on whatever channel it arrives. Note-offs are
// ignored, so a stroke rings for its own length.
void RhythmMachineEngine::handle (const juce::MidiMessage& message) noexcept
{
    if (message.isAllSoundOff())
        std::ranges::for_each (voices, &RhythmVoice::stop);

    for (size_t voice = 0; voice < numDrums; ++voice)
        if (message.isNoteOn() && message.getNoteNumber() == drums[voice].midiNote)
            strike (voice, message.getFloatVelocity());
}

void RhythmMachineEngine::renderWithSteps (float* output, int startSample, int numSamples) noexcept
{
    const auto endSample = startSample + numSamples;

    while (startSample < endSample)
    {
        // Taking a step removes it from the clock, so it has to be played in this pass. With a
        // step at 200 in a range from 0 to 512, the voices render 200 samples, the step strikes,
        // and the loop goes on with the other 312.
        const auto step = running ? clock.takeStepBefore (endSample) : std::nullopt;
        const auto stopSample = step ? step->offset : endSample;

        for (auto& voice : voices)
            voice.addTo (output + startSample, stopSample - startSample);

        startSample = stopSample;

        if (step)
            playStep (step->number);
    }
}

void RhythmMachineEngine::playStep (juce::int64 number) noexcept
{
    // The clock's number keeps counting, and the sequence length folds it into the grid: step 18
    // at a length of 16 is step 2.
    const auto step = placeInCycle (number, params.seqLength.getInt());
    currentStep = step;

    // Voices go in ascending order, so with both hi-hats on one step the closed one cuts the old
    // open sound before the open one is struck anew, and the new stroke is heard.
    for (size_t voice = 0; voice < numDrums; ++voice)
        if (params.customSteps[voice][(size_t) step])
            strike (voice, 1.0f);
}

void RhythmMachineEngine::strike (size_t voice, float velocity) noexcept
{
    // The two are one cymbal, so closing it cuts the open sound short.
    if (voice == closedHatVoice)
        voices[openHatVoice].stop();

    // Tune and length are read at the moment of the stroke, so turning them affects the next
    // stroke and not the one that is sounding.
    voices[voice].strike (drumRecipes[voice], velocity, params.tunes[voice].get(), params.lens[voice].get());
}
} // namespace corvan
