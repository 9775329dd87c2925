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
    ModernLookAndFeel minimal;

    const auto captionsOf = [&]
    {
        CollageComponent collage (engine);
        collage.setSize (width, height);
        const auto image = collage.createComponentSnapshot (collage.getLocalBounds());
        const auto captionOn = [&image] (juce::Rectangle<int> strip)
        { return legibilityIn (image, strip.withSize (150, 14).translated (8, 4)); };

        return std::pair { captionOn (layout.mainStrip), captionOn (layout.reelBStrip) };
    };

    for (const auto* name : everyLook)
    {
        useLook (name, minimal);
        const auto [mainTape, reelB] = captionsOf();
        EXPECT_GE (mainTape, 4.5) << name;
        EXPECT_GE (reelB, 4.5) << name;
    }

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
} // namespace
} // namespace corvan::test
