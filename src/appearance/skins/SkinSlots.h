/*
 * Defines the pictures and colours that a skin can replace, each kind as an enum paired with a
 * table of texts. An enumerator's number is the index of its row in the table and of its value in
 * a SlotArray, so enum and table must keep the same order. The lists of slots are computed from
 * the enums at compile time, for loops that read, write or show each slot. Stored attributes are
 * named by the tables' ids and keys, not by these numbers.
 */
#pragma once

#include <array>
#include <cstddef>

namespace corvan
{
/** The pictures that a skin can replace. */
enum class SkinImageSlot
{
    // Numbers start at 0 and run without gaps, as they serve as indices: knobWhite is 3 and has
    // the fourth row.
    backdrop,
    chassis,
    maskingTape,
    // The five knobs stay side by side, white first and trim last, because skinKnobSlots counts on
    // from here and isKnobSlot compares with both ends.
    knobWhite,
    knobRed,
    knobYellow,
    knobPan,
    knobTrim,
    faderVertical,
    faderHorizontal,
    buttonUp,
    buttonDown,
    smallButtonUp,
    smallButtonDown,
    mixerButtonUp,
    mixerButtonDown,
    playOff,
    playOn,
    stopOff,
    stopOn,
    recOff,
    recOn,
    rewOff,
    rewOn,
    ffOff,
    ffOn,
    rtzOff,
    rtzOn,
    zeroOff,
    zeroOn,
    reelFlange,
    glassCover,
    effectPanel,
    // The static_assert below names this slot as the last, so a slot added after it has to be
    // named there instead.
    instrumentPanel
};

struct SkinImageInfo
{
    // Rows of the same group stand next to each other in the table.
    const char* group;

    /** The picture's file is "<id>.png". */
    const char* id;
    const char* name;
    const char* description;
};

// The array's length comes from its rows, so PerImageSlot and skinImageSlots grow with it. An id
// is part of a file name and, for knobs, of an attribute in the state file; after a change of id,
// what was stored under the old one is no longer found.
inline constexpr auto skinImageTable = std::to_array<SkinImageInfo> ({
    { "Body", "backdrop", "Desk / Backdrop", "Fills the whole window behind the console" },
    { "Body", "chassis", "Console Chassis", "The main body. Transparent PNG, drawn at the console's aspect" },
    { "Body", "masking_tape", "Masking Tape Overlay", "Transparent PNG laid over the chassis (View > Masking Tape)" },
    { "Knobs", "knob_white", "Knob - Default",
      "Tape knobs + anything unrouted. Filmstrip, or one image that gets rotated" },
    { "Knobs", "knob_red", "Knob - EQ", "A filmstrip, or one image that gets rotated" },
    { "Knobs", "knob_yellow", "Knob - Aux", "A filmstrip, or one image that gets rotated" },
    { "Knobs", "knob_pan", "Knob - Pan", "Empty = pan knobs keep using the Aux artwork" },
    { "Knobs", "knob_trim", "Knob - Trim", "Empty = trim knobs keep using the Default artwork" },
    { "Faders", "fader_v", "Fader Cap - Vertical", "One image of the cap; scaled to the fader's width" },
    { "Faders", "fader_h", "Fader Cap - Horizontal", "One image of the cap; scaled to the fader's height" },
    { "Buttons", "button_up", "Button - Up", "Stretched to the button bounds" },
    { "Buttons", "button_down", "Button - Pressed", "Stretched to the button bounds" },
    { "Buttons", "button_small_up", "Small Button - Up", "Used by the compact buttons" },
    { "Buttons", "button_small_down", "Small Button - Pressed", "Used by the compact buttons" },
    { "Buttons", "mixer_button_up", "Mixer Button - Up", "Channel-strip buttons" },
    { "Buttons", "mixer_button_down", "Mixer Button - Pressed", "Channel-strip buttons" },
    { "Transport", "play_off", "Play - Off", "Transport button, released state" },
    { "Transport", "play_on", "Play - On", "Transport button, engaged state" },
    { "Transport", "stop_off", "Stop - Off", "Transport button, released state" },
    { "Transport", "stop_on", "Stop - On", "Transport button, engaged state" },
    { "Transport", "rec_off", "Record - Off", "Transport button, released state" },
    { "Transport", "rec_on", "Record - On", "Transport button, engaged state" },
    { "Transport", "rew_off", "Rewind - Off", "Transport button, released state" },
    { "Transport", "rew_on", "Rewind - On", "Transport button, engaged state" },
    { "Transport", "ff_off", "Fast Fwd - Off", "Transport button, released state" },
    { "Transport", "ff_on", "Fast Fwd - On", "Transport button, engaged state" },
    { "Transport", "rtz_off", "Return to Zero - Off", "Transport button, released state" },
    { "Transport", "rtz_on", "Return to Zero - On", "Transport button, engaged state" },
    { "Transport", "zero_off", "Zero - Off", "Transport button, released state" },
    { "Transport", "zero_on", "Zero - On", "Transport button, engaged state" },
    { "Deck", "reel_flange", "Reel Flange", "The spinning reel face" },
    { "Deck", "glass_cover", "Glass Cover", "Transparent sheen laid over the reels" },
    { "Device Windows", "effect_panel", "Effect Window Panel",
      "Behind every built-in effect (reverb, comp, EQ, amps). 1920 x 971; controls land inside x 157-1783, y 65-902" },
    { "Device Windows", "instrument_panel", "Instrument Window Panel",
      "Behind every built-in instrument. Empty = the effect panel is used for both" },
});

/** The colours that a skin can replace. */
enum class SkinColourSlot
{
    scribble,
    buttonText,
    knobCaption,
    sectionLabel,
    rackName,
    tapeStrip,
    buttonFace,
    counter,
    counterInk,
    rackPanel,
    tapePath,
    dialogPanel,
    dialogHeader,
    dialogText,
    deviceText,
    // Setting either this or benchPlate is enough for SkinManager::hasBenchColours, and so for
    // bench text that contrasts with its background.
    benchBackground,
    benchPlate,
    benchText,
    // Named in the static_assert below as the last colour.
    vuGlass
};

struct SkinColourInfo
{
    /** Files store the colour as "col_<key>". */
    const char* key;
    const char* label;
};

// Rows follow SkinColourSlot by position, not by spelling: benchBackground, for example, is stored
// as "col_bench_bg". Changing a key makes colours in existing files read as unset.
inline constexpr auto skinColourTable = std::to_array<SkinColourInfo> ({
    { "scribble", "Scribble text" },
    { "button_text", "Button text" },
    { "knob_caption", "Knob captions" },
    { "section_label", "Section labels" },
    { "rack_name", "Rack names" },
    { "tape_strip", "Tape waveform" },
    { "button_face", "Button face" },
    { "counter", "Counter screen" },
    { "counter_ink", "Counter digits" },
    { "rack_panel", "Rack panels" },
    { "tape_path", "Tape path" },
    { "dialog_panel", "Pop-up panel" },
    { "dialog_header", "Pop-up header" },
    { "dialog_text", "Pop-up text" },
    { "device_text", "Device window text" },
    { "bench_bg", "Bench background" },
    { "bench_plate", "Bench plates" },
    { "bench_text", "Bench text" },
    { "vu_glass", "VU glass" },
});

// The table has 34 rows and the last slot is number 33. This catches a row that was left out, but
// not two rows in the wrong order, which would swap the ids and texts of their slots.
static_assert (skinImageTable.size() == (std::size_t) SkinImageSlot::instrumentPanel + 1);
// Here 19 rows stand against a last slot numbered 18, with the same limit to what is caught.
static_assert (skinColourTable.size() == (std::size_t) SkinColourSlot::vuGlass + 1);

/** One value for each slot of a kind. */
template <typename Slot, typename Value, std::size_t count>
struct SlotArray
{
    // The index is not checked, so the slot must be a real enumerator and not a number cast from
    // outside.
    constexpr Value& operator[] (Slot slot) noexcept { return values[(std::size_t) slot]; }
    constexpr const Value& operator[] (Slot slot) const noexcept { return values[(std::size_t) slot]; }
    // SkinOptions needs this for its own defaulted comparison, by which setOptions tells whether
    // anything changed.
    bool operator== (const SlotArray&) const = default;

