/*
 * Lets the user edit the minimal look's palette while the program shows it. Two tables pair
 * captions with palette members, and each entry becomes a label and a swatch. A swatch reads its
 * colour from the controller's look whenever it paints and writes a picked one through
 * editPalette(). The content listens to the controller, and on a change it renews the mode
 * button's text and repaints, so the swatches need no listeners of their own.
 */
#include "appearance/designer/ThemeEditorWindow.h"

#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
// Rows of one section must stand together, because addColumn() writes a heading wherever the
// section changes. The caption also becomes the swatch's name and so the title of its colour
// picker.
struct ColourRow
{
    const char* section;
    const char* caption;
    ThemeColour colour;
};

constexpr ColourRow leftRows[] {
    { "SURFACES", "Background", &ThemePalette::cBg },
    { "SURFACES", "Chassis", &ThemePalette::cChassis1 },
    { "SURFACES", "Channel Strip", &ThemePalette::cStrip },
    { "SURFACES", "Slot Boxes", &ThemePalette::cSlot },
    { "SURFACES", "Dropdowns", &ThemePalette::cChassis2 },
    { "METERS & SCREENS", "VU Meters", &ThemePalette::cVU },
    { "METERS & SCREENS", "Master Meter", &ThemePalette::cMeter },
    { "METERS & SCREENS", "Counter", &ThemePalette::cScreen },
    { "CONTROLS", "Knobs", &ThemePalette::cKnob },
    { "CONTROLS", "Buttons", &ThemePalette::cButton },
    { "CONTROLS", "Fader Cap", &ThemePalette::cFaderCap },
    { "CONTROLS", "Fader Track", &ThemePalette::cFaderTrack },
};

constexpr ColourRow rightRows[] {
    { "TAPE & DECK", "Tape Lanes", &ThemePalette::cTape },
    { "TAPE & DECK", "Reels & Tape", &ThemePalette::cReel },
    { "TAPE & DECK", "Transport Metal", &ThemePalette::cTransport },
    { "ACTIVE STATES", "Accent (Active)", &ThemePalette::cAccent },
    { "ACTIVE STATES", "Solo", &ThemePalette::cSolo },
    { "ACTIVE STATES", "Sends (MON/AUX)", &ThemePalette::cSend },
    { "ACTIVE STATES", "Mute / Warning", &ThemePalette::cRed },
    { "TEXT", "Labels", &ThemePalette::cDark },
    { "TEXT", "Section Labels", &ThemePalette::cLabel2 },
    { "TEXT", "Instrument Text", &ThemePalette::cRackText },
};

constexpr int margin = 12, columnWidth = 300;

/** Paints itself, since the looks would put a theme's colour or a picture in place of the one it stands for. */
class Swatch : public juce::Button
{
public:
    Swatch (ThemeController& controller, const ColourRow& row)
        : Button (row.caption),
          themes (controller),
          colour (row.colour)
    {
    }

    void paintButton (juce::Graphics& g, bool highlighted, bool) override
    {
        constexpr auto corner = 4.0f;
        const auto box = getLocalBounds().toFloat().reduced (0.5f);

        g.setColour (current());
        g.fillRoundedRectangle (box, corner);
        g.setColour (juce::Colours::white.withAlpha (highlighted ? 0.7f : 0.3f));
        g.drawRoundedRectangle (box, corner, 1.0f);

        // The text must contrast with what the eye sees, so a translucent colour is first laid
        // over black. A nearly clear white therefore counts as dark and gets light text.
        g.setColour (juce::Colours::black.overlaidWith (current()).contrasting());
        g.setFont (monoFont (13.0f));
        g.drawText (current().toDisplayString (true), box, juce::Justification::centred, false);
    }

private:
    juce::Colour current() const { return themes.getLook().palette.*colour; }

    void clicked() override
    {
        // The inner lambda refers to the local picked colour, so editPalette() has to run it
        // before returning. The outer one holds this swatch, which must still exist whenever the
        // picker reports a colour.
        const auto follow = [this] (juce::Colour picked)
        { themes.editPalette ([&] (auto& palette) { palette.*colour = picked; }); };

        // The window's constructor does this too, but the mode may have been turned on again
        // since.
        themes.setWireframeMode (false);
        pickColour (*this, { .name = getName(), .initial = current(), .withAlpha = true }, follow);
    }

    ThemeController& themes;
    const ThemeColour colour;
};

