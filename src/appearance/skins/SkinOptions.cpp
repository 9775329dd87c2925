/*
 * Turns a skin's options into XML attributes and back, and limits the framing on the way in.
 * Reading has a default for each missing attribute, so an incomplete file still gives complete
 * options. Knob modes are not among these attributes; knobModeFromStored only converts a stored
 * number. Colours travel as six-digit text, written by skinColourText and read by parseSkinColour.
 */
#include "appearance/skins/SkinOptions.h"

namespace corvan
{
namespace
{
constexpr int maxOffset = 600;
constexpr float maxZoom = 2.5f, minScale = 0.25f, maxScale = 3.0f;

int limitOffset (int offset) noexcept
{
    return juce::jlimit (-maxOffset, maxOffset, offset);
}

float limitFactor (float lowest, float highest, float factor) noexcept
{
    // jlimit would let a NaN through, and since NaN differs from itself, setOptions would then see
    // a change at every call.
    return std::isnan (factor) ? 1.0f : juce::jlimit (lowest, highest, factor);
}

juce::String attributeOf (SkinColourSlot slot)
{
    return juce::String ("col_") + infoOf (slot).key;
}

void writeFraming (juce::XmlElement& xml, const SkinFraming& framing)
{
    xml.setAttribute ("viewZoom", framing.viewZoom);
    xml.setAttribute ("panX", framing.panX);
    xml.setAttribute ("panY", framing.panY);
    xml.setAttribute ("tapeX", framing.tapeX);
    xml.setAttribute ("tapeY", framing.tapeY);
    xml.setAttribute ("tapeScale", framing.tapeScale);
    xml.setAttribute ("textX", framing.textX);
    xml.setAttribute ("textY", framing.textY);
    xml.setAttribute ("textScale", framing.textScale);
}

SkinFraming readFraming (const juce::XmlElement& xml)
{
    // A missing factor has to read as 1, because 0 would be raised to the lowest scale. Missing
    // offsets read as 0.
    const auto factor = [&] (const char* name) { return (float) xml.getDoubleAttribute (name, 1.0); };
    const auto offset = [&] (const char* name) { return xml.getIntAttribute (name); };

    // Filled by position, so this order must follow the members of SkinFraming.
    return { factor ("viewZoom"),  offset ("panX"),  offset ("panY"),  offset ("tapeX"),    offset ("tapeY"),
             factor ("tapeScale"), offset ("textX"), offset ("textY"), factor ("textScale") };
}
} // namespace

SkinFraming SkinFraming::limited() const noexcept
{
    // A view zoom of 0.5 becomes 1, while a tape or text scale of 0.5 is kept, as scales go down
    // to 0.25. An offset of -900 becomes -600.
    return { .viewZoom = limitFactor (1.0f, maxZoom, viewZoom),
             .panX = limitOffset (panX),
             .panY = limitOffset (panY),
             .tapeX = limitOffset (tapeX),
             .tapeY = limitOffset (tapeY),
             .tapeScale = limitFactor (minScale, maxScale, tapeScale),
             .textX = limitOffset (textX),
             .textY = limitOffset (textY),
             .textScale = limitFactor (minScale, maxScale, textScale) };
}

void SkinOptions::writeAttributes (juce::XmlElement& xml) const
{
    xml.setAttribute ("knobTicks", knobTicks);
    xml.setAttribute ("knobShadow", knobShadow);
    xml.setAttribute ("rackScrews", rackScrews);
    xml.setAttribute ("reelShadow", reelShadow);
    xml.setAttribute ("tapeStrip", tapeStrip);
    xml.setAttribute ("autoFrame", autoFrame);
    writeFraming (xml, framing);
    xml.setAttribute ("textFont", textFont);
    xml.setAttribute ("textLinked", textLinked);
    xml.setAttribute ("markerEffect", markerEffect);

    // An unset colour is written as empty text, which reads back as unset.
    for (const auto slot : skinColourSlots)
        xml.setAttribute (attributeOf (slot), skinColourText (colours[slot]));
}

void SkinOptions::readAttributes (const juce::XmlElement& xml, bool hasKnobImages)
{
    knobTicks = xml.getBoolAttribute ("knobTicks", true);
    knobShadow = xml.getBoolAttribute ("knobShadow", ! hasKnobImages);
    rackScrews = xml.getBoolAttribute ("rackScrews", true);
    reelShadow = xml.getBoolAttribute ("reelShadow", true);
    tapeStrip = xml.getBoolAttribute ("tapeStrip", true);
    // Off when missing, although new options start with it on: a file that says nothing about it
    // keeps its own framing.
    autoFrame = xml.getBoolAttribute ("autoFrame", false);
    framing = readFraming (xml).limited();
    textFont = xml.getStringAttribute ("textFont");
    textLinked = xml.getBoolAttribute ("textLinked", true);
    markerEffect = xml.getBoolAttribute ("markerEffect", true);

    // Assigns each slot, so no colour from before the call survives.
    for (const auto slot : skinColourSlots)
        colours[slot] = parseSkinColour (xml.getStringAttribute (attributeOf (slot)));

    // Early skins had this one colour only.
    if (! colours[SkinColourSlot::scribble])
        colours[SkinColourSlot::scribble] = parseSkinColour (xml.getStringAttribute ("textColour"));
}

KnobMode knobModeFromStored (int stored) noexcept
{
    // A stored 7 becomes rotate and -1 becomes automatic, so the cast cannot give a value outside
    // the enum.
    return (KnobMode) juce::jlimit ((int) KnobMode::automatic, (int) KnobMode::rotate, stored);
}

std::optional<juce::Colour> parseSkinColour (const juce::String& text)
{
    // "#1A2B3C" leaves six digits and is taken. "#abc" leaves three and "ff1a2b3c" eight, so both
    // are refused.
    const auto digits = text.retainCharacters ("0123456789abcdefABCDEF");

    if (digits.length() != 6)
        return {};

    // The leading "ff" is the alpha, which makes the colour opaque.
    return juce::Colour::fromString ("ff" + digits);
}

juce::String skinColourText (std::optional<juce::Colour> colour)
{
    // The false leaves alpha out, so that the text has the six digits parseSkinColour asks for.
    return colour ? colour->toDisplayString (false).toLowerCase() : juce::String();
}
} // namespace corvan
