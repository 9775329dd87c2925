/*
 * Swaps the output folder for a link while a render or a live mix is writing, and checks that
 * everything lands in the folder that was opened. Before the swap "out" is a real folder and
 * "Link" points to "Outside"; afterwards the names have changed places, so a write by path would
 * end up in "Outside". A file there, with the name of an expected output, shows whether that
 * happened.
 */
#include "RenderRig.h"
#include "platform/DurableFiles.h"
#include "reels/render/Mixdown.h"
#include "reels/render/Stems.h"

namespace corvan::test
{
namespace
{
/** The folder that a render writes in is exchanged, while it writes, for a link to a folder outside. */
struct SwappedFolder : RenderRig
{
    SwappedFolder()
    {
        EXPECT_TRUE (engine.reel.setNumTracks (2));
        putOnTape (0, sine (300.0, 2.0, rate, 0.15f));
        EXPECT_TRUE (folder.createDirectory());
        EXPECT_TRUE (outside.createDirectory());
        EXPECT_TRUE (outside.createSymbolicLink (link, true));
    }

    /** Once: a progress callback that swaps the folders at its first call. */
    ProgressCallback swappingOnce()
    {
        return [this] (double)
        {
            // Set only when the exchange succeeds. Once it is set, later reports leave the folders
            // alone, as a second exchange would put them back.
            if (! swapped)
                swapped = exchangeFolders (link, folder).wasOk();

            return true;
        };
    }

    /** After the swap the folder that was written in goes by the link's former name. */
    juce::File realFolder() const { return link; }

    void expectOutsideUntouched (const juce::String& preciousName) const
    {
        // The list must hold this one name, which rules out stray drafts as well as a replaced
        // file.
        EXPECT_EQ (namesIn (outside), juce::StringArray (preciousName));
        EXPECT_EQ (outside.getChildFile (preciousName).loadFileAsString(), "precious");
    }

    const juce::File outside = scratchFile ("Outside"), link = scratchFile ("Link");
    bool swapped = false;
};

TEST_F (SwappedFolder, KeepsEveryRenderInTheFolderItOpened)
{
    const auto stems = juce::StringArray ("01_Track_1.wav", "02_Track_2.wav", "Aux_1_Reverb.wav", "Aux_2_Delay.wav");

    for (const auto& [what, written] : { std::pair { "stems", stems }, { "mixdown", juce::StringArray ("mix.wav") } })
    {
        ASSERT_TRUE (writeFile (outside.getChildFile (written[0]), "precious", 8));
        // Without this the second pass would render with no swap at all.
        swapped = false;

        const auto rendered =
            juce::String (what) == "stems"
                ? renderStems (engine, StemsRequest::forAllTracks (engine, folder, { 0.0, 1.0 }), swappingOnce())
                : renderMixdown (engine, { target, { 0.0, 1.0 } }, swappingOnce());

        ASSERT_TRUE (swapped) << what;
        EXPECT_TRUE (rendered) << what << ": " << rendered.getErrorMessage();
        EXPECT_EQ (namesIn (realFolder()), written) << what << ": no draft is left, and every file is there";
        expectOutsideUntouched (written[0]);

        // Back as they were, and emptied, for the next.
        ASSERT_TRUE (exchangeFolders (link, folder));
        // Only after the exchange does this path name the real folder again rather than the link.
        ASSERT_TRUE (folder.deleteRecursively() && folder.createDirectory());
        // The next pass plants a file of another name, and a leftover would spoil the check that
        // there is just one.
        ASSERT_TRUE (outside.getChildFile (written[0]).deleteFile());
    }
}

TEST_F (SwappedFolder, KeepsALiveMixAndItsDraftInTheFolderItOpened)
{
    ASSERT_TRUE (writeFile (outside.getChildFile ("mix.wav"), "precious", 8));
    putOnTape (0, sine (440.0, 4.0, rate));
    playFrom (1.0, 0.1);

    ASSERT_TRUE (processor.liveBounce.start (target));
    // The mix is already open here, so all the audio of the next half second and the closing in
    // stop() happen after the swap.
    ASSERT_TRUE (exchangeFolders (link, folder));
    run (0.5);

    const auto stopped = processor.liveBounce.stop();
    EXPECT_TRUE (stopped) << stopped.getErrorMessage();
    EXPECT_EQ (namesIn (realFolder()), juce::StringArray ("mix.wav"));
    EXPECT_GT (audioOf (realFolder().getChildFile ("mix.wav")).getNumSamples(), 0);
    expectOutsideUntouched ("mix.wav");
    // The mix was started with target, but the location it reports must follow the folder to its
    // new name.
    EXPECT_EQ (processor.liveBounce.whereNow(), realFolder().getChildFile ("mix.wav"));
}
} // namespace
} // namespace corvan::test
