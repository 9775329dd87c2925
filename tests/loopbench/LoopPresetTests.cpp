/*
 * Turns the state of a loop bench into preset XML and applies it to a bench again, then compares
 * settings and sound. createLoopPresetXml reads one state and applyLoopPresetXml writes another,
 * on a second bench, at a second rate or on the same bench. Other tests build the XML by hand to
 * feed in numbers that are out of range, not finite, or larger than the audio that comes with
 * them. samplesIn and base64Of convert between the audio attribute and 16-bit samples, and
 * throughFile adds a real write and read on disk.
 */
#include "Benches.h"
#include "harness/ScratchHome.h"
#include "loopbench/LoopKnobs.h"
#include "loopbench/LoopPreset.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
// One step of the 16-bit scale on which full level is 32767. Rounding to the nearest step moves a
// sample by at most half of this, so a tolerance of one step leaves room for float error.
constexpr double quantum = 1.0 / 32767.0;

// The vector copies the samples out before the stream that owns the decoded bytes is destroyed.
// The size is halved because each sample takes two bytes, so an odd last byte would be dropped.
std::vector<juce::int16> samplesIn (const juce::XmlElement& preset)
{
    juce::MemoryOutputStream bytes;
    EXPECT_TRUE (juce::Base64::convertFromBase64 (bytes, preset.getStringAttribute ("audio")));
    const auto* data = static_cast<const juce::int16*> (bytes.getData());
    return { data, data + bytes.getDataSize() / 2 };
}

juce::String base64Of (std::vector<juce::int16> samples)
{
    juce::MemoryOutputStream text;
    juce::Base64::convertToBase64 (text, samples.data(), samples.size() * 2);
    return text.toString();
}

/** Through a file and back, as the Loop Bin keeps it. */
std::unique_ptr<juce::XmlElement> throughFile (const juce::XmlElement& preset)
{
    const auto file = scratchFile ("preset.xml");
    EXPECT_TRUE (writeXmlFile (file, preset).wasOk());
    EXPECT_TRUE (file.loadFileAsString().contains ("\r\n"));
    return readXmlFile (file, loopPresetTag);
}

// The source gets values that differ from one another, so a setting written to the wrong field
// shows up. The loop over loopKnobs() compares each listed knob through its member pointer; the
// checks after it name switches, choices and taps one by one.
TEST (LoopPresets, CarryTheLoopAndEverySettingToAnotherBench)
{
    BenchRack rack;
    auto &source = rack.primary, &target = rack.openExtra();
    rack.loadTones (source, 2.0, 400.0, 600.0);

    auto& from = source.state;
    from.headGapMs = 35.0f;
    from.drive = 5.0f;
    from.feedback = 0.8f;
    from.seam = false;
    from.reverse = true;
    from.tapeFormat = 0;
    from.calibration = 2;
    from.echoFeedback = 0.25f;
    from.taps[1] = { .on = true, .gapMs = 500.0f, .level = 0.7f, .pan = 0.3f, .lowDb = -6.0f, .highDb = 3.5f };

    // These two are set on the target alone. A preset that left out a tap that is off, or a knob
    // the source never touched, would leave them standing and fail the comparison.
    target.state.taps[0].on = true;
    target.state.noise = 0.0f;
    applyLoopPresetXml (target, *throughFile (*createLoopPresetXml (from)));
    const auto& to = target.state;

    for (const auto& knob : loopKnobs())
        EXPECT_EQ ((to.*knob.field).get(), (from.*knob.field).get()) << knob.caption;

    EXPECT_FALSE (to.seam);
    EXPECT_TRUE (to.reverse);
    EXPECT_FALSE (to.mono);
    EXPECT_EQ (to.tapeFormat, 0);
    EXPECT_EQ (to.calibration, 2);
    EXPECT_EQ (to.echoFeedback, 0.25f);
    EXPECT_FALSE (to.taps[0].on);
    EXPECT_TRUE (to.taps[1].on);
    EXPECT_EQ (to.taps[1].gapMs, 500.0f);
    EXPECT_EQ (to.taps[1].pan, 0.3f);
    EXPECT_EQ (to.taps[1].highDb, 3.5f);
    // Two seconds at 48000 samples per second.
    EXPECT_EQ (to.loopLength, 96000);

    const auto sent = from.copyLoop(), received = to.copyLoop();
    ASSERT_EQ (received.getNumChannels(), 2);
    ASSERT_EQ (received.getNumSamples(), 96000);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < received.getNumSamples(); i += 97)
            ASSERT_NEAR (received.getSample (channel, i), sent.getSample (channel, i), quantum) << i;
}

