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
    EXPECT_FALSE (opened.isStillAt (link));
    EXPECT_TRUE (opened.child ("State_1").isOpen());

    for (const auto* name : { "..", ".", "State_1/..", "" })
        EXPECT_EQ (opened.child (name).getError(), EINVAL) << name;

    const auto moved = folder.getSiblingFile ("Moved");
    ASSERT_TRUE (folder.moveFileTo (moved));
    ASSERT_TRUE (folder.createDirectory());

    EXPECT_FALSE (opened.isStillAt (folder)) << "a new folder under the old name is another folder";
    EXPECT_TRUE (opened.isStillAt (moved));
    EXPECT_TRUE (opened.child ("State_1").isOpen()) << "it reaches into the folder wherever it went";
}
} // namespace
} // namespace corvan::test
