/*
 * Supplies the text and style of the splice bench's help and hands both to the general help
 * window. The page is written from top to bottom by append calls, so their order is the reading
 * order. Its entries name keys by their captions and describe what the bench does, so a change to
 * either needs a matching change in the wording here.
 */
#include "tools/splice/SpliceHelpWindow.h"

#include "engine/edit/UndoHistory.h"

namespace corvan
{
namespace
{
// Starts from the default style and changes only the headings and the note. The note borrows the
// font of the entry names, so it follows that font if the default changes.
HelpPageStyle pageStyle()
{
    HelpPageStyle style;
    style.heading.colour = juce::Colour (0xff7fd4c8);
    style.note.colour = juce::Colour (0xffe8663f);
    style.note.font = style.entryName.font;
    return style;
}

void writePage (HelpPage& page)
{
    // The title brings its own line break, which keeps the note from running on in the same line.
    page.appendHelpText ("Splice Bench\n", page.style.title);
    page.appendHelpText ("It edits the tape for real.", page.style.note);
    // The number comes from the undo history itself, so the text keeps up with its limit. The
    // juce::String in the middle is what lets the literals be joined with +.
    page.appendHelpParagraph ("Every cut, paste and scramble rewrites the recorded audio on all tracks at once. Undo "
                              "steps back the last "
                              + juce::String (UndoHistory::maxEntries)
                              + " edits -- but save your project before heavy editing.");

    page.appendHelpHeading ("The two strips");
    page.appendHelpEntry ("Main tape", "Your project. VIEW picks which track is drawn, but edits always cut every "
                                       "track together -- the razor goes through the whole tape, like a real splice.");
    page.appendHelpEntry ("Reel B", "A second reel loaded from a file. Nothing here touches your project until you "
                                    "splice a piece of it in.");

    page.appendHelpHeading ("Tools");
    page.appendHelpEntry ("Hand", "Click a piece to select it. Drag it somewhere else to move it.");
    page.appendHelpEntry ("Scissors", "Click anywhere on the tape to cut a new splice at that point.");
    page.appendHelpEntry ("Select", "Drag across the tape to mark a region for the edit buttons.");
    // SpliceGestures takes the wheel and zooming over the main strip alone, so nothing of the kind
    // is promised for Reel B.
    page.appendHelpEntry ("- / +", "Zoom the main tape. Two-finger scroll and pinch work on the strip too.");

    page.appendHelpHeading ("Edits");
    page.appendHelpParagraph ("These act on the selection, or on the selected piece.");
    page.appendHelpEntry ("Reverse", "Flips the audio in place.");
    page.appendHelpEntry ("Cut", "Lifts it out and closes the gap. The lifted audio becomes the clip.");
    page.appendHelpEntry ("Splice In", "Drops the clip back in at the playhead.");
    page.appendHelpEntry ("Undo", "Steps back one edit.");

    page.appendHelpHeading ("Reel B");
    page.appendHelpEntry ("Load Reel B", "Open an audio file onto the lower strip.");
    page.appendHelpEntry ("Grab -> Clip", "Take the highlighted part of Reel B as the clip, ready to splice in.");
    page.appendHelpEntry ("Signal", "Audition Reel B without printing anything.");

    page.appendHelpHeading ("Scramble");
    page.appendHelpParagraph ("Chops the selection into pieces and reorders them.");
    page.appendHelpEntry ("Pieces", "How many chunks the selection is cut into.");
    page.appendHelpEntry ("Chaos",
                          "How far from the original order it may stray. 0 leaves it nearly alone, 1 shuffles freely.");
    page.appendHelpEntry ("Flip / Varispeed / Clean", "What may happen to each piece: reversed, re-pitched, or left "
                                                      "alone. Turn all three off and it only reorders.");

    page.appendHelpHeading ("Shortcuts");
    page.appendHelpEntry ("Spacebar", "Play and stop.");
    page.appendHelpEntry ("Deselect", "Clears the current selection.");
}
} // namespace

// Passes the function itself, not its result: the base class is given the page writer to call.
SpliceHelpWindow::SpliceHelpWindow() : HelpWindow ("Splice Bench - How it works", writePage, pageStyle(), 700, 620) {}
} // namespace corvan