    // The braces give each element its empty value: colours start unset and knob modes at
    // automatic, which is 0.
    std::array<Value, count> values {};
};

// Has a place for each picture slot even when only some matter, as with knob modes, of which the
// state file holds just the five for knobs.
template <typename Value>
using PerImageSlot = SlotArray<SkinImageSlot, Value, skinImageTable.size()>;

template <typename Value>
using PerColourSlot = SlotArray<SkinColourSlot, Value, skinColourTable.size()>;

// Counts up from the first slot without knowing where the enum ends, so the count must not run
// past the last enumerator.
template <typename Slot, std::size_t count>
constexpr std::array<Slot, count> slotsFrom (Slot first) noexcept
{
    std::array<Slot, count> slots {};

    // For knobWhite and a count of 5 this gives the numbers 3 to 7, which are knobWhite to
    // knobTrim.
    for (std::size_t i = 0; i < count; ++i)
        slots[i] = (Slot) ((std::size_t) first + i);

    return slots;
}

inline constexpr auto skinImageSlots = slotsFrom<SkinImageSlot, skinImageTable.size()> (SkinImageSlot::backdrop);
// The 5 is written by hand and no assertion covers it, so another knob in the block needs it
// raised.
inline constexpr auto skinKnobSlots = slotsFrom<SkinImageSlot, 5> (SkinImageSlot::knobWhite);
inline constexpr auto skinColourSlots = slotsFrom<SkinColourSlot, skinColourTable.size()> (SkinColourSlot::scribble);

// Compares by number, so it holds for 3 to 7 and relies on no other slot standing between the
// knobs.
constexpr bool isKnobSlot (SkinImageSlot slot) noexcept
{
    return slot >= skinKnobSlots.front() && slot <= skinKnobSlots.back();
}

// The reference points into a table that lasts as long as the program, so callers can keep it.
constexpr const SkinImageInfo& infoOf (SkinImageSlot slot) noexcept
{
    return skinImageTable[(std::size_t) slot];
}

// The slot's type picks the overload, so a picture slot cannot end up in the colour table.
constexpr const SkinColourInfo& infoOf (SkinColourSlot slot) noexcept
{
    return skinColourTable[(std::size_t) slot];
}
} // namespace corvan
