/*
 * Converts a bench's loop and settings to one XML element and back. Saving walks the knob table,
 * then adds the remaining settings, the tape heads and, if there is a loop, its audio as Base64
 * text of 16-bit samples. Loading treats the element as outside input: settings come first, then
 * heads, then audio, which is decoded, resampled if its rate differs from the bench's, and handed
 * to the bench. Attribute names and units have to stay the same on both sides.
 */
#include "loopbench/LoopPreset.h"

#include "loopbench/LoopKnobs.h"

namespace corvan
{
namespace
{
constexpr auto tapTag = "Tap";
constexpr double fullScale = 32767.0;
constexpr int bytesPerSample = 2;

constexpr double defaultLoopSeconds = 4.0, shortestLoopSeconds = 0.05;

/** The rates at which a preset's audio is taken to have been saved, and the difference from the bench's that counts. */
constexpr double lowestSavedRate = 8000.0, highestSavedRate = 384000.0, sameRateWithinHz = 1.0;

// The default pan of each head, indexed by head, so it needs an entry for every head that the
// state has.
constexpr std::array tapPans { 0.0f, -1.0f, 1.0f };

/** Outside input: a number that is missing or not finite takes the fallback, and any other is held to the range. */
double readNumber (const juce::XmlElement& preset, juce::StringRef name, double low, double high, double fallback)
{
    if (! preset.hasAttribute (name))
        return fallback;

    // Text that is no number reads as 0 rather than the fallback, and is then held to the range: a
    // HEAD GAP of "abc" becomes 1.
    const auto value = preset.getDoubleAttribute (name);
    return std::isfinite (value) ? juce::jlimit (low, high, value) : fallback;
}

int readInteger (const juce::XmlElement& preset, juce::StringRef name, int low, int high, int fallback)
{
    return preset.hasAttribute (name) ? juce::jlimit (low, high, preset.getIntAttribute (name)) : fallback;
}

juce::int16 toSample (float value) noexcept
{
    // NaN would pass through the limit and has no defined conversion to an integer. Infinities
    // become silence too, not full scale.
    if (! std::isfinite (value))
        return 0;

    // Both ends scale by 32767, so -32768 is not written. 0.5 becomes 16383.5 and rounds to 16384.
    return (juce::int16) std::round (juce::jlimit (-1.0, 1.0, (double) value) * fullScale);
}

// Interleaves the channels as little-endian 16-bit samples, so a preset reads the same on every
// machine. The index counts bytes: in a stereo loop, frame 3 of channel 1 starts at (3 * 2 + 1) *
// 2 = 14.
juce::String encodeAudio (const juce::AudioBuffer<float>& loop)
{
    const auto numChannels = loop.getNumChannels();
    juce::MemoryBlock block ((std::size_t) (loop.getNumSamples() * numChannels * bytesPerSample));
    auto* const bytes = static_cast<char*> (block.getData());

    for (int frame = 0, index = 0; frame < loop.getNumSamples(); ++frame)
        for (int channel = 0; channel < numChannels; ++channel, index += bytesPerSample)
        {
            const auto sample =
                juce::ByteOrder::swapIfBigEndian ((juce::uint16) toSample (loop.getSample (channel, frame)));
            std::memcpy (bytes + index, &sample, sizeof (sample));
        }

    juce::MemoryOutputStream text;
    juce::Base64::convertToBase64 (text, block.getData(), block.getSize());
    return text.toString();
}

void writeTaps (const LoopBenchState& state, juce::XmlElement& preset)
{
    for (std::size_t head = 0; head < state.taps.size(); ++head)
    {
        const auto& tap = state.taps[head];
        auto& element = *preset.createNewChildElement (tapTag);
        // Heads count from 1 in the file. Those that are off are written too, so their settings
        // survive a round trip.
        element.setAttribute ("i", (int) head + 1);
        element.setAttribute ("on", tap.on ? 1 : 0);
        element.setAttribute ("gap", (double) tap.gapMs.get());
        element.setAttribute ("lvl", (double) tap.level.get());
        element.setAttribute ("pan", (double) tap.pan.get());
        element.setAttribute ("low", (double) tap.lowDb.get());
        element.setAttribute ("mid", (double) tap.midDb.get());
        element.setAttribute ("high", (double) tap.highDb.get());
    }
}

void readSettings (LoopBenchState& state, const juce::XmlElement& preset)
{
    for (const auto& knob : loopKnobs())
    {
        const auto value =
            readNumber (preset, knob.presetAttribute, knob.range.start, knob.range.end, knob.defaultValue);
        state.*knob.field = (float) value;

        // The seam switch is not in the knob table, so it is handled by hand here and in
        // createLoopPresetXml.
        if (knob.control == LoopControl::autoAge)
            state.seam = preset.getBoolAttribute ("seam", true);
    }

    state.echoFeedback = (float) readNumber (preset, "echofb", 0.0, mostEchoFeedback, 0.0);
    state.tapeFormat = readInteger (preset, "format", 0, lastTapeFormat, defaultTapeFormat);
    state.calibration = readInteger (preset, "calib", 0, lastCalibration, 0);

    // Seconds are stored, not frames, so the length holds at another sample rate: 4 s is 192000
    // frames at 48000 Hz.
    const auto seconds =
        readNumber (preset, "loopSecs", shortestLoopSeconds, state.getCapacitySeconds(), defaultLoopSeconds);
    state.loopLength = std::max (minLoopFrames, (int) (seconds * state.getSampleRate()));
    state.mono = preset.getBoolAttribute ("mono", false);
    state.reverse = preset.getBoolAttribute ("reverse", false);
}

void readTaps (LoopBenchState& state, const juce::XmlElement& preset)
{
    using namespace loopTapRanges;

    // A head that the preset does not mention ends up off, with its other settings as they were.
    for (auto& tap : state.taps)
        tap.on = false;

    for (const auto* element : preset.getChildWithTagNameIterator (tapTag))
    {
        const auto head = element->getIntAttribute ("i", 0);

        // A missing number reads as 0 and is skipped here, which also keeps the indexing below in
        // bounds. If two elements name the same head, the later one wins.
        if (head < 1 || head > (int) state.taps.size())
            continue;

        auto& tap = state.taps[(std::size_t) head - 1];
        tap.on = element->getBoolAttribute ("on", false);
        tap.gapMs = (float) readNumber (*element, "gap", shortestGapMs, longestGapMs, defaultGapMs);
        tap.level = (float) readNumber (*element, "lvl", 0.0, 1.0, defaultLevel);
        tap.pan = (float) readNumber (*element, "pan", -1.0, 1.0, tapPans[(std::size_t) head - 1]);
        tap.lowDb = (float) readNumber (*element, "low", -equaliserDb, equaliserDb, 0.0);
        tap.midDb = (float) readNumber (*element, "mid", -equaliserDb, equaliserDb, 0.0);
        tap.highDb = (float) readNumber (*element, "high", -equaliserDb, equaliserDb, 0.0);
    }
}

/** The rate at which the audio was saved, when the preset tells it plainly. */
std::optional<double> savedRateOf (const juce::XmlElement& preset, int numFrames)
{
    if (! preset.hasAttribute ("loopSecs"))
        return std::nullopt;

    // 192000 frames over 4 s gives 48000 Hz. A length of 0 gives infinity or NaN, which the next
    // check turns away.
    const auto rate = numFrames / preset.getDoubleAttribute ("loopSecs");

    if (std::isfinite (rate) && rate >= lowestSavedRate && rate <= highestSavedRate)
        return rate;

    return std::nullopt;
}

/** The frames that the text holds, however many the preset claims. The rest of a loop is silent. */
juce::AudioBuffer<float> decodeAudio (const juce::String& text, int numChannels, int mostFrames)
{
    juce::MemoryOutputStream bytes;

    // A damaged stretch ends the audio, as running out of it does.
    (void) juce::Base64::convertFromBase64 (bytes, text);

    // An odd byte at the end is dropped by the division.
    const auto available = (int) (bytes.getDataSize() / (std::size_t) bytesPerSample);
    const auto* const data = static_cast<const char*> (bytes.getData());
    // Rounds up to whole frames: five samples in stereo make three frames, and the last right
    // sample keeps the zero from the clear below.
    juce::AudioBuffer<float> audio (numChannels, std::min (mostFrames, (available + numChannels - 1) / numChannels));
    audio.clear();

    for (int index = 0; index < std::min (available, audio.getNumSamples() * numChannels); ++index)
        audio.setSample (
            index % numChannels, index / numChannels,
            (float) ((juce::int16) juce::ByteOrder::littleEndianShort (data + index * bytesPerSample) / fullScale));

    return audio;
}

/** Audio at another rate, by four-point interpolation. A whole loop wraps round, so its join stays smooth. */
juce::AudioBuffer<float> resampled (const juce::AudioBuffer<float>& audio, double ratio, bool isWholeLoop)
{
    const auto length = audio.getNumSamples();
    // The ratio is the saved rate over the bench's. From 44100 to 48000 Hz it is 0.91875, so 44100
    // frames become 48000. At least one frame results, even from empty audio.
    juce::AudioBuffer<float> converted (audio.getNumChannels(), std::max (1, (int) std::round (length / ratio)));

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        const auto* const input = audio.getReadPointer (channel);
        const auto at = [&] (int index)
        {
            // The second modulo brings negative indices back into the loop: -1 reads the last
            // frame.
            if (isWholeLoop)
                return input[(index % length + length) % length];

            // Audio that came up short is followed by silence, so it must not blend into its own
            // start.
            return juce::isPositiveAndBelow (index, length) ? input[index] : 0.0f;
        };

        for (int i = 0; i < converted.getNumSamples(); ++i)
        {
            // Computed afresh from i, so rounding errors do not add up along the loop.
            const auto position = i * ratio;
            const auto index = (int) position;
            const auto t = (float) (position - index);
            const auto before = at (index - 1), here = at (index), next = at (index + 1), after = at (index + 2);

            // Catmull-Rom, which passes through every sample.
            const auto slope1 = 0.5f * (next - before), slope2 = 0.5f * (after - here);
            // A cubic in t: 0 gives the current sample and 1 the next. With neighbours 0, 0, 1, 1
            // and t = 0.5 it gives 0.5.
            const auto value = here
                               + t
                                     * (slope1
                                        + t
                                              * (3.0f * (next - here) - 2.0f * slope1 - slope2
                                                 + t * (slope1 + slope2 - 2.0f * (next - here))));
            converted.setSample (channel, i, value);
        }
    }