// The loop must keep its duration, not its sample count: 1.5 s is 72000 samples at 48000 and 66150
// at 44100. Copied without resampling, the 1000 Hz tone would come out near 919 Hz.
TEST (LoopPresets, PlayAtTheirPitchOnABenchOfAnotherRate)
{
    BenchRack saved (48000.0), loaded (44100.0);
    // 1.5 s holds 1500 and 375 whole cycles of the two tones, so the end of the loop runs into its
    // start without a jump before the rate is changed.
    saved.loadTones (saved.primary, 1.5, 1000.0, 250.0);
    applyLoopPresetXml (loaded.primary, *createLoopPresetXml (saved.primary.state));

    const auto loop = loaded.primary.state.copyLoop();
    EXPECT_EQ (loaded.primary.state.loopLength, 66150);
    ASSERT_EQ (loop.getNumSamples(), 66150);
    EXPECT_NEAR (pitchOf (channelOf (loop, 0), 44100.0), 1000.0, 0.5);
    EXPECT_NEAR (pitchOf (channelOf (loop, 1), 44100.0), 250.0, 0.5);
    // The RMS of a sine is its peak divided by the square root of two, so a peak of 0.5 gives
    // about 0.354.
    EXPECT_NEAR (rmsOf (channelOf (loop, 0)), 0.5 / std::sqrt (2.0), 0.005);

    // The join stays as smooth as the rest.
    EXPECT_LT (largestStepOf (channelOf (loop, 0)),
               0.5f * 2.0f * juce::MathConstants<float>::pi * 1000.0f / 44100.0f * 1.05f);
}

// A preset without audio still carries a length, and applying it replaces a recorded loop by an
// empty one of that length.
TEST (LoopPresets, StoreAudioOnlyWhenALoopIsRecordedAndEraseTheLoopWithout)
{
    BenchRack rack;
    auto& bench = rack.primary;
    // This must be taken before loadTones below, while the bench has no loop; afterwards the
    // preset would hold audio.
    const auto empty = createLoopPresetXml (bench.state);

    EXPECT_EQ (empty->getDoubleAttribute ("loopSecs"), 4.0);
    EXPECT_FALSE (empty->hasAttribute ("audioLen") || empty->hasAttribute ("audioCh") || empty->hasAttribute ("audio"));
    EXPECT_EQ (empty->getNumChildElements(), 3);

    rack.loadTones (bench, 1.0, 500.0);
    // The changed speed and the painted defect are there to be undone: after the empty preset is
    // applied, the factor is back at 1 and the painted cell reads 0.
    bench.state.speedFactor = 0.5f;
    bench.state.paintLoopDefect (0.5, 2, DefectKind::dropout, 0.01f, 1.0f);
    applyLoopPresetXml (bench, *empty);

    EXPECT_EQ (bench.state.speedFactor, 1.0f);
    EXPECT_EQ (bench.state.getDefects().getMap (0).get (DefectMap::cellAt (0.5), 2), 0.0f);
    // The erase shows up as a request on the state. No block is rendered in this test, so it still
    // stands when it is checked.
    EXPECT_TRUE (bench.state.clearRequest);
    EXPECT_EQ (bench.state.loopLength, 4 * 48000);
}

TEST (LoopPresets, WriteMonoLoopsAsOneChannelOfClampedSixteenBitSamples)
{
    BenchRack rack;
    juce::AudioBuffer<float> audio (1, 100);
    audio.clear();
    audio.setSample (0, 0, 1.5f);
    audio.setSample (0, 1, -1.0f);
    audio.setSample (0, 2, 0.5f);
    audio.setSample (0, 3, -2.0e-5f);
    rack.primary.loadAudio (audio, 100, false);

    const auto preset = createLoopPresetXml (rack.primary.state);
    const auto samples = samplesIn (*preset);

    EXPECT_EQ (preset->getIntAttribute ("audioCh"), 1);
    EXPECT_EQ (preset->getIntAttribute ("audioLen"), 100);
    EXPECT_TRUE (preset->getBoolAttribute ("mono"));
    ASSERT_EQ (samples.size(), 100u);
    EXPECT_EQ (std::vector (samples.begin(), samples.begin() + 4),
               (std::vector<juce::int16> { 32767, -32767, 16384, -1 }));

    // MONO comes first, so the channels follow it when the preset does not name them.
    auto& stereoBench = rack.openExtra();
    // Without audioCh the reader has to take the channel count from the mono switch. Read as
    // interleaved stereo, frame 2 of the left channel would be sample 4, which is 0, and not
    // sample 2 with its 0.5.
    preset->removeAttribute ("audioCh");
    applyLoopPresetXml (stereoBench, *preset);
    EXPECT_TRUE (stereoBench.state.mono);
    EXPECT_NEAR (stereoBench.state.copyLoop().getSample (0, 2), 0.5f, quantum);
}

