#pragma once

#include "harness/DesktopTools.h"

#include <juce_graphics/juce_graphics.h>

#include <chrono>
#include <optional>

/** Drives the built program from outside, on the display and the JACK server of `scripts/with-desktop`. Whatever waits
    throws when its patience runs out, which fails the test.
*/
namespace corvan::test
{
using namespace std::chrono_literals;

/** The time-out is long because only a failing test reaches it. */
void waitUntil (const juce::String& what, const std::function<bool()>& condition, std::chrono::seconds timeout = 60s);

enum class Audio
{
    jack,
    none
};

/** By where each lies in the bar while a reel is open. The arrow keys would not do: the bar loses some of them. */
enum class Menu
{
    file = 24,
    edit = 73,
    view = 127,
    tools = 185,
    track = 247,
    groups = 314,
    transport = 395,
    setup = 471,
    help = 531
};

/** What the program may do with files that the modes of the files forbid it. */
enum class FileModes
{
    /** Whatever the account may, which for the system's administrator passes them all. */
    asTheAccountMay,

    /** Nothing: as an account without the administrator's powers over files, which the tests run as mostly. */
    obeyed
};

/** One launch of the program, in the test's home folder or another. It is killed if it still runs when this goes. */
class Program
{
public:
    explicit Program (const juce::File& toOpen = {}, Audio = Audio::jack, const juce::File& home = {},
                      FileModes = FileModes::asTheAccountMay);

    /** Why a program cannot be made to obey the modes of files here, or nothing if it can. */
    static juce::String whyFileModesCannotBeObeyed();
    ~Program();

    bool hasWindow (const juce::String& title) const;

    /** The titles of its windows and of the one that has the focus, for a test that failed. */
    juce::String describeWindows() const;

    /** The ids of all that show this title. */
    juce::StringArray findWindows (const juce::String& title) const;

    /** Waits for a window or a question with exactly this title, and gives it the focus for what follows. */
    void expectWindow (const juce::String& title);

    /** The same, but leaves the focus where it is: activating a window makes it draw itself anew. */
    void watchWindow (const juce::String& title);

    /** Keys as xdotool names them, such as "ctrl+s". */
    void press (const juce::StringArray& keys);
    void type (const juce::String& text);

    /** Holds the key down for that long, as a player holds a note. */
    void hold (const juce::String& key, std::chrono::milliseconds);

    /** Measured from the top left corner of the window that was last expected; the menu bar counts as inside. */
    void click (juce::Point<int>);

    /** For what is no window of its own, such as a panel on the face. The place is as for `click`. */
    bool showsColour (juce::Point<int>, juce::Colour) const;

    /** Goes down a menu of the main window by its enabled items, counted from 1. A further step enters a sub-menu. */
    void chooseFromMenu (Menu, std::initializer_list<int> steps);

    /** Waits for the question, presses one of its buttons, counted from 0, and waits until it has gone. */
    void answer (const juce::String& title, int button);

    /** As the window manager's close button does, to the window that was last expected. */
    void closeWindow();

    void waitUntilGone (const juce::String& title) const;

    /** What the program plays on its first output. */
    std::vector<float> listen (int seconds) const;

    /** Returns the exit code, or -1 after a crash. */
    int waitForExit();

    /** As a crash would end it. */
    void kill();

private:
    std::optional<juce::String> findWindow (const juce::String& title) const;

    int processId = 0;
    juce::String window;

    JUCE_DECLARE_NON_COPYABLE (Program)
};
} // namespace corvan::test