    return converted;
}

// Relies on readSettings having run, since the mono switch decides the channel count when the
// preset does not give one.
void readAudio (LoopBenchHost& bench, const juce::XmlElement& preset)
{
    auto& state = bench.state;
    const auto claimedFrames = preset.getIntAttribute ("audioLen", 0);
    const auto numChannels = preset.getIntAttribute ("audioCh", state.mono ? 1 : 2) == 2 ? 2 : 1;
    const auto text = preset.getStringAttribute ("audio");

    if (claimedFrames < 1 || text.isEmpty())
    {
        // Without audio the old loop has to go, along with its defects and its speed factor, or
        // they would carry over into the next one.
        state.clearRequest = true;
        state.clearLoopDefects();
        state.speedFactor = 1.0f;
        return;
    }

    const auto savedRate = savedRateOf (preset, claimedFrames);
    const auto rate = savedRate.value_or (state.getSampleRate());
    // The capacity is counted at the saved rate, so the cut still fits after resampling: 60 s of
    // tape takes 2646000 frames at 44100 Hz.
    const auto numFrames = (int) std::min<double> (claimedFrames, state.getCapacitySeconds() * rate);
    auto audio = decodeAudio (text, numChannels, numFrames);

    // The tolerance absorbs rounding in the stored seconds, so a derived 47999.8 Hz counts as
    // 48000 and the samples go in unchanged.
    if (std::abs (rate - state.getSampleRate()) <= sameRateWithinHz)
        return bench.loadAudio (audio, numFrames, numChannels == 2);

    // The frame count is converted apart from the audio, which may be shorter than claimed, so the
    // loop keeps its full length. Only audio with every expected frame is wrapped round at its
    // ends.
    const auto ratio = rate / state.getSampleRate();
    bench.loadAudio (resampled (audio, ratio, audio.getNumSamples() == numFrames), (int) std::round (numFrames / ratio),
                     numChannels == 2);
}
} // namespace

