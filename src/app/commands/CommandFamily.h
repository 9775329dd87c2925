#pragma once

#include "app/commands/CommandTable.h"
#include "app/commands/OverlayPanels.h"
#include "appearance/widgets/Alerts.h"
#include "appearance/widgets/ToolWindow.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
struct CommandContext
{
    SpoolvaneDelayAudioProcessor& processor;
    EditorServices& editor;
    CommandTable& commands;
    OverlayPanels& panels;
};

/** A question with a button for each answer. Escape and the window's close button always cancel. */
struct Question
{
    struct Answer
    {
        juce::String caption;
        std::function<void()> action;
    };

    juce::String title, message;

    /** The first has the Return key. */
    std::vector<Answer> answers;

    juce::MessageBoxIconType icon = juce::MessageBoxIconType::QuestionIcon;
    bool hasCancelButton = true;
    bool inTapeRoomLook = false;
};

/** The base of a few commands that belong together. Its constructor adds them to the table. */
class CommandFamily
{
protected:
    explicit CommandFamily (const CommandContext&);
    ~CommandFamily() = default;

    /** For a callback that may come after the family has gone, and is then dropped. */
    template <typename Callback>
    auto whileAlive (Callback callback) const
    {
        return [alive = std::weak_ptr (lifetime), callback] (auto&&... arguments)
        {
            if (! alive.expired())
                callback (std::forward<decltype (arguments)> (arguments)...);
        };
    }

    /** The actions may capture `this`. */
    void ask (const Question&) const;

    /** Closes every tool window, and the panels on the face. */
    void closeEditorWindows() const;

    /** Asks each window that holds work that closing would lose, such as a bench's loop, to close, one after the
        other, each shown again and brought to the front to put its own question; then goes on. A window that the user keeps cancels
        the rest, `goOn` included. Given while a window's question waits, `goOn` takes the place of the command that
        waits, unless that one quits.
    */
    void closeHeldWorkThen (std::function<void()> goOn, ToolWindow::Closing = ToolWindow::Closing::forCommand) const;

    /** True, after telling the user, when the reel is read-only. `what` is as in "Snapshots are". */
    bool refusesAsReadOnly (const juce::String& what) const;

    SpoolvaneDelayAudioProcessor& processor;
    Engine& engine;
    ReelSession& session;
    EditorServices& editor;
    CommandTable& commands;
    OverlayPanels& panels;

private:
    const std::shared_ptr<void> lifetime = std::make_shared<char>();

    JUCE_DECLARE_NON_COPYABLE (CommandFamily)
};

void showWarning (const juce::String& title, const juce::String& message);
} // namespace corvan
