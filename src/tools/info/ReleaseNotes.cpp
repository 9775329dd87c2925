/*
 * Holds the text of the release notes as a literal table of headings, each with its bullets. The
 * What's New page walks the table from top to bottom, so the order here is the order on screen.
 * That page asks for the table both when it measures itself and when it paints, and the two must
 * agree, so the content should depend on nothing that changes between calls.
 */
#include "tools/info/ReleaseNotes.h"

namespace corvan
{
// Builds a new list on each call, which the caller owns. The strings in it are literals that live
// as long as the program, so the plain pointers stay valid even after the list is gone.
std::vector<WhatsNewSection> releaseNotes()
{
    // Commas alone part the bullets, as neighbouring literals join into one. Under "EDITING", five
    // literals make three bullets, the last three of them forming the one on locators. A comma
    // left out merges two bullets without an error, and one too many splits a sentence. Each
    // continued literal needs its own space at the break. Bullets wrap to the page's width and
    // need no line breaks, but a heading has a single line. Keep the text to plain ASCII, as
    // juce::String expects when it is made from a char pointer, hence the hyphens for dashes.
    return {
        { "AUDIO ENGINE",
          { "Unity Gain: new projects bounce out at the same volume they came in at. Projects made before this "
            "update open in Legacy (Pad) mode and sound exactly as they always did.  Switch any project under "
            "Settings > Mix Bus." } },

        { "SYNC & TRANSPORT",
          { "True Tempo Sync - instruments, the Pad Looper and the benches now share one master clock, so the "
            "sequencers, arpeggiator and loops stay locked to each other and to your DAW's click. Press PLAY once "
            "and everything runs in time together.",
            "Reel Lock - the built-in Sequencers, Drum Machines, Arpeggiator, Pad Looper and bench Clicks now lock "
            "to the REEL. Press PLAY and they land on the tape's own bar 1, with the Head Gap compensated, so you "
            "can fly a part in over a track you already printed instead of having to build everything around the "
            "click from the start. Switch it off under Settings > System > Lock Devices To Reel.",
            "Pressing PLAY now also starts every tempo-synced device, exactly as if you had hit PLAY on each one "
            "yourself. They mute the moment you press PLAY/RECORD, hold while the motor spins up to speed, then "
            "drop in on the next bar downbeat locked to the click - so expect a beat of silence at the top as the "
            "reel comes up to speed. Switch it off under Transport > Play Starts Synced Devices.",
            "Tap Tempo." } },

        { "INSTRUMENTS & INSERTS",
          { "QVZ Tessit Piano - a high quality sampled tine electric piano.",
            "QVZ Brindle Piano - a high quality sampled electric piano.",
            "QVZ Harlow and QVZ Penmar guitar amplifiers - insert either one and play a guitar straight in.",
            "QVZ Chromatic Tuner - insert it on an input, or a channel.", "Sampler Pad instrument.",
            "Arpeggiator / Sequencer.",
            "Replace Instrument - swap the instrument in a slot for a different one without losing that track's "
            "recorded audio, routing or mixer settings.",
            "Multi-output support for VST / AU plugins." } },

        { "INTERFACE & THEMES",
          { "Track names - name any track and show it right on the tape strip.",
            "New \"Fenwick Zoom\" and \"Garrow\" themes.", "Comprehensive new color schemes.",
            "Full-screen Mixer window (all tracks at once).", "All-Tracks waveform viewer.",
            "Widescreen \"Fill Screen\" layout for the Minimal UI.", "UI zoom control.",
            "Main UI text-size options." } },

        { "EDITING",
          { "Tape Loop Bench.", "Splice Bench.",
            "Locators - name the spots you care about on the tape (Verse, Chorus, Solo) and jump straight back to "
            "them. Drop one at the playhead, move or rename it any time, and it is saved with the reel. Under Tools "
            "> Locators." } },

        { "IMPORT / EXPORT",
          { "In / Out markers - set an in and out point to import or bounce out just a section of the reel instead "
            "of the whole thing.",
            "Head Gap compensation on export - exports now account for the record Head Gap, so bounced audio lines "
            "up with the tape instead of arriving early.",
            "Kit imports for Velloran and the Sampler." } },

        { "SMALLER CHANGES",
          { "Shuttle / cue volume control (rewind, fast-forward, scrub).", "Click marks now shown on the waveform.",
            "Right-click the Click button to set BPM and volume.", "Looping now defaults to a 0 ms head gap.",
            "SOS auto-disables when untoggling, to prevent over-recording." } },

        { "FIXES",
          { "Fixed an occasional pop at the start of imported audio.", "Fixed multi-screen / multi-monitor support.",
            "Fixed keyboard focus issues.",
            "Fixed phantom meter movement - channel meters could twitch on tracks with audio printed on them while "
            "the tape was parked, with nothing actually playing." } },
    };
}
} // namespace corvan
