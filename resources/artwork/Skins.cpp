/*
 * Turns a palette and a set of options into a finished skin archive. A SkinDesign names the
 * palette, the options and the picture slots a skin replaces; packSkin writes the description
 * first and then has paintSlot draw each listed slot as a PNG. paintSlot is the single place that
 * matches slots to painters, for the stock pictures as well as the skins. Options and palette must
 * agree: what the options stop the look from drawing, the palette's flags put into the pictures.
 */
#include "Skins.h"

#include "Controls.h"
#include "Machine.h"
#include "Panels.h"
#include "appearance/skins/SkinLibrary.h"

namespace corvan::artwork
{
namespace
{
using enum SkinImageSlot;
using enum SkinColourSlot;

Canvas paintTransportSlot (SkinImageSlot slot, const Palette& palette)
{
    constexpr auto amber = rgb (0xffb340);
    constexpr std::pair<const char*, Rgb> keys[] = {
        { "PLAY", rgb (0x52dd6c) }, { "STOP", amber }, { "REC", rgb (0xff3b28) }, { "<<", amber }, { ">>", amber },
        { "RTZ", amber },           { "ZERO", amber }
    };

    // Relies on the enum listing the transport slots in a row from playOff, an off and an on for
    // each key, in the order of the table. Index 5, for instance, gives key 5 / 2 = 2, which is
    // REC, and its remainder of 1 means on. Any other slot would index outside the table.
    const auto index = (int) slot - (int) playOff;
    const auto& [label, lamp] = keys[index / 2];
    return paintTransportKey (palette, label, lamp, index % 2 == 1);
}

// One colour for many slots. The hex values carry no alpha, so full opacity is added here:
// 0x43444a is stored as 0xff43444a.
void setColours (SkinOptions& options, juce::uint32 hex, std::initializer_list<SkinColourSlot> slots)
{
    for (const auto slot : slots)
        options.colours[slot] = juce::Colour (0xff000000 | hex);
}

// One colour for each slot, passed through the overload above so that the alpha is added in one
// place.
void setColours (SkinOptions& options, std::initializer_list<std::pair<SkinColourSlot, juce::uint32>> colours)
{
    for (const auto& [slot, hex] : colours)
        setColours (options, hex, { slot });
}

SkinDesign fenwickZoom()
{
    // With backdrop as its only slot, the archive holds the description and a single picture.
    const SkinOptions options { .autoFrame = false, .framing = { 1.23f, 0, 10, 0, -38, 0.9f, 0, -12, 1.0f } };
    return { "Fenwick Zoom", fenwickPalette(), options, { backdrop } };
}

SkinDesign garrow()
{
    // Ticks are off because garrowPalette has the scales printed instead.
    SkinOptions options { .knobTicks = false,
                          .autoFrame = false,
                          .framing = { 1.23f, 0, 5, 0, -35, 0.92f, 0, -15, 1.0f },
                          .textFont = "Geneva" };

    options.knobModes[knobYellow] = KnobMode::filmstrip;
    setColours (options, { { buttonText, 0x000000 },
                           { tapeStrip, 0x9fffe4 },
                           { benchBackground, 0x383030 },
                           { benchPlate, 0x4a423e },
                           { vuGlass, 0xe4e0d1 } });

    // The reel flange has to stay out as long as garrowPalette gives it no material.
    return { "Garrow", garrowPalette(), options, allSlotsBut ({ maskingTape, reelFlange }) };
}

/** The chassis has a light rail of its own for the track names. */
SkinOptions withoutOrnaments (SkinFraming framing)
{
    // Both skins built on this have palettes that print the knob scales, hence no ticks. Knob
    // shadows keep their default here, since only Wexley's pictures bring their own.
    return { .knobTicks = false,
             .rackScrews = false,
             .reelShadow = false,
             .tapeStrip = false,
             .autoFrame = false,
             .framing = framing,
             .markerEffect = false };
}

SkinDesign halden()
{
    auto options = withoutOrnaments ({ 1.23f, 0, 5, 0, -25, 0.92f, 0, -20, 0.8f });
    options.textFont = "DIN 1451 Std";

    setColours (options, 0x43444a, { scribble, buttonText, knobCaption, rackName, deviceText, benchText, dialogText });
    setColours (options, 0xe0e0d8, { benchBackground, dialogPanel });
    setColours (options, 0xd3d3cb, { benchPlate, dialogHeader });
    setColours (options, { { sectionLabel, 0xe8552f },
                           { tapeStrip, 0x128474 },
                           { buttonFace, 0xedece8 },
                           { counter, 0x262626 },
                           { counterInk, 0xebebeb },
                           { rackPanel, 0xdcdbd5 },
                           { tapePath, 0xd5e5dd },
                           { vuGlass, 0xcecdc8 } });

    // An empty list omits nothing, so every slot is painted.
    return { "Halden", haldenPalette(), options, allSlotsBut ({}) };
}

SkinDesign wexley()
{
    auto options = withoutOrnaments ({ 1.23f, 0, 5, 0, -50, 0.92f, 0, 0, 0.8f });
    // Pairs with bakesShadows in wexleyPalette. Change one without the other and the knobs get two
    // shadows or none.
    options.knobShadow = false;

    for (const auto knob : skinKnobSlots)
        options.knobModes[knob] = KnobMode::filmstrip;

    setColours (options, 0x2e263e, { scribble, buttonText, knobCaption, deviceText });
    setColours (options, 0xf4e8ce, { rackName, dialogText, benchBackground });
    setColours (options, 0xa4a4a4, { rackPanel, dialogHeader });
    setColours (options, { { sectionLabel, 0xd85c56 },
                           { tapeStrip, 0x5b9ed6 },
                           { buttonFace, 0xe8dcc0 },
                           { counter, 0x626262 },
                           { counterInk, 0xf0e08a },
                           { tapePath, 0xe8cfa8 },
                           { dialogPanel, 0xa29eac },
                           { benchPlate, 0xb3ab99 },
                           { benchText, 0x000000 },
                           { vuGlass, 0xebe3c8 } });

    return { "Wexley 16", wexleyPalette(), options, allSlotsBut ({ maskingTape }) };
}

// Writes the options as attributes of the root and one child for each picture. The child's id is
// also the picture's file name in packSkin, which is what ties the two together.
juce::MemoryBlock describe (const SkinDesign& design)
{
    juce::XmlElement xml ("skin");
    xml.setAttribute ("name", design.name);
    xml.setAttribute ("format", 1);
    xml.setAttribute ("app", "QVZ Corvan");
    design.options.writeAttributes (xml);

    for (const auto slot : design.slots)
    {
        // The parent element owns the child, so the bare pointer is not deleted here.
        auto* child = xml.createNewChildElement ("slot");
        child->setAttribute ("id", infoOf (slot).id);

        if (isKnobSlot (slot))
            child->setAttribute ("knobMode", (int) design.options.knobModes[slot]);
    }

    // The text needs a name because toRawUTF8 points into it. The block copies the bytes, without
    // the closing zero.
    const auto text = xml.toString();
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}
} // namespace

Canvas paintSlot (SkinImageSlot slot, const Palette& palette, Edition edition)
{
    const auto stock = edition == Edition::stock;
    // The chassis and the masking tape share faceWidth, so they stay at one scale in either
    // edition. Painters that get neither a width nor a Filmstrip draw the same size for both
    // editions.
    const auto faceWidth = stock ? 3000 : 2040, panelWidth = stock ? 1920 : 1200;

    const auto knob = [&] (const KnobStyle& style) {
        return paintKnob (style, stock ? Filmstrip { 128, 128 } : Filmstrip { 88, 91 }, palette.bakesShadows);
    };

    switch (slot)
    {
        case backdrop: return paintBackdrop (palette);
        case chassis: return paintChassis (palette, faceWidth);
        case maskingTape: return paintMaskingTape (faceWidth);
        // Slots are named after a colour but palettes after a use, so a skin's knobRed need not be
        // red: Halden's is nearly white.
        case knobWhite: return knob (palette.plainKnob);
        case knobRed: return knob (palette.eqKnob);
        case knobYellow: return knob (palette.auxKnob);
        case knobPan: return knob (palette.panKnob);
        case knobTrim: return knob (palette.trimKnob);
        case faderVertical: return paintVerticalFaderCap (palette);
        case faderHorizontal: return paintHorizontalFaderCap (palette);
        case buttonUp:
        case buttonDown: return paintButton (palette, 96, 60, slot == buttonDown);
        case smallButtonUp:
        case smallButtonDown: return paintRoundButton (palette, slot == smallButtonDown);
        // Up and down differ in width by one, so they cannot share a case as the other buttons do.
        case mixerButtonUp: return paintButton (palette, 276, 61, false);
        case mixerButtonDown: return paintButton (palette, 275, 61, true);
        case reelFlange: return paintReelFlange (palette);
        case glassCover: return paintGlassCover (palette);
        case effectPanel: return paintEffectPanel (palette, panelWidth);
        case instrumentPanel: return paintInstrumentPanel (palette, panelWidth);
        // Takes the transport keys only. A new slot of another kind needs a case of its own, or it
        // would be looked up in the key table.
        default: return paintTransportSlot (slot, palette);
    }
}

// Keeps the order of skinImageSlots, which becomes the order of entries in the archive. Omitting a
// slot that is not there does nothing.
std::vector<SkinImageSlot> allSlotsBut (std::initializer_list<SkinImageSlot> omitted)
{
    std::vector slots (skinImageSlots.begin(), skinImageSlots.end());

    for (const auto slot : omitted)
        std::erase (slots, slot);

    return slots;
}

std::vector<SkinDesign> factorySkins()
{
    return { fenwickZoom(), garrow(), halden(), wexley() };
}

juce::MemoryBlock packSkin (const SkinDesign& design)
{
    // The builder takes ownership of each stream and reads it only in writeToStream. That is why
    // the bytes are moved into the stream instead of being left in a local block.
    juce::ZipFile::Builder zip;

    // Stored as they are, since a PNG does not shrink further, and under a fixed date.
    const auto add = [&] (const juce::String& name, juce::MemoryBlock bytes)
    { zip.addEntry (new juce::MemoryInputStream (std::move (bytes)), 0, name, juce::Time (2020, 0, 1, 12, 0)); };

    add (skinDescriptionName, describe (design));

    // Skins always use the smaller edition, whichever palette they share with the stock machine.
    for (const auto slot : design.slots)
        add (juce::String (infoOf (slot).id) + ".png", paintSlot (slot, design.palette, Edition::skin).toPng());

    juce::MemoryOutputStream stream;
    zip.writeToStream (stream, nullptr);
    return stream.getMemoryBlock();
}
} // namespace corvan::artwork
