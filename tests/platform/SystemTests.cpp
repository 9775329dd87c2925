/*
 * Checks small pieces that depend on the system: the user's folders, file times, stored key codes
 * and file addresses. The tests are independent of each other. Those on folders and times work
 * inside the scratch home, the other two only compare values.
 */
#include "harness/ScratchHome.h"
#include "platform/FileManager.h"
#include "platform/FileTimes.h"
#include "platform/KeyCodes.h"
#include "platform/UserFolders.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan::test
{
TEST (UserFolders, FollowTheHomeFolderAndKeepTemporaryFilesPrivate)
{
    const auto outer = temporaryFolder();
    EXPECT_EQ (temporaryFolder(), outer);
    EXPECT_EQ (std::filesystem::status (outer.getFullPathName().toStdString()).permissions(),
               std::filesystem::perms::owner_all);

    // Moves the home elsewhere for the rest of the test, so scratchFile and the folders asked for
    // below must follow it at once and not return a remembered path.
    const ScratchHome anotherHome;
    EXPECT_EQ (settingsFolder(), scratchFile (".config/QVZ/Corvan"));
    EXPECT_EQ (defaultLibraryFolder(), scratchFile ("Music/QVZ/Corvan/Reels"));
    EXPECT_EQ (temporaryFolder().getParentDirectory(), scratchFile ("../tmp"));
}

TEST (FileTimes, KeepMillisecondsAndTellCreationFromChange)
{
    const auto file = scratchFile ("take");
    // A file that does not exist gives the zero time and not an error.
    EXPECT_EQ (modificationTimeOf (file), juce::Time());
    ASSERT_TRUE (file.create());

    const auto created = creationTimeOf (file);
    // The odd 123 ms would be lost if times were kept in whole seconds. The moment lies in the
    // past, so the file's creation must come out later than its change.
    const juce::Time changed (1'700'000'000'123);
    ASSERT_TRUE (setModificationTime (file, changed));

    EXPECT_EQ (modificationTimeOf (file), changed);
    EXPECT_GT (created, changed);
    // Either the creation time survives the change or the modification time stands in for it; any
    // third value is wrong.
    EXPECT_TRUE (creationTimeOf (file) == created || creationTimeOf (file) == changed);
}

TEST (KeyCodes, TranslateToAndFromTheirStoredValues)
{
    using Key = juce::KeyPress;

    // Letters are stored as capitals, so 'r', 114, becomes 82. Keys without a character carry
    // 0x10000: F11 is 65658, or 0x1007a, and F24 comes thirteen later at 0x10087. Zero stays zero
    // both ways.
    const std::pair<int, int> keys[] = { { Key::spaceKey, 32 },
                                         { 'r', 82 },
                                         { ';', 59 },
                                         { Key::returnKey, 13 },
                                         { Key::F11Key, 65658 },
                                         { Key::F24Key, 0x10087 },
                                         { Key::leftKey, 0x10025 },
                                         { Key::deleteKey, 0x1002e },
                                         { Key::numberPad9, 0x10069 },
                                         { 0, 0 } };

    for (const auto& [key, stored] : keys)
    {
        EXPECT_EQ (toStoredKeyCode (key), stored);
        EXPECT_EQ (fromStoredKeyCode (stored), key);
    }

    // Kept out of the table because it does not come back: 82 is read as 'r'.
    EXPECT_EQ (toStoredKeyCode ('R'), 82);
}

TEST (FileManager, GetsAnAddressThatNoShellCanRun)
{
    // Spaces, brackets, backticks and quotes become percent codes, such as %28 for "(". The dollar
    // sign stays, but has no bracket left behind it to start a command.
    EXPECT_EQ (fileAddressOf (juce::File ("/Reels/a $(b) `c` \"d\"")),
               "file:///Reels/a%20%24%28b%29%20%60c%60%20%22d%22");
}
} // namespace corvan::test