class ThemeEditorContent : public juce::Component, private juce::ChangeListener
{
public:
    ThemeEditorContent (ThemeController& controller, ToolWindow& window) : themes (controller)
    {
        // The buttons start below the longer column. The left one ends at 12 + 3 * 20 + 2 * 8 + 12
        // * 28 = 424 and the right one at 368, so the content is 424 + 148 = 572 high.
        const auto y = std::max (addColumn (leftRows, margin), addColumn (rightRows, margin + columnWidth));

        addButton (mode, { margin, y + 16, 588, 26 }, [this] { themes.editPalette (flipMode); });
        addButton (save, { margin, y + 50, 588, 26 }, [this] { themes.saveThemePreset(); });
        addButton (exportFile, { margin, y + 80, 290, 26 }, [this] { themes.exportTheme(); });
        addButton (importFile, { 310, y + 80, 290, 26 }, [this] { themes.importTheme(); });
        addButton (reset, { margin, y + 110, 588, 26 }, [this, &window] { resetAndClose (window); });

        setSize (margin + 2 * columnWidth, y + 148);
        updateModeButtonText();
        themes.addChangeListener (this);
    }

    // The controller keeps a pointer to this listener, so it must still exist here.
    ~ThemeEditorContent() override { themes.removeChangeListener (this); }

private:
    // Flips the flag alone and touches no colour.
    static void flipMode (ThemePalette& palette) { palette.isDark = ! palette.isDark; }

    void resetAndClose (ToolWindow& window)
    {
        // Keeps the mode: the flag is read from the old palette before the built-in one for that
        // mode replaces it.
        themes.editPalette ([] (auto& palette) { palette = ThemePalette::builtIn (palette.isDark); });
        // Deleting the window on the spot would destroy the button whose onClick is still running.
        window.closeSoon();
    }

    /** Returns where the column ends. */
    int addColumn (std::span<const ColourRow> rows, int x)
    {
        auto y = margin;
        std::string_view section;

        for (const auto& row : rows)
        {
            // exchange() stores the new section and returns the previous one. That is empty at
            // first, so the first row gets a heading as well.
            if (std::exchange (section, row.section) != row.section)
            {
                // Sets a section off from the one above; the first stays at the margin.
                y += y == margin ? 0 : 8;
                addLabel (row.section, { x, y, columnWidth - 14, 16 }, boldFont (11.0f), juce::Colour (0xff8b93a3));
                y += 20;
            }

            addLabel (row.caption, { x + 2, y, 138, 22 }, plainFont (15.0f), juce::Colours::white);
            addPart (std::make_unique<Swatch> (themes, row), { x + 146, y, 138, 22 });
            y += 28;
        }

        return y;
    }

    void addLabel (const juce::String& text, juce::Rectangle<int> bounds, const juce::Font& font, juce::Colour colour)
    {
        auto label = std::make_unique<juce::Label> (juce::String(), text);
        label->setFont (font);
        label->setColour (juce::Label::textColourId, colour);
        addPart (std::move (label), bounds);
    }

    void addPart (std::unique_ptr<juce::Component> part, juce::Rectangle<int> bounds)
    {
        part->setBounds (bounds);
        // The array owns the part, since addAndMakeVisible() with a plain pointer takes no
        // ownership.
        addAndMakeVisible (parts.add (std::move (part)));
    }

    void addButton (juce::TextButton& button, juce::Rectangle<int> bounds, std::function<void()> action)
    {
        button.setBounds (bounds);
        button.onClick = std::move (action);
        addAndMakeVisible (button);
    }

    void updateModeButtonText()
    {
        mode.setButtonText (themes.getLook().palette.isDark ? "Mode: Dark  (switch to Light)"
                                                            : "Mode: Light  (switch to Dark)");
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        updateModeButtonText();
        repaint();
    }

    ThemeController& themes;
    juce::OwnedArray<juce::Component> parts;
    juce::TextButton mode { "Mode" }, save { "Save as Preset..." }, exportFile { "Export Theme..." };
    juce::TextButton importFile { "Import Theme..." }, reset { "Reset to Defaults" };
};
} // namespace

ThemeEditorWindow::ThemeEditorWindow (ThemeController& themes)
    : ToolWindow ({ .title = "Edit Minimal Theme Colors", .alwaysOnTop = true })
{
    themes.setWireframeMode (false);
    // Set before the content is added, so that the child components inherit the look.
    setLookAndFeel (&themes.getLook());
    // The window takes ownership, and true fits it to the size that the content set in its
    // constructor. Centring comes after this because it needs the final size.
    setContentOwned (new ThemeEditorContent (themes, *this), true);
    centreWindowOnMainDisplay (*this);
}
} // namespace corvan
