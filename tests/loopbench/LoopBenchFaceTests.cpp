#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/FactorySkins.h"
#include "appearance/skins/SkinManager.h"
#include "harness/EveryLook.h"
#include "harness/Legibility.h"
#include "loopbench/FaceDesk.h"
#include "loopbench/LoopKnobs.h"

namespace corvan::test
{
namespace
{
constexpr double toneHz = 440.0;

// Opens one face on the primary bench before a test starts. The face reference points into
// benchFaces, so it dangles once a test clears that list; state belongs to the bench and stays
// valid. The fixed tempo makes a bar 2 s, or 96000 frames.
struct BenchFace : FaceDesk
{
    BenchFace() { machine.engine.metronome.setProjectTempo (120.0, 4, 4); }

    LoopBenchComponent& face = faceOf (primary);
    LoopBenchState& state = primary.state;
};

TEST_F (BenchFace, CapturesALoopAfterItsCountInAndClosesItOnTheGrid)
{
    // One bar of 4/4 at 120 BPM: the count-in lasts 2 s, and QUANT rounds the take to whole bars of 96000 frames.
    ASSERT_TRUE (BenchFaceSettings::shared().countIn);
    click (face.transport.loopRecord);
    EXPECT_EQ (face.transport.loopRecord.getButtonText(), "COUNT...");

    play (1.0);
    EXPECT_TRUE (face.status.getText().startsWith ("COUNT IN")) << face.status.getText();
    EXPECT_FALSE (state.isCapturing());

    const auto tone = sine (toneHz, 4.0, rate);
    // The second half of the count-in. Capture starts when it ends, so the tone that follows is in
    // the take from its beginning.
    play (1.0);
    play (2.6, tone);
    EXPECT_TRUE (state.isCapturing());
    EXPECT_EQ (face.transport.loopRecord.getButtonText(), "CLOSE");

    // CLOSE comes 2.6 s into the take, which is 1.3 bars, so the loop is rounded to one bar and
    // playback follows at once.
    click (face.transport.loopRecord);
    play (0.1);

    EXPECT_FALSE (state.isCapturing());
    EXPECT_EQ (state.loopLength.get(), 96000);
    EXPECT_EQ (state.getTransport(), LoopTransport::play);

    const auto audio = state.copyLoop();
    const auto loop = channelOf (audio);
    EXPECT_NEAR (pitchOf (between (loop, 0.1, 1.9, rate), rate), toneHz, 2.0);
    EXPECT_GT (rmsOf (between (loop, 0.1, 1.9, rate)), 0.2);
}

TEST_F (BenchFace, SoundOnSoundLayersATakeOverTheLoop)
{
    loadTone (primary, 2.0);
    // Switches the count-in off, which FaceDesk's fresh settings leave on, so that the layer does
    // not wait for a bar.
    click (face.length.countIn);
    EXPECT_FALSE (BenchFaceSettings::shared().countIn);

    click (face.transport.play);
    play (0.1);
    click (face.transport.soundOnSound);
    EXPECT_TRUE (face.transport.soundOnSound.getToggleState());
    // 2.2 s is more than one round of the 2 s loop, so the layer covers it whole. The checks look
    // at 0.5 to 1.5 s, clear of the points near 0.1 and 0.3 s where the layer starts and stops.
    play (2.2, sine (880.0, 2.2, rate, 0.3f));
    click (face.transport.play);
    play (0.1);

    const auto audio = state.copyLoop();
    const auto loop = channelOf (audio);
    EXPECT_GT (amplitudeAt (between (loop, 0.5, 1.5, rate), toneHz, rate), 0.2);
    EXPECT_GT (amplitudeAt (between (loop, 0.5, 1.5, rate), 880.0, rate), 0.1);
}

TEST_F (BenchFace, TheTapeStripsHandlesTrimTheLoop)
{
    loadTone (primary, 4.0);
    // Lets the strip take in the newly loaded loop before it is dragged on.
    face.tick();

    auto& strip = face.tape;
    const auto inner = strip.getInnerArea();
    const auto startX = (float) inner.getX();
    const auto quarterX = startX + 0.25f * (float) inner.getWidth();
    const auto middleY = (float) inner.getCentreY();

    strip.mouseDown (mouseEventOn (strip, { startX, middleY }, {}));
    EXPECT_TRUE (face.getParts().trim.isDragging());
    strip.mouseDrag (mouseEventOn (strip, { quarterX, middleY }, {}));
    strip.mouseUp (mouseEventOn (strip, { quarterX, middleY }, {}));

    // A quarter of the 4 s loop is cut from its start, which leaves 3 s. The untrimmed clip is
    // kept as a snapshot, so the cut can be undone.
    EXPECT_NEAR (state.loopLength.get(), 3.0 * rate, 2.0);
    EXPECT_TRUE (face.getParts().trim.hasSnapshot());

    // Dragged back out, the loop is whole again and the kept clip goes.
    strip.mouseDown (mouseEventOn (strip, { quarterX, middleY }, {}));
    // 20 pixels beyond the strip's left edge: the handle has to stop at the clip's start, and the
    // loop gets back exactly its 4 s.
    strip.mouseDrag (mouseEventOn (strip, { startX - 20.0f, middleY }, {}));
    strip.mouseUp (mouseEventOn (strip, { startX - 20.0f, middleY }, {}));

    EXPECT_EQ (state.loopLength.get(), juce::roundToInt (4.0 * rate));
    EXPECT_FALSE (face.getParts().trim.hasSnapshot());
}

TEST_F (BenchFace, KnobsWriteTheBenchAndALaterFaceShowsWhatItHolds)
{
    turnTo (widgetNamed (face, "AGE"), 4.0f);
    turnTo (face.taps.echoFeedback, 0.25f);
    turnTo (face.taps.getKnob (1, 1), 0.8f);
    EXPECT_FLOAT_EQ (state.age, 4.0f);
    EXPECT_FLOAT_EQ (state.echoFeedback, 0.25f);
    EXPECT_FLOAT_EQ (state.taps[1].level, 0.8f);

    // Written behind the face's back, so the knob shows it after refreshFromBench.
    state.drive = 7.0f;
    face.refreshFromBench();
    EXPECT_FLOAT_EQ (shownBy (widgetNamed (face, "DRIVE")), 7.0f);

    // From here on face is gone, and the new one has to read its knobs from the bench. Opening
    // must not write defaults over the held values; NOISE, WOW and FLUTTER can't show this, since
    // faceOf turns them to 0.
    benchFaces.clear();
    auto& later = faceOf (primary);
    EXPECT_FLOAT_EQ (shownBy (widgetNamed (later, "AGE")), 4.0f);
    EXPECT_FLOAT_EQ (shownBy (widgetNamed (later, "DRIVE")), 7.0f);
    EXPECT_FLOAT_EQ ((float) later.taps.getKnob (1, 1).getValue(), 0.8f);
    EXPECT_FLOAT_EQ (state.age, 4.0f);
}

TEST_F (BenchFace, ATypedValueReadsAsTheKnobShowsIt)
{
    std::vector<juce::Slider*> all { &face.taps.echoFeedback };

    for (size_t index = 0; index < loopKnobs().size(); ++index)
        all.push_back (&face.knobs.getKnob (index));

    for (int tap = 0; tap < (int) LoopSettings::numTaps; ++tap)
        for (int column = 0; column < TapsPanel::knobsPerTap; ++column)
            all.push_back (&face.taps.getKnob (tap, column));

    // What the Enter Value box offers is the knob's own text, which OK gives back unchanged.
    for (auto* knob : all)
    {
        const auto span = knob->getMaximum() - knob->getMinimum();

        for (const auto share : { 0.0, 0.3, 0.5, 1.0 })
        {
            const auto value = knob->proportionOfLengthToValue (share);
            const auto text = knob->getTextFromValue (value);
            // The text is rounded for display, so the value read back may be off by 1.1 % of the
            // knob's range. A larger miss means that text and parser use different units, as SPEED
            // would if its \"100%\" were read as 100 and not 1.0.
            EXPECT_NEAR (knob->getValueFromText (text), value, 0.011 * span) << knob->getName() << " " << text;
        }
    }

    auto& speed = dynamic_cast<juce::Slider&> (widgetNamed (face, "SPEED"));
    EXPECT_DOUBLE_EQ (speed.getValueFromText ("100%"), 1.0);
    EXPECT_DOUBLE_EQ (speed.getValueFromText ("150"), 1.5);
}

TEST_F (BenchFace, LearnedControllersMoveKnobsAndPressKeys)
{
    machine.engine.benches.postLoopBenchMidi (LoopControl::output, 127);
    machine.engine.benches.postLoopBenchMidi (LoopControl::play, 127);
    // Posted controller values wait until the face ticks, which then moves the knob and presses
    // the key. A value of 127 puts OUTPUT at 1.5.
    face.tick();

    EXPECT_FLOAT_EQ (shownBy (widgetNamed (face, "OUTPUT")), 1.5f);
    EXPECT_FLOAT_EQ (state.outputGain, 1.5f);
    play (0.05);
    EXPECT_EQ (state.getTransport(), LoopTransport::play);

    // The same value again still moves the knob; a key acts only on a rise.
    turnTo (widgetNamed (face, "OUTPUT"), 0.2f);
    machine.engine.benches.postLoopBenchMidi (LoopControl::output, 127);
    machine.engine.benches.postLoopBenchMidi (LoopControl::play, 127);
    face.tick();
    play (0.05);
    EXPECT_FLOAT_EQ (state.outputGain, 1.5f);
    EXPECT_EQ (state.getTransport(), LoopTransport::play);

    // CLICK flips before it acts.
    machine.engine.benches.postLoopBenchMidi (LoopControl::click, 0);
    // The 0 before it makes this 100 a rise, even though both arrive in the same tick.
    machine.engine.benches.postLoopBenchMidi (LoopControl::click, 100);
    face.tick();
    EXPECT_TRUE (face.length.click.getToggleState());
}

TEST_F (BenchFace, ArmingLearnFramesTheControlAndBindsItsTarget)
{
    auto& learn = face.learn;
    click (learn.getKey());
    EXPECT_TRUE (learn.getPane().isVisible());

    auto& headGap = widgetNamed (face, "HEAD GAP");
    auto& valueBox = *descendantsOf<juce::Label> (headGap).at (0);
    // The pane lies over the face and takes the clicks, so the box's centre is converted to the
    // pane's coordinates.
    const auto onValueBox = learn.getPane().getLocalArea (&valueBox, valueBox.getLocalBounds()).getCentre().toFloat();
    learn.learnControl (mouseEventOn (learn.getPane(), onValueBox, {}));
    EXPECT_FALSE (machine.engine.midi.learn.isArmed()) << "a knob's value box is for typing";

    const auto centre = learn.getPane().getLocalArea (&headGap, headGap.getLocalBounds()).getCentre().toFloat();
    learn.learnControl (mouseEventOn (learn.getPane(), centre, {}));

    EXPECT_EQ (machine.engine.midi.learn.getTarget(), "LOOPBENCH_HEADGAP");
    EXPECT_EQ (learn.getHighlighted(), &headGap);
    face.tick();

    // Learning can end without the face being told, so the frame round the control goes at the
    // next tick.
    machine.engine.midi.learn.disarmMidiLearn();
    face.tick();
    EXPECT_EQ (learn.getHighlighted(), nullptr);
}

TEST_F (BenchFace, LinkedBenchesStartTogetherFromOneFace)
{
    auto& extra = openExtra();
    auto& other = faceOf (extra);
    loadTone (primary, 1.0);
    loadTone (extra, 1.5);
    // Without a count-in RECORD acts at once, so 0.05 s is enough to see both benches move.
    click (face.length.countIn);

    click (face.tools.link);
    click (other.tools.link);
    ASSERT_TRUE (primary.link && extra.link);

    click (face.transport.record);
    play (0.05);

    EXPECT_EQ (state.getTransport(), LoopTransport::record);
    EXPECT_EQ (extra.state.getTransport(), LoopTransport::record);
    // The loops last 1 and 1.5 s, and neither has come round after 0.05 s, so equal positions mean
    // that both started on the same sample.
    EXPECT_DOUBLE_EQ (state.getPosition(), extra.state.getPosition());
}

/** Notes what the file keys ask for. */
struct RecordedFileActions : BenchFileActions
{
    // Keeps a reference to the log, which must outlive the face that owns this object, but its own
    // copy of the context, which stays usable after the factory call returns.
    RecordedFileActions (juce::StringArray& log, const BenchFileContext& face) : asked (log), context (face) {}

