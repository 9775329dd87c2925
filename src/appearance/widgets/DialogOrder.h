#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Where the program's questions, notices, progress windows and choosers stand among its windows. Message thread. */
namespace corvan
{
/** The window that a question, notice, progress window or chooser about to be shown belongs to: the newest of them
    that still waits for an answer and that the user can see, which the new one is to stand in front of; else the
    window that has the focus, if the user can see it; else,
    while the focus is on its way back from one that has just gone, the window that that one belonged to, if the user
    can see it; else the oldest window of the program that the user can see; else the main window, which the user
    restores to go on.
*/
juce::Component* ownerOfNextDialog();

/** For a question, notice, progress window or chooser that has just been shown, with what `ownerOfNextDialog` gave
    before. The window manager keeps it in front of its owner, which may stay on top itself, and gives it the keys.
    Those that wait for an answer stay in the order in which they were asked, in front of every window of the program,
    and come to the front when the window they belong to goes.
*/
void keepInFrontOfOwner (juce::Component& dialog, juce::Component* owner);

/** The window, itself no dialog, that a question, notice, progress window or chooser belongs to; nullptr once that has
    gone, or when it belonged to none.
*/
juce::Component* windowOfDialog (juce::Component& dialog);

/** After windows have been shown again by the program itself, which the window manager may have put in front of them. */
void bringWaitingDialogsForward();
} // namespace corvan
