#pragma once

#include "loopbench/face/BenchPalette.h"

namespace corvan
{
/** How a knob of the bench shows its value. */
enum class KnobText
{
    /** The value times 100, "%". */
    percent,
    /** The share of the range, "%". */
    percentOfRange,
    /** Whole milliseconds, " ms". */
    milliseconds,
    /** "999ms", then "1.00s". */
    delay,
    /** One decimal, "+" above 0. */
    decibels,
    /** "C", "L50", "R100". */
    pan
};

juce::String formatKnobValue (KnobText, double value, double minimum, double maximum);

/** What a typed text means to a knob that shows its value so, with or without the unit. */
double readKnobValue (KnobText, const juce::String& text, double minimum, double maximum);

/** The knob shows its value so, and reads a typed one back the same way. */
void setKnobText (juce::Slider&, KnobText, double minimum, double maximum);

/** The LENGTH knob's text: two decimals below 10 s, else one, and " s". */
juce::String formatLoopSeconds (double seconds);

/** A component that only holds controls placed in the face's own pixels, and lets clicks through elsewhere. */
class BenchPanel : public juce::Component
{
public:
    BenchPanel();

    /** Its bounds, given in the face's pixels. */
    void placeOnFace (juce::Rectangle<int> area) { setBounds (area); }

protected:
    /** A child of this panel, at a rectangle of the face. */
    void place (juce::Component&, juce::Rectangle<int> onFace);
};

/** A console key of the face. Toggle keys show their state as a lit lamp. */
void setUpKey (juce::Component& parent, juce::TextButton&, const juce::String& caption, const juce::String& tooltip,
               juce::LookAndFeel& look, bool toggles = false);

/** A caption that lets clicks through. */
void setUpLabel (juce::Component& parent, juce::Label&, const juce::String& text, juce::Justification);

/** A rotary knob dragged up and down, with a read-only value box beneath it. */
void styleKnob (juce::Slider&, int boxWidth);

/** The knob and its value box show the value, changed or not, and nobody hears of it. */
void setKnobSilently (juce::Slider&, double value);

/** Lights the key or puts it out, and nobody hears of it; a key that is as it should be is not repainted. */
void showLit (juce::Button&, bool lit);

/** The knob's colours from the palette. */
void colourKnob (juce::Slider&, const BenchPalette&);

/** A key whose right button opens a menu, where a plain key would take it for a click. */
class MenuKey : public juce::TextButton
{
public:
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    std::function<void()> onRightPress;
};

/** A drop-down list whose text is small enough for a narrow box. */
class CompactComboBox : public juce::ComboBox
{
public:
    void resized() override;
};

/** The bench's fonts, by height. */
juce::Font benchFont (float height);
} // namespace corvan
