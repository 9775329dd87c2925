/*
 * Paints an instrument editor's background: the panel first, because it covers what lies beneath,
 * then the title and the sections on top. The three public functions ask minimalLook() on every
 * call and keep nothing in between, so a change of look shows at the next repaint. A null answer
 * selects the skinned look, with its panel image and its translucent black and white lines.
 */
#include "editors/instruments/EditorPanel.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
namespace
{
// 51 of 255, or one fifth. The uint8 type selects the withAlpha overload that counts to 255, not
// the one that takes a float from 0 to 1.
constexpr auto faint = (juce::uint8) 0x33;

void paintDivider (juce::Graphics& g, const EditorSection& section, const ModernLookAndFeel* minimal)
{
    const auto& area = section.area;
    const juce::Rectangle line (area.getX() + section.dividerInset, area.getY() + section.dividerY,
                                area.getWidth() - 2 * section.dividerInset, section.dividerThickness);

    if (minimal != nullptr)
    {
        // This look ignores dividerThickness and draws one pixel.
        g.setColour (minimal->palette.cDark.withAlpha (faint));
        g.fillRect (line.withHeight (1));
    }
    else
    {
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x26));
        g.fillRect (line);
        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x0d));
        // The light row lies directly under the dark line, so the whole groove is dividerThickness
        // + 1 pixels high.
        g.fillRect (line.withY (line.getBottom()).withHeight (1));
    }
}
} // namespace

void paintEditorPanel (juce::Graphics& g, const juce::Image& skinPanel, juce::Rectangle<int> panelArea)
{
    // The plain fills cover the whole clip region, whereas the image covers panelArea alone.
    if (const auto* minimal = minimalLook())
        g.fillAll (minimal->palette.cChassis1);
    else if (skinPanel.isValid())
        g.drawImage (skinPanel, panelArea.toFloat(), juce::RectanglePlacement::stretchToFit);
    else
        g.fillAll (juce::Colours::black);
}

void paintEditorTitle (juce::Graphics& g, const juce::String& title, juce::Rectangle<int> area, bool withRule)
{
    const auto* minimal = minimalLook();

    g.setColour (minimal != nullptr ? minimal->palette.cDark : skinDeviceTextColour (juce::Colour (0xffd0c0b0)));
    g.setFont (boldFont (18.0f));
    g.drawText (title, area, juce::Justification::centred);

    if (withRule)
    {
        g.setColour ((minimal != nullptr ? minimal->palette.cDark : juce::Colours::black).withAlpha (faint));
        // The rule lies just below the area, not inside it: for an area 40 high at y 10 it takes
        // rows 50 and 51.
        g.fillRect (area.getX() + 20, area.getBottom(), area.getWidth() - 40, 2);
    }
}

void paintEditorSection (juce::Graphics& g, const EditorSection& section)
{
    const auto* minimal = minimalLook();
    const auto& area = section.area;
    const auto box = area.toFloat();

    if (minimal != nullptr)
    {
        g.setColour (minimal->palette.cChassis1);
        g.fillRoundedRectangle (box, 6.0f);
        g.setColour (minimal->palette.cDark.withAlpha (faint));
        g.drawRoundedRectangle (box, 6.0f, 1.0f);
        // Set last in either branch, because this colour stays in force for the section's title
        // below.
        g.setColour (minimal->palette.cDark);
    }
    else
    {
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x1f));
        g.fillRoundedRectangle (box, 6.0f);
        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x14));
        g.drawRoundedRectangle (box, 6.0f, 1.0f);
        g.setColour (skinDeviceTextColour (juce::Colour (0xffb0b0b0)));
    }

    if (section.titleAtLeft)
    {
        g.setFont (boldFont (10.5f));
        g.drawText (section.title, area.getX() + 14, area.getY() + 6, area.getWidth() - 28, 14,
                    juce::Justification::centredLeft);
    }
    else
    {
        g.setFont (boldFont (12.0f));
        g.drawText (section.title, area.getX(), area.getY() + 10, area.getWidth(), 20, juce::Justification::centred);
    }

    if (section.dividerY != 0)
        paintDivider (g, section, minimal);
}
} // namespace corvan
