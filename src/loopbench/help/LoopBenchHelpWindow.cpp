/*
 * Writes the fixed text of the bench's help page. The constructor gives `writePage` to the
 * `HelpWindow` base, and the text comes from a run of append calls on the page passed in, so the
 * order of the calls is the order of reading: a first loop, then recording, listening, shaping,
 * timing, files, trimming, the right-click menus and MIDI. Nothing here reads a bench or its
 * settings, so the words have to be edited by hand when a control changes its caption or its
 * behaviour.
 */
#include "loopbench/help/LoopBenchHelpWindow.h"

namespace corvan
{
// The base is built before this object exists, so the writer it takes is a static function, which
// needs no instance.
LoopBenchHelpWindow::LoopBenchHelpWindow() : HelpWindow ("Tape Loop Bench - How it works", writePage) {}

// Works on the page argument alone and keeps nothing between calls, so a page can be filled
// without a window of this class.
void LoopBenchHelpWindow::writePage (HelpPage& page)
{
    // The line break is part of this string, whereas the headings, paragraphs and entries below
    // are passed without one.
    page.appendHelpText ("Tape Loop Bench\n", page.style.title);
    page.appendHelpParagraph ("A tape loop of your own. Record a phrase, let it go round, layer on top of it. It runs "
                              "alongside your project and leaves your tape tracks alone unless you ask it not to.");
    page.appendHelpHeading ("Start here");
    // Names three controls that have entries of their own further down, so a renamed control has
    // to change in both places.
    page.appendHelpParagraph ("Pick a SOURCE so the bench can hear something. Turn on TAPE MONITOR so you can hear it "
                              "back. Press LOOP REC, play a phrase, press it again. That is the whole thing.");
    page.appendHelpHeading ("The two ways to record");
    page.appendHelpParagraph ("They differ in one way: who decides how long the loop is.");
    page.appendHelpEntry ("LOOP REC", "You do, by playing. Press to start, play, press again to close. The loop "
                                      "becomes exactly what you played. Start with this one.");
    page.appendHelpEntry ("REC", "You do, in advance. It records over the old loop at the length already set by the "
                                 "LENGTH knob or SYNC, so set that first.");
    page.appendHelpEntry ("SOS", "Neither. It layers on top of the loop you already have, without erasing it.");
    page.appendHelpHeading ("Recording");
    page.appendHelpEntry ("PLAY / STOP",
                          "Spin the loop, or freeze it. Starting again always begins at the top of the loop.");
    page.appendHelpEntry ("CLEAR", "Erase the loop.");
    page.appendHelpEntry ("AUTO STOP",
                          "Stops recording by itself at the end of the loop, so one press records one lap.");
    page.appendHelpEntry ("COUNT IN", "Counts a bar in before recording starts.");
    // The share applies once per lap, so it compounds: at 80%, a phrase is down to 64% after two
    // laps.
    page.appendHelpEntry ("DUB VOL", "How much of the loop survives each lap while you overdub with SOS. 100% holds "
                                     "forever, lower fades it away, higher builds it up.");
    page.appendHelpHeading ("Listening");
    page.appendHelpEntry ("TAPE MONITOR",
                          "Sends the loop to the main output. Turn this on first or you will hear nothing.");
    page.appendHelpEntry ("INPUT MONITOR", "Hear your live input through the bench so you can play along.");
    page.appendHelpEntry ("MUTE SRC",
                          "Mutes the tracks feeding the bench so you don't hear them twice. On by default.");
    page.appendHelpEntry ("MUTE OUT", "Mutes the tracks the loop records onto, for the same reason. On by default.");
    page.appendHelpHeading ("Shaping the loop");
    page.appendHelpEntry ("REVERSE", "Play and record backwards.");
    // Speed and pitch move together as on real tape: a loop of 4 seconds takes 8 seconds a lap at
    // 0.5x and sounds an octave lower, and takes 2 seconds at 2x, an octave higher.
    page.appendHelpEntry ("0.5x / 2x", "Slow the tape to half speed or wind it up to double, like a tape stop. Pitch "
                                       "goes with it. The loop itself is not re-cut.");
    page.appendHelpEntry ("SEAM", "A splice at the join, so it ticks once per lap like a real spliced loop.");
    page.appendHelpEntry (
        "BRUSH",
        "Pick a defect (dropout, crinkle, flutter, drag, splice) and draw it onto the tape. Erase takes it off again.");
    page.appendHelpEntry ("MULTI TAPS", "Three more playback heads, each with its own delay, level, pan and EQ. This "
                                        "is where the bench turns into an echo unit.");
    page.appendHelpHeading ("Timing");
    page.appendHelpEntry ("LENGTH", "How long the loop is. REC and SOS record into it. LOOP REC ignores it.");
    // Bars turn into time through the tempo: at 120 BPM a bar of four beats lasts 2 seconds, so
    // two bars make a loop of 4 seconds.
    page.appendHelpEntry ("DAW SYNC", "Locks that length to bars of the project tempo instead, so the loop lines up "
                                      "with the other DAW SYNC devices.");
    // The quoted words name a menu item, which the LOOP REC entry of the right-click section
    // describes again. The caption here and the one in that menu have to stay the same.
    page.appendHelpEntry (
        "QUANT",
        "Rounds a LOOP REC capture to the nearest division when you close it, so a hand-timed press still lands on the "
        "beat. REC and SOS ignore it. To re-cut a loop you already have, open the menu and use \"Snap it to\".");
    page.appendHelpEntry ("CLICK", "Metronome at the project tempo. You hear it, it is never recorded.");
    // The two seconds also set the slowest tempo that can be tapped: beats that far apart are 60 /
    // 2 = 30 BPM.
    page.appendHelpEntry ("TAP", "Tap a few times to set the BPM. Pause two seconds to start over.");
    page.appendHelpEntry ("TAP SYNC", "Locks the tap delay times to the tempo, so they read in beats.");
    page.appendHelpHeading ("Getting audio in and out");
    page.appendHelpEntry ("SOURCE / R IN",
                          "What feeds the bench: an input, an instrument, a track, or the master bus.");
    page.appendHelpEntry ("OUT L / R / M", "Which track the loop records onto, if any.");
    page.appendHelpEntry ("IMPORT", "Load a saved loop, or any audio file. Audio lets you pick the section you want.");
    page.appendHelpEntry ("EXPORT",
                          "Bounce the loop onto a track, out to a WAV, or to a loop file with every setting saved.");
    page.appendHelpEntry ("LOOP BIN", "Save this loop with all its settings, or load and delete saved ones.");
    page.appendHelpHeading ("Trimming");
    page.appendHelpParagraph ("Drag either bracket on the tape to move where the loop starts and ends. Nothing is "
                              "thrown away. You are choosing which part goes round.");
    page.appendHelpHeading ("Right-click  (long-press on iPad)");
    // The number is typed into the text, so it has to match the count of entries up to the next
    // heading: LOOP REC, COUNT IN, MIDI LEARN, LINK and Tape strip.
    page.appendHelpText ("  Five menus live here and nowhere else.\n", page.style.note);
    page.appendHelpEntry (
        "LOOP REC", "How a capture is rounded off when you close it, and a one-shot snap for a loop you already have.");
    page.appendHelpEntry ("COUNT IN", "How many bars to count.");
    page.appendHelpEntry (
        "MIDI LEARN",
        "Clear every Loop Bench mapping. While learn is armed, right-click one control to clear just that one.");
    page.appendHelpEntry ("LINK", "Sync options, when more than one bench is open.");
    page.appendHelpEntry ("Tape strip", "Put the trim back to the full clip.");
    page.appendHelpHeading ("MIDI");
    page.appendHelpParagraph (
        "Arm MIDI LEARN, click a transport key or a knob here, then move something on your controller. Mappings are "
        "saved with the app rather than the project, so they follow you between reels.");
}
} // namespace corvan
