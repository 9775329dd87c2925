/*
 * Checks that an OpenFolder stays tied to the folder it opened and not to the path, so work done
 * through it follows a rename and is not diverted by whatever takes the old name. The first test
 * covers opening, refusing and recognising folders. The second makes, renames and removes entries
 * after a link to another folder has been put in the old place. An outside folder with one known
 * file shows whether anything leaked out.
 */
#include "harness/ScratchHome.h"
#include "platform/OpenFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace corvan::test
{
namespace
{
TEST (OpenFolders, RefuseALinkOrAFileAndFollowTheFolderItselfThroughARename)
{
    const auto folder = scratchFile ("Reel");
    ASSERT_TRUE (folder.getChildFile ("State_1").createDirectory());
    const auto link = folder.getSiblingFile ("Link");
    ASSERT_TRUE (folder.createSymbolicLink (link, true));
    ASSERT_TRUE (folder.getChildFile ("settings.xml").replaceWithText ("<SETTINGS/>"));

    for (const auto& refused : { link, folder.getChildFile ("settings.xml"), folder.getChildFile ("Missing") })
    {
        const OpenFolder opened (refused);
        EXPECT_FALSE (opened.isOpen()) << refused.getFileName();
        EXPECT_NE (opened.getError(), 0);
    }

    const OpenFolder opened (folder);
    ASSERT_TRUE (opened.isOpen());
    EXPECT_TRUE (opened.isStillAt (folder));
    // The link leads to this very folder, yet it does not count as the folder's place, just as
    // opening through it was refused above.
    EXPECT_FALSE (opened.isStillAt (link));
    EXPECT_TRUE (opened.child ("State_1").isOpen());

    // A child is named by one plain name. Anything that could lead up, stay in place or cross a
    // slash is turned down with EINVAL, even "State_1/..", whose first part exists.
    for (const auto* name : { "..", ".", "State_1/..", "" })
        EXPECT_EQ (opened.child (name).getError(), EINVAL) << name;

    const auto moved = folder.getSiblingFile ("Moved");
    ASSERT_TRUE (folder.moveFileTo (moved));
    ASSERT_TRUE (folder.createDirectory());

    EXPECT_FALSE (opened.isStillAt (folder)) << "a new folder under the old name is another folder";
    EXPECT_TRUE (opened.isStillAt (moved));
    EXPECT_TRUE (opened.child ("State_1").isOpen()) << "it reaches into the folder wherever it went";
}
TEST (OpenFolders, MakeRenameAndRemoveOnlyWithinThemselvesWhereverTheyGo)
{
    const auto folder = scratchFile ("Stems"), outside = scratchFile ("Outside");
    ASSERT_TRUE (folder.createDirectory() && outside.createDirectory());
    ASSERT_TRUE (outside.getChildFile ("taken.wav").replaceWithText ("precious"));
    ASSERT_TRUE (outside.getChildFile ("taken.wav").createSymbolicLink (folder.getChildFile ("link.wav"), true));

    const OpenFolder opened (folder);
    // If making the folder fails, sub is an OpenFolder that opened nothing, so the one assertion
    // below covers both steps.
    const auto sub = opened.makeFolder ("Sub").wasOk() ? opened.child ("Sub") : OpenFolder();
    ASSERT_TRUE (sub.isOpen());

    // Exclusive: neither a file that is there nor a link of that name is opened, let alone followed.
    EXPECT_FALSE (opened.makeFile ("link.wav").isOpen());
    // Read straight after the call it belongs to, before later calls can change errno.
    EXPECT_EQ (errno, EEXIST);
    EXPECT_FALSE (opened.makeFile ("../Outside/new.wav").isOpen());
    EXPECT_FALSE (opened.makeFolder ("Sub"));

    // The folder goes and a link to another takes its name: what is done relative to it stays in it.
    const auto moved = folder.getSiblingFile ("Moved");
    ASSERT_TRUE (folder.moveFileTo (moved));
    ASSERT_TRUE (outside.createSymbolicLink (folder, true));
    // The old path now leads through the link to the outside folder, so an answer based on the
    // remembered name would be wrong.
    EXPECT_EQ (opened.whereNow(), moved);

    ASSERT_TRUE (opened.makeFile ("draft").isOpen());
    EXPECT_EQ (opened.lookAt ("draft").kind, FileKind::file);
    // A rename names its target as an open folder and a name within it: first the same folder,
    // then the one below it.
    ASSERT_TRUE (opened.rename ("draft", opened, "stem.wav"));
    ASSERT_TRUE (opened.rename ("stem.wav", sub, "deeper.wav"));
    EXPECT_TRUE (opened.sync());
    EXPECT_TRUE (moved.getChildFile ("Sub/deeper.wav").existsAsFile());

    EXPECT_EQ (opened.lookAt ("link.wav").kind, FileKind::other);
    // Removes the link itself. The next two lines show that its target kept its text and that none
    // of the files made above ended up in the outside folder.
    EXPECT_TRUE (opened.remove ("link.wav"));
    EXPECT_EQ (outside.getChildFile ("taken.wav").loadFileAsString(), "precious");
    EXPECT_EQ (outside.findChildFiles (juce::File::findFiles, true).size(), 1);

    // A path by which code that needs a juce::File can still reach the folder after the move,
    // without going through the old name.
    const auto way = opened.wayIn();
    ASSERT_TRUE (way.has_value());
    EXPECT_TRUE (way->getChildFile ("Sub/deeper.wav").existsAsFile());

    ASSERT_TRUE (moved.deleteRecursively());
    EXPECT_FALSE (opened.whereNow().has_value()) << "a deleted folder is nowhere";
}
} // namespace
} // namespace corvan::test