    void showExportMenu (juce::Component& key) override { asked.add ("export at " + key.getName()); }
    void showLoopBinMenu (juce::Component& key) override
    {
        asked.add ("bin at " + key.getName());
        // Calls back into the face, which puts the text on the LOOP BIN key.
        context.showLoopBinCaption ("Bassline");
    }

    void printToTape() override { asked.add ("print"); }
    void loadLoopFile (const juce::File& file) override { asked.add ("import " + file.getFileName()); }
    void chooseImportFile() override { asked.add ("choose"); }
    void showHelp() override { asked.add ("help"); }
    juce::String getLoopBinCaption() const override { return "LOOP BIN"; }
    // Answers at once that the loop was saved, so closing is not held up.
    void saveLoopForClose (std::function<void (bool)> done) override { done (true); }
    juce::StringArray& asked;
    const BenchFileContext context;
};

TEST_F (FaceDesk, TheFileKeysAskTheFileSide)
{
    juce::StringArray asked;
    // Built directly and not through faceOf, because that one passes an empty factory. It is not
    // in benchFaces, so tickFaces does not reach it.
    LoopBenchComponent face (machine.processor, primary,
                             [&asked] (const BenchFileContext& context)
                             { return std::make_unique<RecordedFileActions> (asked, context); });

    for (auto* key : { &face.tools.help, &face.tools.importLoop, &face.tools.exportLoop, &face.tools.loopBin })
        click (*key);

    EXPECT_EQ (asked.joinIntoString (", "), "help, choose, export at EXPORT, bin at LOOP BIN");
    EXPECT_EQ (face.tools.loopBin.getButtonText(), "Bassline");
}

TEST_F (FaceDesk, ALoadedLoopKeepsItsLengthAndAnAudioSectionEndsDawSync)
{
    juce::StringArray asked;
    const BenchFileContext* side = nullptr;
    LoopBenchComponent face (machine.processor, primary,
                             [&] (const BenchFileContext& context)
                             {
                                 auto made = std::make_unique<RecordedFileActions> (asked, context);
                                 // Points at the copy inside the actions object. Returning the
                                 // unique_ptr moves ownership and not the object, so the address
                                 // holds for as long as the face keeps its actions.
                                 side = &made->context;
                                 return made;
                             });

    const auto load = [this] (int frames)
    {
        juce::AudioBuffer<float> audio (1, frames);
        audio.clear();
        audio.setSample (0, 0, 0.5f);
        primary.loadAudio (audio, frames, false);
    };

    // A length that its seconds would round down to one frame less, and a section shorter than LENGTH can be set to.
    for (const auto frames : { 100004, 2400 })
    {
        load (frames);
        // Called after loadAudio, as the face does not learn of new audio otherwise here. 2400
        // frames are 0.05 s, half of the shortest length the knob allows, and must survive as they
        // are.
        side->loopReplaced (LoopArrival::preset);
        play (0.1);
        EXPECT_EQ (primary.state.loopLength.get(), frames);
    }

    click (face.length.dawSync);
    ASSERT_TRUE (primary.state.dawSync);
    auto& trim = face.getParts().trim;
    // A trim needs begin, drag and end in this order. It leaves a snapshot of the old clip, which
    // the next load has to clear.
    trim.beginTrimDrag (LoopTrim::endHandle);
    trim.dragTrim (600);
    trim.endTrimDrag();
    ASSERT_TRUE (trim.hasSnapshot());

    // LOAD TO LOOP: the section sets the length, and the clip kept for trims is not the loop any more.
    load (2400);
    // An audio section brings its own length, so sync goes off and the LENGTH knob is enabled
    // again. If the old snapshot stayed, a later trim could bring back audio from the replaced
    // clip.
    side->loopReplaced (LoopArrival::audioSection);
    play (0.1);
    EXPECT_FALSE (primary.state.dawSync);
    EXPECT_FALSE (face.length.dawSync.getToggleState());
    EXPECT_TRUE (face.length.length.isEnabled());
    EXPECT_EQ (primary.state.loopLength.get(), 2400);
    EXPECT_FALSE (trim.hasSnapshot());
}

TEST_F (BenchFace, WithoutAFileSideTheFileKeysAreOff)
{
    // BenchFace opens its face with an empty factory, so there is nothing for these keys to call.
    for (auto* key : { &face.tools.help, &face.tools.importLoop, &face.tools.exportLoop, &face.tools.loopBin })
        EXPECT_FALSE (key->isEnabled()) << key->getName();
}

TEST_F (BenchFace, ItsTitlesCaptionsLabelsValuesAndKeysReadInEverySkinAndTheme)
{
    installFactorySkins();
    Looks looks;

    // The title, a panel's title, a caption and the heads of the six tap columns, DELAY to HIGH, which the face paints
    // itself.
    std::vector<juce::Rectangle<int>> places { { 20, 14, 300, 28 }, { 30, 550, 90, 16 }, { 36, 574, 60, 14 } };

    for (int column = 0; column < TapsPanel::knobsPerTap; ++column)
        places.emplace_back (649 + 74 * column, 572, 50, 15);

    for (const auto* name : everyLook)
    {
        // The look is set before the face is built, and each round opens a new face on the same
        // bench.
        useLook (name, looks);
        auto& shown = faceOf (primary);
        // Makes sure that at least two keys are lit, so that the check below covers lit captions
        // as well as unlit ones.
        ASSERT_TRUE (shown.transport.stop.getToggleState() && shown.transport.tapeMonitor.getToggleState());
        const auto image = shown.createComponentSnapshot (shown.getLocalBounds());

        for (const auto& place : places)
            EXPECT_GE (legibilityIn (image, place), 4.5) << name << " at " << place.toString();

        // Every name, value and route that a label shows, and the captions of the keys, lit or not.
        for (const auto& [what, legibility] : legibilityOfControls (shown, image))
            EXPECT_GE (legibility, 4.5) << name << ": " << what;
    }
}

TEST_F (BenchFace, SourceChoicesReachTheHost)
{
    face.routing.chooseSource (0, 700);
    EXPECT_EQ (primary.sources.get().left, 700);
    EXPECT_EQ (face.routing.sourceLabel.getText(), "Master Bus");

    // The master had filled both sides; a track goes to the chosen side alone, so the right one
    // keeps the master. 722 - 720 is track index 2, which is muted while it feeds the bench.
    face.routing.chooseSource (0, 722);
    EXPECT_EQ (primary.sources.get().left, 722);
    EXPECT_EQ (face.routing.sourceLabel.getText(), "L: Track 3   R: Master Bus");
    EXPECT_TRUE (machine.parameters.track (2).mute.isOn());

    // Closing the face also ends its routing, and that lifts the mute.
    benchFaces.clear();
    EXPECT_FALSE (machine.parameters.track (2).mute.isOn());
}
} // namespace
} // namespace corvan::test
