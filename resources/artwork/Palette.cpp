/*
 * Fills in the colours, finishes, knob shapes and name that make one machine look unlike another.
 * Each function returns a Palette by value and shares no state, so they can be called in any
 * order. Where knobs are built, a small lambda holds what a machine's knobs have in common and
 * takes only the colours that differ. The lists follow the order in which Palette declares its
 * members, as designated initialisers must, and a member left out takes its default. The two flags
 * at the end go with the SkinOptions of the skin that uses the palette.
 */
#include "Palette.h"

namespace corvan::artwork
{
using enum Finish;

// Fenwick starts from this palette, so a change here reaches that one too. Both flags stay false,
// which leaves ticks and shadows to the look.
Palette stockPalette()
{
    // The last two numbers are shares of the radius: on a knob of radius 50 the flutes are 3 deep
    // and the cap reaches 33.
    const auto knob = [] (juce::uint32 cap, juce::uint32 pointer) {
        return KnobStyle { { rgb (0x2c2c2f), plastic, 0.9f }, { rgb (cap) }, rgb (pointer), 18, 0.06f, 0.66f };
    };

    const auto cream = knob (0xe6dcc3, 0x1c1a18), yellow = knob (0xdcab3c, 0x1c1a18);

    // Braces around a colour alone give plastic with a gloss of 0.4. A colour's bytes are divided
    // by 255, so the cheeks' 0x7a4a2a becomes about 0.48, 0.29 and 0.16.
    return { .backdrop = { rgb (0x4a3020), wood },
             .cheeks = { rgb (0x7a4a2a), wood, 0.55f },
             .armrest = { rgb (0x2a2421), leather, 0.42f },
             .panel = { rgb (0x414a50), paint },
             .deck = { rgb (0x6d7174), brushed },
             .bay = { rgb (0x26292c), paint },
             .trim = { rgb (0xc3c4c1), brushed },
             .scribbleRail = { rgb (0x94979a), brushed },
             .flange = { rgb (0xd6d8da), turned },
             .panelInk = rgb (0xd5d6cf),
             .plateInk = rgb (0xe4e1d6),
             .trimInk = rgb (0x232629),
             .accent = rgb (0xc2503a),
             .secondAccent = rgb (0xdcab3c),
             .meterFace = rgb (0xf3dc9e),
             .faderCap = { rgb (0xcdc5b0) },
             .button = { rgb (0x36383b), plastic, 0.7f },
             .transportKey = { rgb (0xd9d2bf) },
             .faderLine = rgb (0x1c1a18),
             .plainKnob = cream,
             .eqKnob = knob (0xb8432f, 0xfff6e6),
             .auxKnob = yellow,
             .panKnob = yellow,
             .trimKnob = cream,
             .model = "STUDIO MASTER" };
}

Palette garrowPalette()
{
    // Only the cap's colour varies. The 36 flutes are shallow: 2.5 deep at a radius of 100,
    // against 6 on a stock knob.
    const auto knob = [] (juce::uint32 cap) {
        return KnobStyle { { rgb (0x9d9484), polished }, { rgb (cap), turned }, rgb (0x17120f), 36, 0.025f, 0.8f };
    };

    // No flange is given, so it is plain black plastic. The Garrow skin leaves out reelFlange, the
    // slot painted by paintReelFlange; give the palette a flange before adding that slot.
    return { .backdrop = { rgb (0x2b1d18), wood },
             .cheeks = { rgb (0x66291b), wood, 0.7f },
             .armrest = { rgb (0x4a1f19), leather, 0.4f },
             .panel = { rgb (0x362f2c), paint },
             .deck = { rgb (0x776a59), brushed },
             .bay = { rgb (0x1f1a18), paint },
             .trim = { rgb (0xc9ad74), brushed },
             .scribbleRail = { rgb (0x9c875e), brushed },
             .panelInk = rgb (0xdcc796),
             .plateInk = rgb (0xefdfb6),
             .trimInk = rgb (0x2a1f14),
             .accent = rgb (0xc98550),
             .secondAccent = rgb (0x7fcdb6),
             .meterFace = rgb (0xe4e0d1),
             .faderCap = { rgb (0xd2bb88), polished },
             .button = { rgb (0xcfc6b2) },
             .transportKey = { rgb (0xd8c9a4) },
             .faderLine = rgb (0x17120f),
             .plainKnob = knob (0xe2dccf),
             .eqKnob = knob (0xe09a68),
             .auxKnob = knob (0x9ad9c4),
             .panKnob = knob (0xe8c877),
             .trimKnob = knob (0xe2dccf),
             .model = "GARROW",
             .printsKnobScales = true };
}

Palette haldenPalette()
{
    const auto knob = [] (juce::uint32 colour, juce::uint32 pointer)
    {
        // Body and cap share this one material, so colour does not set them apart. With no flutes,
        // their depth is 0 as well.
        const Material moulding { rgb (colour), plastic, 0.2f };
        return KnobStyle { moulding, moulding, rgb (pointer), 0, 0, 0.86f };
    };

    // The orange 0xe8552f recurs as accent, fader line and trim knob, and again as the section
    // label colour in the Halden skin's options. Nothing links these copies, so change them
    // together.
    return { .backdrop = { rgb (0xa9aca8), paint },
             .cheeks = { rgb (0xd9bf98), wood, 0.15f },
             .armrest = { rgb (0x8a8b88), leather, 0.15f },
             .panel = { rgb (0xe0e0d8), paint, 0.2f },
             .deck = { rgb (0x3a3b3f), paint },
             .bay = { rgb (0x2d2e31), paint },
             .trim = { rgb (0xd6d7d5), brushed },
             .scribbleRail = { rgb (0xedece8), paint, 0.2f },
             .flange = { rgb (0xe9e8e3), plastic, 0.2f },
             .panelInk = rgb (0x43444a),
             .plateInk = rgb (0xebebeb),
             .trimInk = rgb (0x43444a),
             .accent = rgb (0xe8552f),
             .secondAccent = rgb (0x128474),
             .meterFace = rgb (0xf1f0ea),
             .faderCap = { rgb (0x43444a), plastic, 0.3f },
             .button = { rgb (0xedece8), plastic, 0.2f },
             .transportKey = { rgb (0xedece8), plastic, 0.2f },
             .faderLine = rgb (0xe8552f),
             .plainKnob = knob (0x43444a, 0xf4f3ef),
             .eqKnob = knob (0xf4f3ef, 0x43444a),
             .auxKnob = knob (0x128474, 0xf4f3ef),
             .panKnob = knob (0x9a9b98, 0xf4f3ef),
             .trimKnob = knob (0xe8552f, 0xf4f3ef),
             .model = "HALDEN",
             .printsKnobScales = true };
}

Palette wexleyPalette()
{
    // The body takes the colour here and the cap stays cream, the reverse of the stock knob.
    const auto knob = [] (juce::uint32 body) {
        return KnobStyle { { rgb (body), plastic, 0.4f }, { rgb (0xf4e8ce) }, rgb (0x2e263e), 8, 0.08f, 0.6f };
    };

    // Both flags are set because the Wexley skin switches off the look's ticks and knob shadows.
    // Clear a flag here alone and neither the picture nor the look supplies that part.
    return { .backdrop = { rgb (0x4b6f92), leather },
             .cheeks = { rgb (0xb06f35), wood, 0.5f },
             .armrest = { rgb (0xb04c48), leather, 0.35f },
             .panel = { rgb (0xe8dcc0), paint, 0.3f },
             .deck = { rgb (0x4a4062), paint },
             .bay = { rgb (0x2e263e), paint },
             .trim = { rgb (0xa9a5b3), brushed },
             .scribbleRail = { rgb (0xf4e8ce), paint, 0.3f },
             .flange = { rgb (0xe2706a), turned },
             .panelInk = rgb (0x2e263e),
             .plateInk = rgb (0xf4e8ce),
             .trimInk = rgb (0x2e263e),
             .accent = rgb (0xd85c56),
             .secondAccent = rgb (0x5b9ed6),
             .meterFace = rgb (0xf3e9c4),
             .faderCap = { rgb (0xd85c56), plastic, 0.55f },
             .button = { rgb (0xf0e6cf) },
             .transportKey = { rgb (0xf0e6cf) },
             .faderLine = rgb (0xf4e8ce),
             .plainKnob = knob (0x3c3252),
             .eqKnob = knob (0xd85c56),
             .auxKnob = knob (0x5b9ed6),
             .panKnob = knob (0xe3b94e),
             .trimKnob = knob (0x77718a),
             .model = "WEXLEY 16",
             .printsKnobScales = true,
             .bakesShadows = true };
}

Palette fenwickPalette()
{
    // Works on a copy, so the stock machine keeps its walnut.
    auto palette = stockPalette();
    palette.backdrop = { rgb (0x24463a), leather };
    return palette;
}
} // namespace corvan::artwork
