/*
 * Checks that the text of the splice window can be read in every look, by painting the whole
 * component into an image and measuring the legibility of small areas of it. The areas come from
 * the same SpliceLayout that is computed for the component's size, so width and height must agree
 * between the two. Each look is applied before a new component is built and painted.
 */
#include "SpliceFixture.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/FactorySkins.h"
#include "appearance/skins/SkinManager.h"
#include "harness/EveryLook.h"
#include "harness/Legibility.h"
#include "harness/Messages.h"
#include "tools/splice/CollageComponent.h"
#include "tools/splice/SpliceLayout.h"

namespace corvan::test
{
namespace
{
TEST_F (SpliceFixture, TheStripsCaptionsReadOnTheTapeOfEverySkinAndTheme)
{
    constexpr int width = 1070, height = 680;
    const auto layout = SpliceLayout::forSize (width, height);
    installFactorySkins();
    Looks looks;

    // Builds a new component on each call, so nothing painted or cached for the look before is
    // measured. No reel is loaded as Reel B here, so its strip is measured in its empty state.
    const auto captionsOf = [&]
    {
        CollageComponent collage (engine);
        collage.setSize (width, height);
        // The image has its origin at the component's corner, so the rectangles of the layout
        // apply to it unchanged.
        const auto image = collage.createComponentSnapshot (collage.getLocalBounds());
        // Measures a box of 150 by 14 pixels, set 8 to the right and 4 below the strip's corner,
        // where the caption is drawn.
        const auto captionOn = [&image] (juce::Rectangle<int> strip)
        { return legibilityIn (image, strip.withSize (150, 14).translated (8, 4)); };

        return std::pair { captionOn (layout.mainStrip), captionOn (layout.reelBStrip) };
    };

    for (const auto* name : everyLook)
    {
        useLook (name, looks);
        const auto [mainTape, reelB] = captionsOf();
        EXPECT_GE (mainTape, 4.5) << name;
        EXPECT_GE (reelB, 4.5) << name;
    }
}

TEST_F (SpliceFixture, ItsHintsNamesValuesKeysAndRulerReadOnThePanelsOfEverySkinAndTheme)
{
    constexpr int width = 1070, height = 680;
    const auto layout = SpliceLayout::forSize (width, height);
    installFactorySkins();
    Looks looks;

    // The banner's box is centred and holds its advice at this width, so its title runs through this place.
    const juce::Rectangle<int> bannerTitle (layout.bannerRow.getCentreX() - 250, layout.bannerRow.getCentreY() - 7, 180,
                                            14);
    // Text painted by the component itself, which has no control to look it up by. The ruler's box
    // starts at the left edge of the main strip, where its first time stands.
    const std::array<std::pair<const char*, juce::Rectangle<int>>, 4> places { {
        { "the view hint", layout.viewHint },
        { "the ruler's first time", { layout.mainStrip.getX() + 2, layout.ruler.getY() + 1, 30, 12 } },
        { "the status line", layout.status },
        { "the banner's title", bannerTitle },
    } };

    for (const auto* name : everyLook)
    {
        useLook (name, looks);
        CollageComponent collage (engine);
        collage.setSize (width, height);
        // Loads Reel B so that the texts are measured with material on the bench.
        collage.reelBChosen (writeReelB());
        // Lets updates that were posted by the load take effect before the picture is taken.
        runPendingMessages();
        const auto image = collage.createComponentSnapshot (collage.getLocalBounds());

        for (const auto& [what, place] : places)
            EXPECT_GE (legibilityIn (image, place), 4.5) << name << ": " << what;

        // The names and values of Pieces and Chaos, the name of Reel B, and the captions of the keys, lit or not.
        for (const auto& [what, legibility] : legibilityOfControls (collage, image))
            EXPECT_GE (legibility, 4.5) << name << ": " << what;
    }
}
} // namespace
} // namespace corvan::test
