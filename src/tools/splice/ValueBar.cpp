/*
 * Paints a slider's value over its children in two inks that meet where the fill ends. The
 * slider's own text box stays for editing, with its text made transparent, and supplies the text,
 * area and justification for the painting.
 */
#include "tools/splice/ValueBar.h"

namespace corvan
{
void ValueBar::setInks (juce::Colour inkOnFill, juce::Colour inkBeside, bool inBold)
{
    onFill = inkOnFill;
    beside = inkBeside;
    bold = inBold;
    setColour (textBoxTextColourId, beside);
    lookAndFeelChanged();
    repaint();
}

void ValueBar::lookAndFeelChanged()
{
    // The slider makes its box afresh for a new look or colour, and the box would write the value in one ink.
    Slider::lookAndFeelChanged();

    // This must follow the base call, which replaces the box and with it the transparent colour.
    if (auto* box = valueBox())
        box->setColour (juce::Label::textColourId, juce::Colours::transparentBlack);
}

void ValueBar::paintOverChildren (juce::Graphics& g)
{
    const auto* box = valueBox();

    // During typing the box's editor shows the text, and painting here would write over it.
    if (box == nullptr || box->isBeingEdited())
        return;

    const auto area = box->getBorderSize().subtractedFrom (box->getBounds());
    const auto look = getLookAndFeel().getLabelFont (*const_cast<juce::Label*> (box));
    const auto font = bold ? look.boldened() : look;
    const auto lines = std::max (1, (int) ((float) area.getHeight() / font.getHeight()));
    const auto fillEnd = juce::roundToInt (getPositionOfValue (getValue()));
    const auto bounds = getLocalBounds();

    g.setFont (font);

    // Both passes lay the text out alike and differ only in clip and ink. With the fill ending at
    // 50 in a bar 120 wide, the first covers 0 to 50 and the second 50 to 120, so a letter across
    // 50 changes colour within itself.
    for (const auto& [ink, part] :
         { std::pair { onFill, bounds.withRight (fillEnd) }, { beside, bounds.withLeft (fillEnd) } })
    {
        // Restores the clip after each pass; otherwise the second part would be cut down to its
        // empty overlap with the first.
        juce::Graphics::ScopedSaveState kept (g);
        g.reduceClipRegion (part);
        g.setColour (ink);
        g.drawFittedText (box->getText(), area, box->getJustificationType(), lines, box->getMinimumHorizontalScale());
    }
}

juce::Label* ValueBar::valueBox() const
{
    for (auto* child : getChildren())
        if (auto* box = dynamic_cast<juce::Label*> (child))
            return box;

    return nullptr;
}
} // namespace corvan
