/*
 * Turns MIDI notes, pad requests and the looper's recorded hits into sound, with one voice per
 * pad. A block opens the looper and the voices, serves the waiting requests, then alternates
 * between handling MIDI events and rendering the audio between them, and at last closes looper and
 * voices. Live hits pass through `playLive`, which also offers them to the looper; replayed hits
 * go straight to `play` and so are not recorded again. `heldByLooper` marks the pads whose latest
 * hit was a replayed one.
 */
#include "instruments/sampler/PadSamplerEngine.h"

#include "instruments/dsp/MidiSplit.h"
#include "instruments/sampler/SamplerKit.h"
#include "support/Constants.h"

namespace corvan
{
namespace
{
// Requests carry no velocity, so they share a fixed one. A MIDI velocity of 1 is 1/127, about
// 0.008, and is raised to 0.05.
constexpr float requestedVelocity = 0.95f, softestVelocity = 0.05f;

/** The pitch classes that play the pads from C upwards, in any octave. */
constexpr std::array whiteKeys { 0, 2, 4, 5, 7, 9, 11 };
} // namespace

PadSamplerEngine::PadSamplerEngine()
{
    auto note = firstPadNote;

    for (auto& pad : pads)
        pad.note = note++;
}

void PadSamplerEngine::triggerPad (int index) noexcept
{
    // One bit stands for each pad, so several presses before the next block merge into one.
    if (isPadIndex (index))
        triggerMask |= 1u << index;
}

void PadSamplerEngine::releasePad (int index) noexcept
{
    if (isPadIndex (index))
        releaseMask |= 1u << index;
}

void PadSamplerEngine::prepare (double sampleRate, int)
{
    for (auto& voice : voices)
        voice.prepare (sampleRateOrFallback (sampleRate));

    looper.prepare (sampleRateOrFallback (sampleRate));
}

void PadSamplerEngine::allNotesOff() noexcept
{
    // The voices are cut here and now, but the looper only stops when its next `beginBlock` serves
    // the request.
    std::ranges::for_each (voices, &PadVoice::stop);
    looper.request (PadLooper::Request::stopPlaying);
}

void PadSamplerEngine::readState (const juce::XmlElement&)
{
    loadSamplerKit (*this);
}

void PadSamplerEngine::render (const InstrumentBlock& block) noexcept
{
    const auto numSamples = block.audio.getNumSamples();
    const auto loopEnded = looper.beginBlock (block.time, numSamples);

    for (size_t i = 0; i < voices.size(); ++i)
    {
        voices[i].beginBlock (pads[i], params.monoOut.isOn());

        // Only pads last hit by the looper are let go. One that the user has struck since stays
        // held, because `playLive` cleared its flag.
        if (loopEnded && std::exchange (heldByLooper[i], false))
            voices[i].release();
    }

    // Has to follow the voices' `beginBlock`, since `start` relies on the sample and trim points
    // taken over there.
    takeRequests();

    // How far the block is rendered. An event is handled once the audio before it is done, so this
    // serves as its offset.
    auto reached = 0;
    const auto onEvent = [&] (const juce::MidiMessage& message) { handle (message, reached); };

    const auto renderPart = [&] (int start, int count)
    {
        renderWithLoop (block.audio, start, count);
        reached = start + count;
    };

    renderBetweenEvents (block.midiIn, numSamples, onEvent, renderPart);
    looper.endBlock (block);

    for (size_t i = 0; i < voices.size(); ++i)
        voices[i].endBlock (pads[i]);
}

void PadSamplerEngine::takeRequests() noexcept
{
    // Releases are taken first, so that none is ever served a block ahead of the press it belongs to.
    const auto releases = releaseMask.exchange (0);
    const auto triggers = triggerMask.exchange (0);

    for (auto index = 0; index < numSamplerPads; ++index)
    {
        // A pad tapped between two blocks has both bits set. The press goes first, so that the pad
        // ends up released and not stuck as held.
        if ((triggers >> index & 1) != 0)
            playLive ({ index, requestedVelocity });

        if ((releases >> index & 1) != 0)
            playLive ({ index, 0.0f });
    }
}

std::optional<int> PadSamplerEngine::padFor (int note) const noexcept
{
    // A pad's own note wins, then the default layout, then the white keys. With default notes, 62
    // is no pad's note and lies 26 above the first, but 62 % 12 is 2, which gives pad 1. A black
    // key out of that range gives nothing.
    const auto hasNote = [note] (const SamplerPad& pad) { return pad.note == note; };

    if (const auto pad = std::ranges::find_if (pads, hasNote); pad != pads.end())
        return (int) (pad - pads.begin());

    if (isPadIndex (note - firstPadNote))
        return note - firstPadNote;

    if (const auto key = std::ranges::find (whiteKeys, note % 12); key != whiteKeys.end())
        return (int) (key - whiteKeys.begin());

    return {};
}

void PadSamplerEngine::learn (int index, int note) noexcept
{
    // The notes are swapped, so that no two pads come to share one: if pad 2 on 38 learns 40, the
    // pad that had 40 gets 38.
    const auto formerNote = pads[(size_t) index].note.get();

    for (auto& pad : pads)
        if (pad.note == note)
            pad.note = formerNote;

    pads[(size_t) index].note = note;
    // Reset last, because reading -1 tells other threads that the notes are in place.
    learnPad = -1;
}

void PadSamplerEngine::handle (const juce::MidiMessage& message, int offset) noexcept
{
    // A release and not a stop, so one-shots still play to their end.
    if (message.isAllNotesOff() || message.isAllSoundOff())
        std::ranges::for_each (voices, &PadVoice::release);

    if (! message.isNoteOnOrOff())
        return;

    const auto learning = learnPad.load();
    // JUCE does not count a note-on of velocity 0 as one, so it becomes a release here.
    const auto velocity = message.isNoteOn() ? std::max (softestVelocity, message.getFloatVelocity()) : 0.0f;

    if (message.isNoteOn() && isPadIndex (learning))
        learn (learning, message.getNoteNumber());
    else if (const auto pad = padFor (message.getNoteNumber()))
        playLive ({ *pad, velocity, offset });
}

void PadSamplerEngine::playLive (const PadLooper::Hit& hit) noexcept
{
    looper.record (hit);
    play (hit);
    heldByLooper[(size_t) hit.pad] = false;
}

void PadSamplerEngine::play (const PadLooper::Hit& hit) noexcept
{
    auto& voice = voices[(size_t) hit.pad];

    if (hit.velocity > 0.0f)
        voice.start (hit.velocity);
    else
        voice.release();
}

void PadSamplerEngine::renderWithLoop (juce::AudioBuffer<float>& audio, int startSample, int numSamples) noexcept
{
    const auto endSample = startSample + numSamples;

    // Renders up to each due hit, then plays it. With 512 samples and a hit at 200, the voices
    // render 0 to 200 and then 200 to 512. A hit whose offset already lies behind is played at
    // once, as `max` keeps the count from going negative.
    while (startSample < endSample)
    {
        const auto hit = looper.takeHitBefore (endSample);
        const auto stopSample = hit ? std::max (startSample, hit->offset) : endSample;

        for (auto& voice : voices)
            voice.addTo (audio, startSample, stopSample - startSample);

        startSample = stopSample;

        if (hit)
        {
            play (*hit);
            heldByLooper[(size_t) hit->pad] = true;
        }
    }
}
} // namespace corvan
