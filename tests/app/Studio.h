#pragma once

#include "app/SpoolvaneDelayAudioProcessorEditor.h"
#include "app/shell/Menus.h"
#include "appearance/widgets/ProgressJob.h"
#include "appearance/widgets/ToolWindow.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"

#include <gmock/gmock.h>

namespace corvan::test
{
/** The real editor on a machine that has the reel "Song" open and unchanged. */
class Studio : public testing::Test, public Machine
{
protected:
    Studio()
    {
        commands.openReel (makeReel ("Song"));
        settle();
    }

    juce::File makeReel (const juce::String& name, double rate = 48000.0)
    {
        EXPECT_TRUE (library.createNewReel (name, { 8, rate, 300.0 }));
        return library.folderOf (name);
    }

    /** Until no job runs and nothing is left to deliver. */
    static void settle()
    {
        runPendingMessages();
        EXPECT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }));
        runPendingMessages();
    }

    /** The title of the question or notice that is showing, or nothing. */
    static juce::String asked()
    {
        settle();
        return openAlert() != nullptr ? openAlert()->getName() : juce::String();
    }

    static void answer (const juce::String& title, const juce::String& button)
    {
        ASSERT_EQ (asked(), title);
        answerAlert (button);
        settle();
    }

    static void answerWithText (const juce::String& title, const juce::String& text, const juce::String& button)
    {
        ASSERT_EQ (asked(), title);
        descendantsOf<juce::TextEditor> (*openAlert()).at (0)->setText (text);
        answer (title, button);
    }

    /** As the window manager's close button does. */
    static void dismiss (const juce::String& title)
    {
        ASSERT_EQ (asked(), title);
        static_cast<juce::Component*> (openAlert())->userTriedToCloseWindow();
        settle();
    }

    /** The item at the end of a path of texts that begins with a menu's name. Throws when there is none. */
    juce::PopupMenu::Item itemAt (const juce::StringArray& path) const
    {
        juce::PopupMenu::Item item;
        item.subMenu = std::make_unique<juce::PopupMenu> (menus.build (path[0]));

        for (int step = 1; step < path.size(); ++step)
            item = itemIn (*item.subMenu, path[step]);

        return item;
    }

    void choose (const juce::StringArray& path)
    {
        const auto item = itemAt (path);
        ASSERT_TRUE (item.isEnabled) << item.text;
        commands.run (item.itemID);
        settle();
    }

    ReelLibrary& library = processor.library;
    ReelSession& session = processor.session;
    SpoolvaneDelayAudioProcessorEditor editor { processor };
    EditorServices& services = editor;
    CommandDispatcher& commands = editor.commands;
    const Menus menus { processor, services, commands.getShortcuts() };

private:
    static juce::PopupMenu::Item itemIn (const juce::PopupMenu& menu, const juce::String& text)
    {
        for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
            if (items.getItem().text == text)
                return items.getItem();

        throw std::runtime_error ("No item reads " + text.toStdString());
    }
};

/** A tool window of whichever kind a test needs. */
class SomeWindow : public ToolWindow
{
public:
    enum class Kind
    {
        plain,
        ofRack,
        holdingWork
    };

    static SafePointer<SomeWindow> open (Kind kind = Kind::plain) { return openToolWindow<SomeWindow> (kind); }

    explicit SomeWindow (Kind wanted) : ToolWindow ({ "Some window" }), kind (wanted) {}

    bool belongsToRack() const override { return kind == Kind::ofRack; }
    bool holdsUnsavedWork() const override { return kind == Kind::holdingWork; }

    void closeButtonPressed() override { askToClose ({}); }

    /** One that holds work stays, as a window does that asks what to do with it. */
    void askToClose (std::function<void()> afterClosing, Closing closing = Closing::forCommand) override
    {
        if (kind != Kind::holdingWork)
            return ToolWindow::askToClose (std::move (afterClosing), closing);

        ++closeRequests;
        shownWhenAsked = isVisible();
    }

    int closeRequests = 0;
    bool shownWhenAsked = false;

private:
    const Kind kind;
};
} // namespace corvan::test
