/*
 * Renders each track and aux return to a file of its own and checks the names, the sound and what
 * is left after a failure. The fixture puts a different tone on each of three tracks, and render()
 * writes the second from 1.0 to 2.0, so a complete stem has 48000 samples. The tests then measure
 * single stems or compare all of them with a mixdown of the same range.
 */
#include "reels/render/Stems.h"

#include "RenderRig.h"
#include "harness/FullDisk.h"
#include "reels/render/Mixdown.h"

namespace corvan::test
{
namespace
{
struct Stems : RenderRig
{
    Stems()
    {
        EXPECT_TRUE (engine.reel.setNumTracks (3));

        for (int track = 0; track < 3; ++track)
            putOnTape (track, sine (300.0 * (track + 1), 2.0, rate, 0.15f));
    }

    juce::Result render (const ProgressCallback& progress = {})
    {
        return renderStems (engine, StemsRequest::forAllTracks (engine, folder, { 1.0, 2.0 }), progress);
    }

    juce::File stem (int number) const
    {
        // Fits unnamed tracks with one-digit numbers only, since the leading zero is fixed text.
        return folder.getChildFile (juce::String::formatted ("0%d_Track_%d.wav", number, number));
    }
    float peakIn (const juce::File& file) const { return peakOf (channelOf (audioOf (file))); }
};

TEST_F (Stems, AreNamedAfterTheirTracks)
{
    ASSERT_TRUE (engine.reel.setNumTracks (5));
    parameters.setTrackName (0, "Bass");
    parameters.setTrackName (2, "Gtr: L/R");
    parameters.setTrackName (3, "/../../x");
    parameters.setTrackName (4, juce::String::repeatedString ("long", 100));

    ASSERT_TRUE (render());
    // Colon, space and slash each turn into an underscore, so "/../../x" stays a plain name in the
    // folder. Track 2 has no name and the 400 characters of track 5 are dropped, so both keep only
    // their number.
    EXPECT_EQ (namesIn (folder).joinIntoString (" "),
               "01_Track_1_Bass.wav 02_Track_2.wav 03_Track_3_Gtr__L_R.wav 04_Track_4__.._.._x.wav 05_Track_5.wav "
               "Aux_1_Reverb.wav Aux_2_Delay.wav");
}

TEST_F (Stems, AddUpToTheMixdown)
{
    parameters.track (0).pan.set (-0.5f);
    parameters.track (1).volume.set (0.5f);
    parameters.track (1).aux1Send.set (0.4f);
    parameters.track (2).aux2Send.set (0.4f);

    for (const auto legacy : { false, true })
    {
        parameters.mixBusMode.setOn (legacy);
        // The mix goes outside the stems' folder, because everything listed in that folder is
        // subtracted from it below.
        ASSERT_TRUE (renderMixdown (engine, { scratchFile ("mix.wav"), { 1.0, 2.0 } }));
        ASSERT_TRUE (render());
        auto rest = audioOf (scratchFile ("mix.wav"));

        for (const auto& name : namesIn (folder))
        {
            const auto part = audioOf (folder.getChildFile (name));
            ASSERT_EQ (part.getNumSamples(), rate);
            // A silent stem would not disturb the sum, so each must be audible. The two sends
            // above give the aux stems something to carry.
            EXPECT_GT (part.getMagnitude (0, part.getNumSamples()), 0.002f) << name;

            for (const auto side : { 0, 1 })
                rest.addFrom (side, 0, part, side, 0, part.getNumSamples(), -1.0f);
        }

        EXPECT_LT (rest.getMagnitude (0, rest.getNumSamples()), 1.0e-4f);
    }
}

TEST_F (Stems, FollowSoloButNotMonitorsRoutingOrTheMaster)
{
    // Track 0 is soloed, while its monitor, its routing and the master would each silence it in a
    // mix. Track 1 is not soloed, so neither its stem nor its send may sound.
    parameters.track (0).solo.setOn (true);
    parameters.track (0).monitorTape.setOn (false);
    engine.routing.tracks[0].outMap = 0;
    parameters.masterVolume.set (0.0f);
    parameters.track (1).aux1Send.set (1.0f);

    ASSERT_TRUE (render());
    EXPECT_GT (peakIn (stem (1)), 0.05f);
    EXPECT_EQ (peakIn (stem (2)), 0.0f);
    EXPECT_LT (peakIn (folder.getChildFile ("Aux_1_Reverb.wav")), 1.0e-5f);
}

TEST_F (Stems, WearTheTapeWhereAMixdownDoesNot)
{
    // Looks at the live defect map through a reference, so each call sees the current wear. One
    // cell that differs from a default one is enough.
    const auto isWorn = [&defects = engine.reel.track (0).getDefects()]
    {
        for (int cell = 0; cell < DefectMap::numCells; ++cell)
            if (defects.decode (cell) != DefectCell())
                return true;

        return false;
    };

    parameters.autoWear.setOn (true);
    parameters.wearRate.set (1.0f);

    // The mixdown has to come first, since wear left by the stems would hide whether it added any.
    ASSERT_TRUE (renderMixdown (engine, { target, { 1.0, 2.0 } }));
    EXPECT_FALSE (isWorn());
    ASSERT_TRUE (render());
    EXPECT_TRUE (isWorn());
}

TEST_F (Stems, AreShortAndOfOneLengthWhenCancelledButReplaceNothing)
{
    withOldContents (stem (2));
    // Cancels at the first report of 0.2 or more. Stems that are new stay behind at a common short
    // length, while the one that already existed keeps its old contents.
    EXPECT_FALSE (render ([] (double done) { return done < 0.2; }));

    const auto length = audioOf (stem (1)).getNumSamples();
    EXPECT_LT (length, rate);
    EXPECT_EQ (audioOf (folder.getChildFile ("Aux_2_Delay.wav")).getNumSamples(), length);
    EXPECT_TRUE (hasOldContents (stem (2)));
}

TEST_F (Stems, ReportWhatCouldNotBeWritten)
{
    withOldContents (stem (1));
    EXPECT_FALSE (onFullDisk (100'000, [&] { return render(); }));
    EXPECT_TRUE (hasOldContents (stem (1)));
    // Only the old file remains, so the failed render leaves no partial stems or drafts.
    EXPECT_EQ (namesIn (folder).size(), 1);

    EXPECT_FALSE (renderStems (engine, { stem (1), { 1.0, 2.0 } }));

    // A folder in the place of stem 2 makes that one file impossible. The error must name it, and
    // stem 3 must still be written in full.
    ASSERT_TRUE (stem (2).createDirectory());
    EXPECT_TRUE (render().getErrorMessage().contains ("02_Track_2.wav"));
    EXPECT_EQ (audioOf (stem (3)).getNumSamples(), rate);
}
} // namespace
} // namespace corvan::test
