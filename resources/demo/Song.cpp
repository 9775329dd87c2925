/*
 * Holds the demo piece as constant tables. Each part is an array of phrases, with bars counted
 * from 0, and the players join a part and the one shared chord table to an instrument and its
 * strip settings. The scores only point into these arrays, so the arrays must live as long as the
 * scores do. Parts that name chord notes by number or by "chord" follow any change to the chord
 * table; the others are written out and must be changed along with it.
 */
#include "Song.h"

namespace corvan::demo
{
namespace
{
// Every voicing has four notes from the bottom up, because "1" to "4" pick by position: "2" over
// gMajor9 is D4. The root may be left out, as G is here, since the bass plays it.
constexpr auto gMajor9 = "B3 D4 F#4 A4", gMinor6 = "Bb3 D4 E4 G4";
// These two differ only in the bottom note, A3 against A#3, which turns the chord from minor to
// major.
constexpr auto fSharpMinor7 = "A3 C#4 E4 F#4", fSharp7 = "A#3 C#4 E4 F#4";
constexpr auto bMinor9 = "A3 C#4 D4 F#4", b7 = "A3 B3 D#4 F#4";
constexpr auto eMinor9 = "G3 B3 D4 F#4";
// The suspended D4 falls to C#4 while the other three notes stay.
constexpr auto aSuspended = "G3 B3 D4 E4", a9 = "G3 B3 C#4 E4";
constexpr auto dSixNine = "A3 B3 E4 F#4";

// clang-format off
constexpr const char* chords[] {
    // A bar takes two entries, so bar n starts at entry 2n: the rows are bar 0, bars 1 to 4, bars
    // 5 to 8, and bar 9 to the end. The last entry also serves the second half of bar 11, since
    // toMidi stays on it.
    aSuspended,   aSuspended,
    gMajor9,      gMajor9,      fSharpMinor7, bMinor9,      eMinor9,  eMinor9,      aSuspended, a9,
    gMajor9,      gMajor9,      fSharp7,      bMinor9,      eMinor9,  fSharpMinor7, gMajor9,    gMinor6,
    fSharpMinor7, b7,           eMinor9,      aSuspended,   dSixNine,
};

// The drums lead in alone, since nothing with a pitch should sound until the reels are up to speed.
constexpr Phrase kit[] {
    { 0,  "....X..xX.x.X.xx", "SN1 KIK SN1 KIK SN1 T-H T-L" },
    { 1,  "X..o..x...x..... X..o..x.x..x....", "KIK", 4 },
    { 1,  "....X..o....X... ....X....o..X..o ....X..o....X... ....X....o..X.xx", "SN1" },
    { 5,  "....X..o....X... ....X....o..X..o ....X..o....X... ....X....o..X.ox", "SN1" },
    { 9,  "X..o..x.x..x.... X..x..x.X....... X...............", "KIK" },
    { 9,  "....X....o..X..o ....X.....xxXxxx", "SN1 SN1 SN1 SN1 SN1 SN1 SN1 T-H T-H T-L T-L" },
};

// The open hat falls on step 14 of its bars, where the closed one rests. Two bars played twice
// from bar 1 end just before bar 5, where the next pattern takes over.
constexpr Phrase percussion[] {
    { 0,  "..x.x.x.x.x.....", "CH" },
    { 1,  "x.x.x.xox.x.x.xo x.x.x.xox.xox...", "CH", 2 },
    { 1,  "................ ..............x.", "OH", 2 },
    { 5,  "XoxoXoxoXoxoXo..", "CH", 5 },
    { 5,  "..............x.", "OH", 5 },
    { 5,  "....x.......x...", "SN2", 5 },
    { 10, "x..x..x.x....... X...............", "CH CH CH OH OH" },
};

// Written as it should sound; the player's transposition of 12 raises it to the keys, so E2, key
// 40, is sent as 52.
constexpr Phrase bass[] {
    { 0,  "............x-x-", "E2 F#2" },
    { 1,  "X--x..x-..x-.xx- X--x..x-X--x..x-", "G2 G2 D3 G2 D2 G2   F#2 F#2 C#2 B1 B1 D2" },
    { 3,  "X--x..x-..x-.xx- X--x..x-X--x..x-", "E2 E2 B2 E2 F#2 G2  A2 A2 E2 A1 A1 F#2" },
    { 5,  "X--x..x-..x-.xx- X--x..x-X--x..x-", "G2 G2 D3 G2 D2 G2   F#2 F#2 A#1 B1 B1 D2" },
    { 7,  "X--x..x-X--x..x- X--x..x-X--x..x-", "E2 E2 B1 F#2 F#2 A2 G2 G2 D2 G2 Bb2 G2" },
    { 9,  "X--x..x-X--x..x- X--x--x-X-----x-", "F#2 F#2 C#2 B1 B1 D#2  E2 F#2 G2 A2 A1" },
    { 11, "X---------------", "D2" },
};

// A stroke keeps the chord of the step it begins on, even when held past a change. The last one is
// held over the bar line for 16 + 4 = 20 steps.
constexpr Phrase keys[] {
    { 1,  "X-----x--.o-.x-. X--.x-..X--o-.x-", "chord", 4 },
    { 9,  "X--.x-..X--o-.x- x--x--x-X------. X--------------- ----............", "chord" },
};

// The word counts fit the strokes: seven a bar in the first phrase, and six each half bar in the
// second, so that its figure starts again just as the chord may change.
constexpr Phrase pluck[] {
    { 1,  "..x.o.x...x.o.xo", "2 4 3 1 4 3 2", 4 },
    { 5,  "xoxo.xo.xoxo.xo.", "1 3 4 2 4 3", 5 },
    { 10, "x..x..x.x....... x-------........", "chord" },
};

// Chords are struck anew at each change, as a held one would not follow it. Bar 5 can hold for its
// whole length because both its halves are gMajor9.
constexpr Phrase strings[] {
    { 5,  "x--------------- x-------x------- x-------x------- X-------X-------", "chord" },
    { 9,  "X-------X------- x-------x------- x---------------", "chord" },
};

// They ring on across the changes, so they keep to notes that the next chord can bear.
constexpr Phrase bells[] {
    { 2,  "..........o-o-.. ................ ..........o-o-..", "F#5 B5 A5 E5" },
    { 6,  "..........x-x-.. x-......x-...... x-......x-......", "F#5 B5 E6 A5 D6 E6" },
    { 9,  "x-......x-...... x-......x-......", "A5 F#6 B5 E6" },
    { 11, "..x-x-x-x-x-----", "A5 D6 E6 F#6 A6" },
};

// Wider gaps between the words mark the bar lines and are dropped on reading. The A4 on step 6 of
// bar 2 becomes A#4 in bar 6, to agree with fSharp7 in place of fSharpMinor7.
constexpr Phrase tune[] {
    { 0,  "............x-xx", "A4 B4 D5" },
    { 1,  "X--x--x-x-x--.x- X--x--x-x---.xxx", "F#5 F#5 E5 D5 B4 D5      E5 C#5 A4 B4 A4 B4 D5" },
    { 3,  "X--x--x-x-x--.x- X-----x-x---.xxx", "G5 G5 F#5 E5 B4 D5       E5 D5 C#5 A4 B4 D5" },
    { 5,  "X--x--x-x-x-x-x- X--x--x-x---..xx", "F#5 F#5 E5 D5 B4 D5 F#5  E5 C#5 A#4 B4 D5 E5" },
    { 7,  "X--x--x-X--x--x- X-----x-X--x--x-", "G5 F#5 E5 A5 F#5 A5      B5 A5 Bb5 G5 E5" },
    { 9,  "X--x--x-X--x--x- X--x--x-x-x-x---", "A5 F#5 E5 D#5 F#5 A5     G5 F#5 D5 B4 D5 E5" },
    { 11, "X-------------..", "D5" },
};

using enum InstrumentType;

// The bass sound lies an octave below its keys.
constexpr Player players[] {
    { "Drums",   rhythmMachine, nullptr,          { kit, chords },        -0.5f, 4.0f,  0.0f,  0.05f, 0.0f },
    { "Hats",    rhythmMachine, nullptr,          { percussion, chords },  1.0f, 7.0f,  0.3f,  0.1f,  0.0f },
    { "Bass",    monoSynth,     "Round Bass",     { bass, chords, 12 },   -6.5f, 0.0f,  0.0f,  0.0f,  0.0f },
    { "Keys",    stageKeyboard, "Ballad Tines",   { keys, chords },       -2.0f, 3.0f, -0.35f, 0.15f, 0.0f },
    { "Pluck",   polySynth,     "Plucked Wire",   { pluck, chords },      -2.5f, 4.0f,  0.65f, 0.12f, 0.3f },
    { "Strings", polySynth,     "String Machine", { strings, chords },   -10.0f, 4.0f, -0.65f, 0.35f, 0.0f },
    { "Bells",   polySynth,     "Glass Bells",    { bells, chords },     -10.5f, 0.0f,  0.5f,  0.35f, 0.35f },
    { "Lead",    monoSynth,     "Singing Lead",   { tune, chords },       -4.0f, 2.0f,  0.0f,  0.2f,  0.3f },
};
// clang-format on
} // namespace

std::span<const Player> band()
{
    return players;
}
} // namespace corvan::demo