// Finite values stop at the nearest limit: a speed of 1e300 becomes 3 and a wow of -4 becomes 0.
// Values that are not finite are not treated as very large or very small ones: noise at -inf ends
// at 0.3, although 0 is a level the bench accepts. Feedback at 1.2 is within its range and stays
// as it is.
TEST (LoopPresets, HoldWhatTheyReadToTheRangeOfEachControl)
{
    BenchRack rack;
    auto& bench = rack.primary;
    juce::XmlElement preset (loopPresetTag);
    preset.setAttribute ("drive", "nan");
    preset.setAttribute ("age", "inf");
    preset.setAttribute ("speed", "1e300");
    preset.setAttribute ("feedback", 1.2);
    preset.setAttribute ("output", "nan");
    preset.setAttribute ("noise", "-inf");
    preset.setAttribute ("wow", -4.0);
    preset.setAttribute ("echofb", 3.0);
    preset.setAttribute ("format", 9);
    preset.setAttribute ("calib", -3);
    preset.setAttribute ("loopSecs", 0.01);

    // Tap numbers in the XML count from 1, so "2" and "3" reach taps[1] and taps[2]. The number 4
    // and the missing number must be ignored and not fall back to the first tap, which is why
    // taps[0] is expected to be off.
    for (const auto& [i, gap] : { std::pair { "4", "300" }, { "", "300" }, { "2", "1e9" }, { "3", "-nan" } })
    {
        auto& tap = *preset.createNewChildElement ("Tap");
        tap.setAttribute ("on", 1);
        tap.setAttribute ("gap", gap);

        if (juce::String (i).isNotEmpty())
            tap.setAttribute ("i", i);
    }

    applyLoopPresetXml (bench, preset);
    // A reference, so the last check sees the state after the preset is applied a second time.
    const auto& state = bench.state;

    EXPECT_EQ (state.drive, 1.0f);
    EXPECT_EQ (state.age, 0.0f);
    EXPECT_EQ (state.speed, 3.0f);
    EXPECT_TRUE (state.seam);
    EXPECT_EQ (state.feedback, 1.2f);
    EXPECT_EQ (state.outputGain, 0.9f);
    EXPECT_EQ (state.noise, 0.3f);
    EXPECT_EQ (state.wow, 0.0f);
    EXPECT_EQ (state.echoFeedback, 0.5f);
    EXPECT_EQ (state.tapeFormat, 3);
    EXPECT_EQ (state.calibration, 0);
    // The shortest length a preset can ask for in seconds comes out as 2400 samples, 0.05 s at
    // 48000, where 0.01 s would have been 480.
    EXPECT_EQ (state.loopLength, 2400);
    EXPECT_FALSE (state.taps[0].on);
    EXPECT_TRUE (state.taps[1].on && state.taps[2].on);
    EXPECT_EQ (state.taps[1].gapMs, 5000.0f);
    // The gap of this tap was no number, and its pan and level were not given at all; each ends at
    // a usable value while the tap itself is still switched on.
    EXPECT_EQ (state.taps[2].gapMs, 250.0f);
    EXPECT_EQ (state.taps[2].pan, 1.0f);
    EXPECT_EQ (state.taps[2].level, 0.5f);

    // A million seconds would be 4.8e10 samples, far beyond an int, so the limit of 120 s has to
    // apply before the length is stored as one.
    preset.setAttribute ("loopSecs", 1.0e6);
    applyLoopPresetXml (bench, preset);
    EXPECT_EQ (state.loopLength, 120 * 48000);
}

// The claimed audioLen sets the loop length within 64 samples and 120 s, and only the samples that
// really came are copied, with silence after them. It also outranks loopSecs: the second case
// claims 1.0 s there and still gets the full tape.
TEST (LoopPresets, TrustNoClaimedLengthBeyondTheTapeOrTheAudioThatCame)
{
    struct Case
    {
        juce::String loopSecs;
        int audioLen, audioCh;
        std::vector<juce::int16> samples;
        int expectedLength;
        // In 16-bit units, and interleaved left, right when audioCh is 2. Three samples then make
        // one and a half frames: 100 and 200 in frame 0, 300 on the left of frame 1 and silence on
        // its right.
        std::vector<float> expectedStart;
    };

    for (const auto& c : { Case { "", 10, 2, { 100, 200, 300 }, 64, { 100, 200, 300, 0 } },
                           Case { "1.0", std::numeric_limits<int>::max(), 1, { 5, 6 }, 120 * 48000, { 5, 6, 0 } },
                           Case { "", 1 << 30, 1, { 7 }, 120 * 48000, { 7, 0 } },
                           Case { "0.5", 24000, 1, { 1, 2, 3 }, 24000, { 1, 2, 3 } } })
    {
        // A new rack for each case, so that the zeros expected after the samples cannot be hidden
        // by audio from the case before.
        BenchRack rack;
        juce::XmlElement preset (loopPresetTag);
        preset.setAttribute ("audioLen", c.audioLen);
        preset.setAttribute ("audioCh", c.audioCh);
        preset.setAttribute ("audio", base64Of (c.samples));

        if (c.loopSecs.isNotEmpty())
            preset.setAttribute ("loopSecs", c.loopSecs);

        applyLoopPresetXml (rack.primary, preset);
        const auto& state = rack.primary.state;
        EXPECT_EQ (state.loopLength, c.expectedLength) << c.audioLen;

        for (int i = 0; i < (int) c.expectedStart.size(); ++i)
        {
            const auto& tape = state.getTapes()[(std::size_t) (c.audioCh == 2 ? i % 2 : 0)];
            const auto frame = c.audioCh == 2 ? i / 2 : i;
            EXPECT_NEAR (tape.getRecorded()[(std::size_t) frame] * 32767.0f, c.expectedStart[(std::size_t) i], 1.0e-3)
                << c.audioLen << " " << i;
        }
    }
}
} // namespace
} // namespace corvan::test
