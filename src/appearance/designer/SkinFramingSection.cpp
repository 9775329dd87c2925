/*
 * Edits how the skin is framed: nine numbers, three switches and the typeface of the track names.
 * The table `numbers` drives the fields, and a field's index is its row in the table, for
 * building, reading, showing and placing alike. An edit copies the stored framing, changes one
 * member and stores the whole again; `refreshFromSkin` then shows what the skin holds.
 */
#include "appearance/designer/SkinFramingSection.h"

#include "appearance/Fonts.h"

namespace corvan::designer
{
namespace
{
/** A number is either an offset or a factor, which is shown in per cent. */
struct Number
{
    const char* caption;
    const char* description;
    // One of these two pointers is set in each row of the table. The code tests `factor` and
    // otherwise follows `offset`, so a row with neither would follow a null pointer.
    int SkinFraming::*offset = nullptr;
    float SkinFraming::*factor = nullptr;
    // The default suits the offsets; a factor gives its range in per cent instead.
    const char* unit = "design units";
};

// The layout puts three in a line, so each group of three rows here becomes one line: the view,
// the tape and the text.
constexpr Number numbers[] {
    { "Zoom %", "Normal-UI zoom. 100% fits the whole desk; higher crops the wood surround.", nullptr,
      &SkinFraming::viewZoom, "100-250 %" },
    { "Pan X", "Slide the zoomed view left / right. Negative goes left.", &SkinFraming::panX },
    { "Pan Y", "Slide the zoomed view up / down. Negative goes up.", &SkinFraming::panY },
    { "Tape X", "Move the masking-tape scribble strip left / right.", &SkinFraming::tapeX },
    { "Tape Y", "Move the masking-tape scribble strip up / down -- useful when a high zoom crops it off.",
      &SkinFraming::tapeY },
    { "Tape %", "Size of the masking-tape graphic. Grows from its bottom edge, so it stays on its own line.", nullptr,
      &SkinFraming::tapeScale, "25-300 %" },
    { "Text X", "Nudge the track-name writing left / right ON the tape. Adds to Tape X.", &SkinFraming::textX },
    { "Text Y", "Nudge the track-name writing up / down ON the tape. Adds to Tape Y.", &SkinFraming::textY },
    { "Text %", "Size of the track-name writing.", nullptr, &SkinFraming::textScale, "25-300 %" },
};

// The first typeface has id 2 and index 0. The marker pen's id lies just below, so it comes out as
// index -1.
constexpr int markerPenId = 1, firstTypefaceId = 2;

/** Takes both 123 and 1.23 for 1.23, and anything that is not a size for 1. */
float readNumberField (const juce::String& text)
{
    // Dropping the other characters lets "150 %" through as 150. Above 10 the number is taken as
    // per cent, so 150 gives 1.5 and 25 gives 0.25; from 10 down it is already a factor. A minus
    // sign is dropped as well, and an empty text or 0 gives 1.
    const auto number = text.retainCharacters ("0123456789.").getDoubleValue();
    return (float) (number > 10.0 ? number / 100.0 : number > 0.0 ? number : 1.0);
}
} // namespace

SkinFramingSection::SkinFramingSection (SkinManager& manager)
    : skin (manager),
      autoFrame (skin, &SkinOptions::autoFrame, "Auto framing",
                 "On = the standard framing: zoomed so the console fills the window with the wood surround cropped "
                 "away, and the scribble tape lifted to match. Typing in any box below switches it off and keeps your "
                 "numbers."),
      textLinked (skin, &SkinOptions::textLinked, "Text follows tape",
                  "On: Text X/Y are relative to the tape, so moving the tape carries the writing with it. Off: the two "
                  "are independent."),
      markerEffect (skin, &SkinOptions::markerEffect, "Marker effect",
                    "The textured sharpie treatment on the track names. Turn it off for clean, flat text -- it muddies "
                    "most typefaces.")
{
    for (const auto& number : numbers)
    {
        auto* field = fields.add (std::make_unique<Field> (number.caption, number.description, number.unit));
        // The size is read after the field was added, so the index is that of the new field.
        field->onTextChange = [this, index = fields.size() - 1] { applyField (index); };
        addAndMakeVisible (field);
    }

    fontBox.setTooltip ("Typeface for the track names on the scribble strip. Saved with the skin; falls back to the "
                        "marker pen on a machine that doesn't have the font.");
    fontBox.addItem ("Marker pen (built-in)", markerPenId);
    fontBox.addItemList (installedTypefaces(), firstTypefaceId);

    // For the marker pen the index is -1, for which a `StringArray` returns an empty string, and
    // that is stored as the font. The ids are positions in `installedTypefaces()`, so the list
    // must keep its order while the box exists.
    fontBox.onChange = [this]
    { skin.setOption (&SkinOptions::textFont, installedTypefaces()[fontBox.getSelectedId() - firstTypefaceId]); };
    resetButton.onClick = [this] { resetView(); };

    for (auto* part :
         std::initializer_list<Component*> { &autoFrame, &resetButton, &textLinked, &fontBox, &markerEffect })
        addAndMakeVisible (part);
}

void SkinFramingSection::applyField (int index)
{
    const auto& number = numbers[index];
    const auto text = fields[index]->getText();
    // A copy, so that the other eight numbers go back unchanged.
    auto framing = skin.getOptions().framing;

    if (number.factor != nullptr)
        framing.*number.factor = readNumberField (text);
    else
        framing.*number.offset = text.trim().trimCharactersAtStart ("+").getIntValue();

    skin.setOption (&SkinOptions::framing, framing);

    // There is no broadcast when the typed text comes to the stored value.
    refreshFromSkin();
}

void SkinFramingSection::resetView()
{
    const auto& stored = skin.getOptions();

    // Only the four members named here survive. The rest of `SkinOptions` takes its defaults,
    // which covers the framing, the typeface and also the colours. A member added to `SkinOptions`
    // is reset by this button unless it is listed here.
    skin.setOptions ({ .knobTicks = stored.knobTicks,
                       .reelShadow = stored.reelShadow,
                       .autoFrame = stored.autoFrame,
                       .knobModes = stored.knobModes });
}

void SkinFramingSection::refreshFromSkin()
{
    const auto& options = skin.getOptions();

    for (int i = 0; i < fields.size(); ++i)
    {
        const auto& number = numbers[i];
        // A factor of 1.25 shows as 125, which `readNumberField` turns back into 1.25. Rounding
        // hides small float errors that would otherwise cut a number short by one.
        fields[i]->show (juce::String (number.factor != nullptr
                                           ? juce::roundToInt (100.0f * options.framing.*number.factor)
                                           : options.framing.*number.offset));
    }

    for (auto* option : { &autoFrame, &textLinked, &markerEffect })
        option->refreshFromSkin();

    // A typeface that is not installed has the index -1, which comes to the marker pen.
    fontBox.setSelectedId (firstTypefaceId + installedTypefaces().indexOf (options.textFont),
                           juce::dontSendNotification);
}

void SkinFramingSection::paint (juce::Graphics& g)
{
    drawSectionHeading (g, "Framing", getLocalBounds().withTrimmedTop (2).withRight (autoFrame.getX() - 8));
}

void SkinFramingSection::resized()
{
    constexpr int columns = 3, captionWidth = 58, columnStep = 130, rowStep = 28, rowHeight = 22;
    constexpr int top = 2 + headingHeight, extraX = columns * columnStep + 14;

    autoFrame.setBounds (getLocalBounds().removeFromRight (150).withHeight (rowHeight));

    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setBounds (captionWidth + columnStep * (i % columns), top + rowStep * (i / columns), 62, rowHeight);

    resetButton.setBounds (extraX, top, 96, rowHeight);
    textLinked.setBounds (extraX, top + 2 * rowStep, 150, rowHeight);

    // Measured from the bottom edge, so this line moves with the section's height while the fields
    // above stay where they are.
    fontBox.setBounds (captionWidth, getHeight() - 24, 240, 24);
    markerEffect.setBounds (fontBox.getBounds().withX (fontBox.getRight() + 14).withWidth (150));
}
} // namespace corvan::designer
