#pragma once

#include "instruments/arp/Scales.h"
#include "support/Control.h"

namespace corvan
{
enum class ArpMode
{
    up = 0,
    down = 1,
    upDown = 2,
    downUp = 3,
    asPlayed = 4,
    random = 5,
    chord = 6
};

enum class SeqDirection
{
    forward = 0,
    reverse = 1,
    pingPong = 2,
    random = 3
};

/** The arpeggiator's and the sequencer's settings. Any thread may read and write the controls and the steps. */
struct ArpSeqParams : ControlSet
{
    using Kind = ControlSpec::Kind;

    static constexpr int maxSteps = 32, maxRatchet = 4;

    /** FREE RATE is shown as a tempo whose sixteenth notes are the steps. */
    static constexpr float bpmPerFreeHz = 15.0f;

    ArpSeqParams() { resetPattern(); }

    bool isSequencer() const noexcept { return viewMode.isOn(); }
    double getQuarterNotesPerStep() const noexcept;

    /** The note itself while the scale is switched off. */
    int snapToScale (int note) const noexcept;

    void resetPattern() noexcept;

    /** Silences every step and resets its feel. The notes stay. */
    void clearPattern() noexcept;

    /** Both change only the steps in use. Humanizing varies velocities and gates, and leaves the notes alone. */
    void randomizeSequence (juce::Random&) noexcept;
    void humanize (juce::Random&) noexcept;

    /** The steps as lists of 32 values. Steps that a list does not reach are left as they are. */
    void writeSteps (juce::XmlElement&) const;
    void readSteps (const juce::XmlElement&);

    // clang-format off
    /** The page that is shown is also the one that plays. */
    Control viewMode { *this, { .attribute = "viewMode", .kind = Kind::integer, .range = { 0, 1, 1 },
                                .choices = { "ARPEGGIATOR", "SEQUENCER" }, .presetAttribute = "" } };
    Control enabled { *this, { .attribute = "enabled", .caption = "ON", .kind = Kind::toggle, .initial = 1,
                               .presetAttribute = "" } };

    Control tempoSync { *this, { .attribute = "tempoSync", .caption = "DAW SYNC", .kind = Kind::toggle } };
    Control syncDiv { *this, { .attribute = "syncDiv", .caption = "RATE", .kind = Kind::integer, .range = { 0, 12, 1 },
                               .choices = { "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/2.", "1/8.", "1/16.",
                                            "1/4T", "1/8T", "1/16T", "1/32T" }, .initial = 4 } };
    Control freeHz { *this, { .attribute = "freeHz", .caption = "FREE RATE", .range = { 2, 20, 1 / bpmPerFreeHz },
                              .unit = "Hz", .initial = 8 } };
    Control swing { *this, { .attribute = "swing", .caption = "SWING", .range = { 0, 1, 0.01f } } };
    Control gate { *this, { .attribute = "gate", .caption = "GATE", .range = { 0.05f, 1, 0.01f }, .initial = 0.5f } };

    Control arpMode { *this, { .attribute = "arpMode", .caption = "MODE", .kind = Kind::integer, .range = { 0, 6, 1 },
                               .choices = { "Up", "Down", "Up-Down", "Down-Up", "As Played", "Random", "Chord" } } };
    Control octaves { *this, { .attribute = "octaves", .caption = "OCTAVES", .kind = Kind::integer,
                               .range = { 1, 4, 1 }, .unit = "oct", .initial = 1 } };
    Control latch { *this, { .attribute = "latch", .caption = "LATCH", .kind = Kind::toggle } };
    Control arpVelMode { *this, { .attribute = "arpVelMode", .caption = "VELOCITY", .kind = Kind::integer,
                                  .range = { 0, 1, 1 }, .choices = { "As Played", "Fixed" } } };
    Control arpFixedVel { *this, { .attribute = "arpFixedVel", .caption = "FIXED VEL", .kind = Kind::integer,
                                   .range = { 1, 127, 1 }, .initial = 100 } };

    Control seqLength { *this, { .attribute = "seqLength", .caption = "LENGTH", .kind = Kind::integer,
                                 .range = { 1, maxSteps, 1 }, .unit = "st", .initial = 16 } };
    Control seqDir { *this, { .attribute = "seqDir", .caption = "DIRECTION", .kind = Kind::integer,
                              .range = { 0, 3, 1 }, .choices = { "Forward", "Reverse", "Ping-Pong", "Random" } } };

    /** The sequence is transposed by the distance from `seqRoot` to the last key struck. */
    Control seqKeyTrack { *this, { .attribute = "seqKeyTrack", .caption = "KEY TRK", .kind = Kind::toggle,
                                   .initial = 1 } };
    Control seqRoot { *this, { .attribute = "seqRoot", .kind = Kind::integer, .range = { 0, 127, 1 }, .initial = 60 } };
    Control seqOneOctaveView { *this, { .attribute = "seqOneOctaveView", .kind = Kind::toggle, .initial = 1 } };

    Control scaleEnabled { *this, { .attribute = "scaleEnabled", .caption = "SCALE", .kind = Kind::toggle } };
    Control scaleRoot { *this, { .attribute = "scaleRoot", .caption = "ROOT", .kind = Kind::integer,
                                 .range = { 0, 11, 1 },
                                 .choices = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" } } };
    Control scaleType { *this, { .attribute = "scaleType", .caption = "TYPE", .kind = Kind::integer,
                                 .range = { 0, 9, 1 }, .choices = scaleNames() } };
    // clang-format on

    std::array<Relaxed<bool>, maxSteps> stepActive;
    std::array<Relaxed<int>, maxSteps> stepVel, stepRatchet, stepNote;

    /** A share of what `gate` allows. */
    std::array<Relaxed<float>, maxSteps> stepGate;
};
} // namespace corvan
