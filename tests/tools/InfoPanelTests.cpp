/*
 * Lays the two information panels out at a fixed size and measures the page inside their scrolling
 * view, whose height depends on the text it holds.
 */
#include "harness/Views.h"
#include "tools/info/ReleaseNotes.h"
#include "tools/info/SpecialThanksPanel.h"
#include "tools/info/WhatsNewPanel.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
juce::Component& pageOf (juce::Component& panel)
{
    return *descendantsOf<juce::Viewport> (panel).front()->getViewedComponent();
}

// Height is 17 pixels a row plus 6, with at least one row. So 4 names need 2 rows and 40 pixels,
// and 151 need 51 rows and 873.
TEST (InformationPanels, TheThanksRunDownThreeColumnsOfSeventeenPixels)
{
    for (const auto& [numNames, pageHeight] : { std::pair { 0, 23 }, { 1, 23 }, { 4, 40 }, { 151, 873 } })
    {
        juce::StringArray names;

        for (int i = 0; i < numNames; ++i)
            names.add ("Supporter " + juce::String (i));

        SpecialThanksPanel panel (names, [] {});
        panel.setSize (480, 420);
        EXPECT_EQ (pageOf (panel).getHeight(), pageHeight) << numNames;
    }
}

TEST (InformationPanels, TheReleaseNotesScrollOverEveryHeadingAndBullet)
{
    WhatsNewPanel panel ([] {});
    panel.setSize (500, 560);
    const auto& page = pageOf (panel);
    EXPECT_EQ (page.getWidth(), 452);

    // A heading takes 24 pixels, a bullet at least 20 and a section 14 more.
    auto shortest = 2;

    for (const auto& section : releaseNotes())
        shortest += 24 + 20 * (int) section.bullets.size() + 14;

    EXPECT_EQ (releaseNotes().size(), 8u);
    EXPECT_GT (page.getHeight(), shortest);
    // Wrapped bullets make the page taller than the minimum, but twice that would mean runaway
    // spacing.
    EXPECT_LT (page.getHeight(), 2 * shortest);
}
} // namespace
} // namespace corvan::test
