#pragma once

#include "support/Relaxed.h"

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

namespace corvan
{
/** The controls of a bench that MIDI can be learned to. */
enum class LoopControl
{
    rec,
    loopRec,
    sos,
    play,
    stop,
    reverse,
    halfSpeed,
    doubleSpeed,
    clear,
    click,
    countIn,
    tapeMonitor,
    inputMonitor,
    input,
    age,
    autoAge,
    noise,
    wow,
    flutter,
    drive,
    headGap,
    speed,
    dubVolume,
    output,
    echoFeedback
};

inline constexpr const char* loopBenchTargetPrefix = "LOOPBENCH_";

/** What follows the prefix in a MIDI-learn target, in the order of LoopControl. */
inline constexpr std::array loopControlNames { "REC",     "LOOPREC", "SOS",    "PLAY",    "STOP",
                                               "REVERSE", "HALF",    "DOUBLE", "CLEAR",   "CLICK",
                                               "COUNTIN", "TAPEMON", "INMON",  "INPUT",   "AGE",
                                               "AUTOAGE", "NOISE",   "WOW",    "FLUTTER", "DRIVE",
                                               "HEADGAP", "SPEED",   "DUBVOL", "OUTPUT",  "ECHOFB" };

/** Takes the name without its prefix. Does not allocate. */
std::optional<LoopControl> findLoopBenchControl (juce::StringRef name) noexcept;

/** Carries learned MIDI values from the audio thread to a bench's face, which watches the counts for changes. */
class LoopMidiInbox
{
public:
    struct Entry
    {
        int value = 0;
        unsigned changeCount = 0;

        /** How often the value has risen into the upper half of its range. */
        unsigned pressCount = 0;
    };

    /** Audio thread. The value runs from 0 to 127. */
    void post (LoopControl, int value) noexcept;

    Entry read (LoopControl control) const noexcept;

private:
    struct Slot
    {
        Relaxed<int> value;
        std::atomic<unsigned> changeCount { 0 }, pressCount { 0 };
    };

    std::array<Slot, loopControlNames.size()> slots;
};
} // namespace corvan
