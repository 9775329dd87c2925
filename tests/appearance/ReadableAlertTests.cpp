#include "appearance/looks/CustomLookAndFeel.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/FactorySkins.h"
#include "appearance/skins/SkinLibrary.h"
#include "appearance/widgets/Alerts.h"
#include "harness/Legibility.h"
#include "harness/Messages.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
/** The fields of the loop bench's WAV export, the busiest question of the program. */
std::unique_ptr<SafeAlertWindow> exportQuestion()
{
    auto alert = showSafeMessageBox ("Export WAV", "24-bit WAV, rendered offline with the full bench sound.");
    alert->addTextEditor ("name", "Loop", "Name:");
    alert->addComboBox ("chan", { "Mono", "Stereo" }, "Channels:");
    alert->addConfirmAndCancel ("EXPORT");
    return alert;
}

struct Legibility
{
    double message, label, chosenName;
    bool cleanCorners;
};

Legibility measure (juce::LookAndFeel& look)
{
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    const auto alert = exportQuestion();

    // The question offers its name chosen, ready to be typed over.
    alert->getTextEditor ("name")->selectAll();
    const auto image = alert->createComponentSnapshot (alert->getLocalBounds());
    const auto field = alert->getTextEditor ("name")->getBounds();
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);

    // Nothing in a top corner may be darker than the top edge and the panel are: an opaque window shows black where
    // nothing was painted, and a frame that stops at the header leaves its ends there.
    const auto brightnessAt = [&image] (int x, int y) { return image.getPixelAt (x, y).getBrightness(); };
    auto darkest = brightnessAt (10, image.getHeight() / 2);

    for (int y = 0; y < 6; ++y)
        darkest = std::min (darkest, brightnessAt (image.getWidth() / 2, y));

    const auto cornerIsClean = [&] (int left)
    {
        for (int y = 0; y < 6; ++y)
            for (int x = left; x < left + 6; ++x)
                if (brightnessAt (x, y) < darkest - 0.05f)
                    return false;

        return true;
    };

    return { legibilityIn (image, { field.getX(), 50, field.getWidth(), field.getY() - 70 }),
             legibilityIn (image, field.withY (field.getY() - 14).withHeight (14).withWidth (60)),
             legibilityIn (image, field.withWidth (40)), cornerIsClean (0) && cornerIsClean (image.getWidth() - 6) };
}

TEST (ReadableAlerts, EveryLookWritesTheQuestionItsFieldsAndTheirNamesLegiblyInCleanCorners)
{
    installFactorySkins();
    const auto skin = getSkinManager();

    for (const auto* name : { "Fenwick", "Fenwick Zoom", "Garrow", "Halden", "Wexley 16" })
    {
        if (juce::String (name) == "Fenwick")
            skin->setActive (false);
        else
            ASSERT_TRUE (skin->loadSkin (name).wasOk()) << name;

        runPendingMessages();
        CustomLookAndFeel skinned;
        const auto seen = measure (skinned);
        EXPECT_GE (seen.message, 4.5) << name;
        EXPECT_GE (seen.label, 4.5) << name;
        EXPECT_GE (seen.chosenName, 4.5) << name;
        EXPECT_TRUE (seen.cleanCorners) << name;
    }

    for (const auto dark : { true, false })
    {
        ModernLookAndFeel minimal;
        minimal.palette = ThemePalette::builtIn (dark);
        minimal.applyPaletteToColourIds();
        const auto seen = measure (minimal);
        const auto* name = dark ? "Minimal, dark" : "Minimal, light";
        EXPECT_GE (seen.message, 4.5) << name;
        EXPECT_GE (seen.label, 4.5) << name;
        EXPECT_GE (seen.chosenName, 4.5) << name;
        EXPECT_TRUE (seen.cleanCorners) << name;
    }
}
} // namespace
} // namespace corvan::test
