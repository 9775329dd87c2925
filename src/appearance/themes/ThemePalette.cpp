/*
 * Keeps the program's palettes in one table, with a row for each colour and a column for each
 * palette. A row ties the attribute name in theme files to the member it fills, so building,
 * writing and reading a palette are loops over the same rows. `paletteOf` turns a column into a
 * palette, for the built-in modes, the CRT display and the stock themes alike. The dark flag is
 * not in the table and is handled apart from the colours.
 */
#include "appearance/themes/ThemePalette.h"

namespace corvan
{
namespace
{
// The order must match the values in each row, as these index `rgb`. A new palette goes before
// `numColumns`, which sizes the array, and needs a value in every row: a row that is one short
// still compiles and gives 0, which is black.
enum Column
{
    darkColumn,
    lightColumn,
    phosphorColumn,
    dunstanColumn,
    superColumn,
    entertainmentColumn,
    orlinColumn,
    numColumns
};

// A colour without a row would stay transparent in the palettes built here, and would be neither
// saved nor loaded.
struct Row
{
    const char* attribute;
    ThemeColour colour;
    std::array<juce::uint32, numColumns> rgb;
};

using P = ThemePalette;

// clang-format off
constexpr Row rows[] {
    { "cBg",         &P::cBg,         { 0x181818, 0xe2e5e7, 0x0d1710, 0xbfb8a8, 0x453a6e, 0x5c94fc, 0x008080 } },
    { "cChassis1",   &P::cChassis1,   { 0x222222, 0xffffff, 0x0b140e, 0xe8e3d6, 0xdedbd4, 0xdcd8c8, 0xadadad } },
    { "cChassis2",   &P::cChassis2,   { 0x1e1e1e, 0xe4e8eb, 0x0b140e, 0xf2eee2, 0xf2f0ec, 0xf2f0e6, 0xffffff } },
    { "cKnob",       &P::cKnob,       { 0x2d2d2d, 0xffffff, 0x0b140e, 0xd6cdb8, 0xb6b2ae, 0xb8b4a4, 0xdddddd } },
    { "cFaderCap",   &P::cFaderCap,   { 0x333333, 0xffffff, 0x35ff8a, 0xc9bfa6, 0x8f89a8, 0x8f8b7e, 0xc0c0c0 } },
    { "cFaderTrack", &P::cFaderTrack, { 0x151515, 0xdfe4e8, 0x0b140e, 0x7a756a, 0x5b4d8e, 0x4a4a4a, 0x808080 } },
    { "cSlot",       &P::cSlot,       { 0x1e1e1e, 0xe4e8eb, 0x0b140e, 0xded8c8, 0xa8a4a0, 0x8f8b7e, 0xc0c0c0 } },
    { "cScreen",     &P::cScreen,     { 0x151515, 0x151515, 0x0b140e, 0x000000, 0x1a1330, 0x0d0d0d, 0x000000 } },
    { "cTape",       &P::cTape,       { 0x2a2a2a, 0xebf0f3, 0x0b140e, 0xeeece0, 0x3c3b41, 0x4a4a4a, 0x808080 } },
    { "cVU",         &P::cVU,         { 0x151515, 0xdfe6e9, 0x0b140e, 0xf1e2a2, 0xe4e1ea, 0xe8e4d4, 0xc0c0c0 } },
    { "cMeter",      &P::cMeter,      { 0x151515, 0x151515, 0x0b140e, 0xe1dbc3, 0x1a1330, 0x0d0d0d, 0x000000 } },
    { "cReel",       &P::cReel,       { 0x4c4c4c, 0xf0f2f5, 0x0b140e, 0x696762, 0xb6b2ae, 0xb8b4a4, 0xc0c0c0 } },
    { "cButton",     &P::cButton,     { 0x2a2a2a, 0xffffff, 0x0b140e, 0xd5cfc0, 0xe6e3dd, 0xe8e4d8, 0xe2e2e2 } },
    { "cTransport",  &P::cTransport,  { 0x2a2a2a, 0xecf0f1, 0x0b140e, 0xcfc8b8, 0xa8a4a0, 0x8f8b7e, 0xc0c0c0 } },
    { "cStrip",      &P::cStrip,      { 0x2a2a2a, 0xebf0f3, 0x0b140e, 0xe2ddd0, 0xc9c5c0, 0xb8b4a4, 0xc0c0c0 } },
    { "cDark",       &P::cDark,       { 0xe0e0e0, 0x34495e, 0x35ff8a, 0x585757, 0x2b2440, 0x1a1a1a, 0x000000 } },
    { "cLabel2",     &P::cLabel2,     { 0xffa500, 0xffa500, 0x8dff4a, 0xe87722, 0x5b4d8e, 0xb3121d, 0x000080 } },
    { "cRackText",   &P::cRackText,   { 0xe0e0e0, 0x34495e, 0x35ff8a, 0x444444, 0x2b2440, 0x1a1a1a, 0x000000 } },
    { "cButtonText", &P::cButtonText, { 0xe0e0e0, 0x34495e, 0x35ff8a, 0x3a362e, 0x2b2440, 0x1a1a1a, 0x000000 } },
    { "cAccent",     &P::cAccent,     { 0x1abc9c, 0x1abc9c, 0x35ff8a, 0xb4c6c6, 0x8a7fbf, 0xcc2229, 0x71a9a1 } },
    { "cRed",        &P::cRed,        { 0xe74c3c, 0xe74c3c, 0xcaff4a, 0xc0392b, 0xc0304a, 0xb3121d, 0x800000 } },
    { "cSolo",       &P::cSolo,       { 0xf1c40f, 0xf1c40f, 0x9dff5a, 0xf0fabc, 0x9b8fd0, 0xd82800, 0x008080 } },
    { "cSend",       &P::cSend,       { 0x3498db, 0x3498db, 0x2bffb0, 0x9ab6b5, 0x5b4d8e, 0x2038ec, 0x800080 } },
};
// clang-format on

ThemePalette paletteOf (Column column)
{
    ThemePalette palette;
    palette.isDark = column == darkColumn || column == phosphorColumn;

    // The table holds plain RGB, so full alpha is added: 0x181818 becomes 0xff181818.
    for (const auto& row : rows)
        palette.*row.colour = juce::Colour (0xff000000 | row.rgb[column]);

    return palette;
}
} // namespace

ThemePalette ThemePalette::builtIn (bool dark)
{
    return paletteOf (dark ? darkColumn : lightColumn);
}

// `phosphorGreen` and `phosphorGround` in the header repeat this column's 0x35ff8a and 0x0b140e,
// so change them together.
ThemePalette ThemePalette::phosphor()
{
    return paletteOf (phosphorColumn);
}

void ThemePalette::writeColours (juce::XmlElement& xml) const
{
    // Stored as hexadecimal ARGB, such as "ff181818", which `readColours` parses back.
    for (const auto& row : rows)
        xml.setAttribute (row.attribute, (this->*row.colour).toString());
}

void ThemePalette::readColours (const juce::XmlElement& xml)
{
    for (const auto& row : rows)
        if (xml.hasAttribute (row.attribute))
            this->*row.colour = juce::Colour::fromString (xml.getStringAttribute (row.attribute));

    // Comes after the loop so that it takes the `cDark` just read. Both built-in palettes have the
    // two colours alike, so an empty element leaves them unchanged.
    if (! xml.hasAttribute ("cButtonText"))
        cButtonText = cDark;
}

void writeThemeColours (juce::XmlElement& xml, const ThemePalette& palette)
{
    xml.setAttribute ("isDark", palette.isDark);
    palette.writeColours (xml);
}

void readThemeElement (const juce::XmlElement& xml, ThemePalette& palette)
{
    palette.isDark = xml.getBoolAttribute ("isDark", palette.isDark);
    palette.readColours (xml);
}

// `addStockThemes` finds the presets to overwrite by these names, so a renamed theme would be
// added beside the old one.
std::vector<std::pair<juce::String, ThemePalette>> stockThemes()
{
    return { { "Dunstan", paletteOf (dunstanColumn) },
             { "Super Corvan", paletteOf (superColumn) },
             { "Corvan Entertainment", paletteOf (entertainmentColumn) },
             { "Orlin", paletteOf (orlinColumn) } };
}
} // namespace corvan
