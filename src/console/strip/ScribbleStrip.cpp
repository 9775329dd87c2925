/*
 * Shows a track's name as a label that can be typed into, styled for the surface its strip is on.
 * Placing it settles the look first, then the colours, bounds and tilt, as the later steps read
 * what the earlier ones set. While the name is edited, the label listens to the editor's keys to
 * catch Tab.
 */
#include "console/strip/ScribbleStrip.h"

#include "appearance/Fonts.h"
#include "console/BenchColours.h"

namespace corvan
{
namespace
{
constexpr float evenLeanDegrees = -2.0f, oddLeanDegrees = 1.5f;

juce::Rectangle<int> framedBySkin (juce::Rectangle<int> bounds, const SkinOptions& options)
{
    const auto& framing = options.framing;
    // The scale can enlarge the text's box but not shrink it. A height of 20 at scale 1.5 becomes
    // 30, with 5 more on either side of the centre.
    const auto height = juce::roundToInt ((float) bounds.getHeight() * juce::jmax (1.0f, framing.textScale));
    const auto withTape = options.textLinked ? juce::Point (framing.tapeX, framing.tapeY) : juce::Point<int>();

    return bounds.withSizeKeepingCentre (bounds.getWidth(), height).translated (framing.textX, framing.textY)
           + withTape;
}
} // namespace

ScribbleStrip::ScribbleStrip()
{
    setJustificationType (juce::Justification::centred);
    setFont (boldFont (22.0f));
    setEditable (true, false, false);
    setWantsKeyboardFocus (false);
}

ScribbleStrip::~ScribbleStrip()
{
    // `markerLook` is a member and goes before the Label base does, so the component must let go
    // of it here.
    setLookAndFeel (nullptr);
}

void ScribbleStrip::place (juce::Rectangle<int> stockBounds, const StripStyle& style, int track)
{
    const auto onChassis = style.isOnChassis();
    const SkinOptions options = onChassis ? skin->optionsInForce() : SkinOptions();

    if (onChassis)
    {
        // This must come before `takeColours`, which reads the ink from `markerLook`.
        markerLook.follow (*skin);
    }
    else
    {
        markerLook.textScale = 1.0f;
        markerLook.fontName.clear();
    }

    setLookAndFeel (style.isInMixer() ? nullptr : &markerLook);
    takeColours (style);
    setBounds (framedBySkin (stockBounds, options));

    const auto lean = onChassis && options.markerEffect ? (track % 2 == 0 ? evenLeanDegrees : oddLeanDegrees) : 0.0f;
    // Taken after `setBounds`, so that the name turns about its new centre. The transform replaces
    // the last one, so repeated calls do not add up.
    const auto centre = getBounds().toFloat().getCentre();
    setTransform (juce::AffineTransform::rotation (juce::degreesToRadians (lean), centre.x, centre.y));
}

// Away from the chassis and the bench, `style.flat` is read without a test, so it must be set
// there.
void ScribbleStrip::takeColours (const StripStyle& style)
{
    const auto ink = style.isOnChassis() ? markerLook.inkColour
                     : style.isOnBench() ? benchTextColour()
                                         : style.flat->palette.cDark;

    const auto boxed = ! style.isOnChassis() && ! style.isOnBench();
    const auto clear = juce::Colours::transparentBlack;

    setColour (textColourId, ink);
    setColour (textWhenEditingColourId, ink);
    setColour (backgroundWhenEditingColourId, boxed ? style.flat->fieldBackground() : clear);
    setColour (outlineWhenEditingColourId, boxed ? style.flat->fieldOutline() : clear);
}

void ScribbleStrip::showName (const juce::String& name)
{
    if (! isBeingEdited())
        setText (name, juce::dontSendNotification);
}

void ScribbleStrip::editorShown (juce::TextEditor* field)
{
    field->setJustification (juce::Justification::centred);
    field->setColour (juce::CaretComponent::caretColourId, findColour (textWhenEditingColourId));
    // A key listener is asked before the editor itself, which is how Tab gets here first.
    field->addKeyListener (this);
    Label::editorShown (field);
}

bool ScribbleStrip::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    if (! key.isKeyCode (juce::KeyPress::tabKey))
        return false;

    if (onTab)
        onTab (key.getModifiers().isShiftDown() ? -1 : 1);

    // Tab is used up even when nobody set `onTab`, so it neither enters the text nor moves the
    // focus.
    return true;
}
} // namespace corvan