std::unique_ptr<juce::XmlElement> createLoopPresetXml (const LoopBenchState& state)
{
    auto preset = std::make_unique<juce::XmlElement> (loopPresetTag);

    for (const auto& knob : loopKnobs())
    {
        preset->setAttribute (knob.presetAttribute, (double) (state.*knob.field).get());

        if (knob.control == LoopControl::autoAge)
            preset->setAttribute ("seam", state.seam ? 1 : 0);
    }

    preset->setAttribute ("echofb", (double) state.echoFeedback.get());
    preset->setAttribute ("format", state.tapeFormat.get());
    preset->setAttribute ("calib", state.calibration.get());
    // No sample rate is written as such: savedRateOf derives it by dividing audioLen by this
    // value, so the two belong together.
    preset->setAttribute ("loopSecs", state.loopLength / state.getSampleRate());
    preset->setAttribute ("mono", state.mono ? 1 : 0);
    preset->setAttribute ("reverse", state.reverse ? 1 : 0);
    writeTaps (state, *preset);

    if (state.hasLoop())
    {
        // Taken once, so the length, channel count and samples describe the same audio.
        const auto loop = state.copyLoop();
        preset->setAttribute ("audioLen", loop.getNumSamples());
        preset->setAttribute ("audioCh", loop.getNumChannels());
        preset->setAttribute ("audio", encodeAudio (loop));
    }

    return preset;
}

void applyLoopPresetXml (LoopBenchHost& bench, const juce::XmlElement& preset)
{
    readSettings (bench.state, preset);
    readTaps (bench.state, preset);
    readAudio (bench, preset);
}
} // namespace corvan
