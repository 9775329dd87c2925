/*
 * Checks how the shortcuts are loaded, looked up, learned and written back, by planting an XML
 * file, constructing ShortcutBindings on it and reading the file again. Constructing the object is
 * enough to load the file, and to replace one with a foreign root.
 */
#include "settings/ShortcutBindings.h"

#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

#include <gmock/gmock.h>

namespace corvan
{
namespace
{
using Key = juce::KeyPress;
using testing::ElementsAre;

juce::File file()
{
    return settingsFolder().getChildFile ("shortcuts.xml");
}

// Gives each row as "action code mods", in file order. The root is not checked for null, so the
// file must exist and have the right root.
std::vector<juce::String> storedBindings()
{
    const auto root = readXmlFile (file(), "SHORTCUTS");
    std::vector<juce::String> rows;

    for (const auto* row : root->getChildWithTagNameIterator ("BINDING"))
        rows.push_back (row->getStringAttribute ("action") + " " + row->getStringAttribute ("code") + " "
                        + row->getStringAttribute ("mods"));

    return rows;
}

TEST (ShortcutBindings, AForeignFileIsReplacedByTheDefaultsButAnEmptyOneBindsNothing)
{
    ASSERT_TRUE (writeTextFile (file(), "<OTHER/>"));
    EXPECT_EQ (ShortcutBindings().findAction (Key ('R', 0, 'R')), ShortcutAction::recordArm);
    EXPECT_THAT (storedBindings(), ElementsAre ("Play / Stop 32 0", "Record Arm 82 0", "Toggle Full Screen 65658 0"));
    EXPECT_EQ (ShortcutBindings().findAction (Key (Key::F11Key)), ShortcutAction::toggleFullScreen);

    // The root is accepted in lower case too. An empty list is a valid choice of no shortcuts, so
    // the defaults do not return.
    ASSERT_TRUE (writeTextFile (file(), "<shortcuts/>"));
    EXPECT_FALSE (ShortcutBindings().findAction (Key (Key::spaceKey)));
}

TEST (ShortcutBindings, ALearnedKeyIsStoredBesideUnknownActionsAndTheFirstNameWinsASharedKey)
{
    // The row's tag does not matter, a row without an action is dropped, and one with an unknown
    // action is kept. In the file F5 is 65652 and Shift is 1.
    ASSERT_TRUE (writeTextFile (file(), R"(<SHORTCUTS><A action="Brew Tea" code="65652" mods="1"/><A code="5"/>
                                           <A action="Rewind" code="65652" mods="1"/></SHORTCUTS>)"));
    const Key shiftF5 (Key::F5Key, juce::ModifierKeys::shiftModifier, 0);

    ShortcutBindings bindings;
    EXPECT_EQ (bindings.findAction (shiftF5), ShortcutAction::rewind);
    EXPECT_FALSE (bindings.findAction (Key (Key::F5Key)));

    auto learned = 0;
    bindings.startLearning (ShortcutAction::returnToZero, [&] { ++learned; });
    EXPECT_TRUE (bindings.learn (shiftF5));
    // One key ends the capture, so the second is not taken.
    EXPECT_FALSE (bindings.learn (Key ('q')));

    EXPECT_EQ (learned, 1);
    // Both actions now hold Shift+F5, and the first name wins. "RTZ" comes before "Rewind" because
    // a capital T sorts before a small e.
    EXPECT_EQ (bindings.findAction (shiftF5), ShortcutAction::returnToZero);
    EXPECT_THAT (storedBindings(), ElementsAre ("Brew Tea 65652 1", "RTZ 65652 1", "Rewind 65652 1"));
}
} // namespace
} // namespace corvan
