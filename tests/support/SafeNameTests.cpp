/*
 * Checks that names from outside either resolve to a place inside the folder or are refused, and
 * that typed text is cleaned into a usable file name.
 */
#include "harness/ScratchHome.h"
#include "support/SafeNames.h"

#include <gtest/gtest.h>

namespace corvan::test
{
TEST (SafeNames, NeverLeaveTheFolder)
{
    const auto folder = scratchFile ("Reels");

    for (const auto* name : { "", ".", "..", "~", "~root", "~/x", "/etc", "../x", "a/../../x", "..\\x", "a\nb" })
    {
        EXPECT_FALSE (childNamed (folder, name)) << name;
        EXPECT_FALSE (descendantAt (folder, name)) << name;
    }

    // Dots and tildes are refused by position, not by presence: "..." and "a~" are ordinary names,
    // while ".." and "~root" are not.
    for (const auto* name : { "Take 1", "...", "..a", ".hidden", "a~", " ..", "$HOME" })
        EXPECT_EQ (childNamed (folder, name).value().getFullPathName(), folder.getFullPathName() + "/" + name);

    EXPECT_FALSE (childNamed (folder, "a/b"));

    // As JUCE makes names from the bytes of an archive, without checking them.
    EXPECT_FALSE (childNamed (folder, juce::String::fromUTF8 ("Take\xc3", 5)));
    // The same bytes as above with the two-byte character completed, so only the broken encoding
    // was at fault.
    EXPECT_TRUE (childNamed (folder, juce::String::fromUTF8 ("Take\xc3\xa9", 6)));
    EXPECT_EQ (descendantAt (folder, "a/b\\c"), scratchFile ("Reels/a/b/c"));
}

TEST (SafeNames, AreMadeFromWhateverWasTyped)
{
    using Case = std::pair<const char*, const char*>;

    // "./." loses its slash and becomes "..", so the fallback must be chosen after the cleaning,
    // not before.
    for (const auto& [typed, cleaned] : { Case { " My: Kit? ", "My Kit" },
                                          { "a/b\tc", "abc" },
                                          { "~root", "root" },
                                          { "..", "Kit" },
                                          { "./.", "Kit" },
                                          { " ~ ", "Kit" },
                                          { "", "Kit" } })
        EXPECT_EQ (cleanName (typed, "Kit"), cleaned) << typed;

    // 120 characters of three bytes make 360 bytes, beyond the 255 that common file systems allow,
    // so the name must be cut with room left for the suffix.
    const auto wide = juce::String::repeatedString (juce::String::fromUTF8 ("\xe9\x9f\xb3"), 120);
    EXPECT_TRUE (scratchFile (cleanName (wide) + " 2.qxskin").create());
}
} // namespace corvan::test
