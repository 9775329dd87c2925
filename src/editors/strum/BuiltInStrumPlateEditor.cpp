/*
 * Plays and draws a strum plate whose sweep position is one engine parameter, spPlate. Positions
 * are written in the pixels of a 1344 by 768 picture, and artwork() turns them into editor pixels
 * for both layOut() and paint(), so controls and drawing scale together. The mouse handlers write
 * the position through setStrumPosition(), while followEngine() compares it with the last one
 * shown and repaints the plate, whoever moved it. A null minimalLook() selects the skinned
 * drawing. Without a strum engine the controls are not made and their pointers stay null.
 */
#include "editors/strum/BuiltInStrumPlateEditor.h"

#include "appearance/Fonts.h"
#include "appearance/StockImages.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "instruments/synths/StrumPlateEngine.h"

namespace corvan
{
namespace
{
constexpr float artworkWidth = 1344.0f, artworkHeight = 768.0f;
constexpr juce::uint32 skinnedInk = 0xffe9dfca;

InstrumentEditor::Design strumPlateDesign()
{
    // 1200 by 675 is a little wider in proportion than the 1344 by 768 artwork, so scaleX() is
    // about 0.893 and scaleY() about 0.879: the two must not be swapped.
    return { .width = 1200,
             .height = 675,
             .refreshMs = 41,
             .hasMidiLearn = false,
             .hasPresetSteps = false,
             .hasTitleRule = false,
             .hasPresetKey = false,
             .keyboardOctave = 3 };
}

// A null look stands for the skinned face, which has one fixed ink; the Minimal UI takes its ink
// from the palette.
juce::Colour inkOf (const ModernLookAndFeel* minimal)
{
    if (minimal == nullptr)
        return juce::Colour (skinnedInk);

    return minimal->palette.isDark ? juce::Colour (0xffe8ecef) : minimal->palette.cDark;
}

// A key that holds a toggle state stays lit; one that is never toggled, such as the ? key here,
// lights only while it is pressed.
bool isLit (const juce::Button& key, bool down)
{
    return key.getToggleState() || down;
}
} // namespace

void BuiltInStrumPlateEditor::SwitchLook::drawButtonBackground (juce::Graphics& g, juce::Button& key,
                                                                const juce::Colour&, bool, bool down)
{
    const auto lit = isLit (key, down);

    // The parameter down hides the picture of that name, hence this->down. Both pictures must be
    // valid: with one missing, both states are drawn flat, so a key never mixes the two styles.
    if (minimalLook() == nullptr && up.isValid() && this->down.isValid())
    {
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (lit ? this->down : up, key.getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
        return;
    }

    // Inset by 1.5 px so that the outline, which reaches 0.75 px beyond the box, is not cut off at
    // the key's edge. A key of 80 by 40 gives a box of 77 by 37 and a corner of 37 * 0.28 = 10.36.
    const auto box = juce::Rectangle (1.5f, 1.5f, (float) key.getWidth() - 3.0f, (float) key.getHeight() - 3.0f);
    const auto corner = std::min (box.getWidth(), box.getHeight()) * 0.28f;
    g.setColour (juce::Colour (lit ? 0xff4fc3f7 : 0xffc4ccd2));
    g.fillRoundedRectangle (box, corner);
    // The cast selects the withAlpha() that counts to 255, so 0x80 is about half; the float
    // overload expects 0 to 1.
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x80));
    g.drawRoundedRectangle (box, corner, 1.5f);
}

void BuiltInStrumPlateEditor::SwitchLook::drawButtonText (juce::Graphics& g, juce::TextButton& key, bool, bool down)
{
    const auto lit = isLit (key, down);
    const auto text = key.getButtonText();

    // The same test as in drawButtonBackground(), so that the letters suit the ground they are
    // drawn on.
    if (minimalLook() == nullptr && up.isValid() && this->down.isValid())
    {
        if (text.isEmpty())
            return;

        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xeb));
        // The letters take 42% of the key's height but never less than 9: a key 39 px high gets
        // 16.4, and one under about 21 px gets the floor.
        g.setFont (boldFont (std::max ((float) key.getHeight() * 0.42f, 9.0f)));
        // One pixel lower while lit, so the letters go down with the key.
        g.drawText (text, key.getLocalBounds().translated (0, lit ? 1 : 0), juce::Justification::centred);
        return;
    }

    g.setColour (lit ? juce::Colours::black.withAlpha ((juce::uint8) 0xcc) : juce::Colour (0xff34495e));
    g.setFont (boldFont (std::max (((float) key.getHeight() - 3.0f) * 0.42f, 9.0f)));
    // The strum-only key has no text of its own, so here it reads ON or OFF, while on its pictures
    // it stays blank.
    g.drawText (text.isNotEmpty() ? text : (lit ? "ON" : "OFF"), key.getLocalBounds(), juce::Justification::centred);
}

void BuiltInStrumPlateEditor::KnobLook::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                          float position, float start, float end, juce::Slider& knob)
{
    // The width is the divisor below, so an absent strip goes to the stock drawing instead.
    if (! strip.isValid() || strip.getWidth() <= 0)
    {
        LookAndFeel_V4::drawRotarySlider (g, x, y, width, height, position, start, end, knob);
        return;
    }

    // The strip is read as square frames stacked downwards, the first for position 0, so it must
    // be at least as tall as it is wide. A strip of 100 by 6400 holds 64 frames: last is 63, and
    // position 0.5 gives 31.5, cut to frame 31.
    const auto frame = strip.getWidth();
    const auto last = strip.getHeight() / frame - 1;
    const auto index = std::clamp ((int) ((float) last * position), 0, last);

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (strip, x, y, width, height, 0, frame * index, frame, frame);
}

// In the body the name entry means the parameter, which has been moved from; engine() and the
// initialiser of midiOut read the inherited member instead.
BuiltInStrumPlateEditor::BuiltInStrumPlateEditor (SpoolvaneDelayAudioProcessor& processor,
                                                  std::shared_ptr<InstrumentPlugin> entry)
    : InstrumentEditor (processor, std::move (entry), strumPlateDesign()),
      faceImage (stockImage (FixedImage::strumPlateFace))
{
    // Loaded whichever look is in use, so that a later change of look finds the pictures ready.
    switchLook.up = stockImage (FixedImage::strumButtonUp);
    switchLook.down = stockImage (FixedImage::strumButtonDown);
    knobLook.strip = stockImage (FixedImage::strumKnob);

    // With no parameters to bind, the control pointers stay null, which is why layOut(),
    // lookAndFeelChanged(), paint() and the destructor test them.
    if (engine() == nullptr)
        return;

    sound = addChoice ("spPreset");
    noteLength = addKnob ("spNoteLen");
    octaveRange = addKnob ("spOctave");
    strumOnly = addToggle ("spStrumOnly");
    power = addToggle ("spPower");

    // Without a text box the drawing gets the whole square that layOut() gives the knob.
    for (auto* knob : { noteLength, octaveRange })
        knob->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);

    strumOnly->setButtonText ({});
    // The key draws nothing but still takes the clicks; paint() shows its state as a lamp within
    // its bounds.
    power->setLookAndFeel (&hiddenLook);

    // The face carries the captions, and the Minimal UI draws them where the face has them.
    for (const auto* attribute : { "spPreset", "spNoteLen", "spOctave" })
        captionOf (attribute)->setVisible (false);

    // A click on the ? key leaves the keyboard focus where it is.
    helpButton.setWantsKeyboardFocus (false);
    helpButton.setMouseClickGrabsKeyboardFocus (false);
    helpButton.onClick = [this] { showHelp(); };
    addAndMakeVisible (helpButton);

    for (auto* key : { strumOnly, &getKbdButton(), &helpButton })
        key->setLookAndFeel (&switchLook);

    addAndMakeVisible (midiOut);

    takeDesignSize();
    // Called directly to give the knobs their look and the lists their colours for the first time;
    // it needs the controls made above.
    lookAndFeelChanged();
}

BuiltInStrumPlateEditor::~BuiltInStrumPlateEditor()
{
    // From here on lookAndFeelChanged() stops after the base class's part and followEngine() does
    // nothing.
    isBeingDeleted = true;

    // The looks are members of this class and are destroyed before whatever the base class holds,
    // so each control must let go of its look first. The list names its type because the pointers
    // are of different classes.
    for (juce::Component* component : std::initializer_list<juce::Component*> { noteLength, octaveRange, strumOnly,
                                                                                power, &getKbdButton(), &helpButton })
        if (component != nullptr)
            component->setLookAndFeel (nullptr);
}

// Null when there is no entry, when the entry has no engine, or when its engine is of another
// kind; callers must test it.
StrumPlateEngine* BuiltInStrumPlateEditor::engine() const
{
    return entry != nullptr ? dynamic_cast<StrumPlateEngine*> (entry->engine.get()) : nullptr;
}

float BuiltInStrumPlateEditor::scaleX() const noexcept
{
    return (float) getWidth() / artworkWidth;
}

float BuiltInStrumPlateEditor::scaleY() const noexcept
{
    return (float) faceHeight() / artworkHeight;
}

// The embedded keyboard takes its height from the bottom, and the face is fitted into what remains
// above it.
int BuiltInStrumPlateEditor::faceHeight() const noexcept
{
    return getHeight() - (isKeyboardShown() ? EmbeddedInstrumentKeyboard::height : 0);
}

juce::Point<int> BuiltInStrumPlateEditor::artworkPoint (float x, float y) const
{
    return { juce::roundToInt (scaleX() * x), juce::roundToInt (scaleY() * y) };
}

// Takes two corners, not a corner and a size. Each corner is rounded by itself, so areas that
// share an edge in the artwork share it on screen. At 1200 by 675 without the keyboard, the
// plate's 255 to 1090 across becomes 228 to 973.
juce::Rectangle<int> BuiltInStrumPlateEditor::artwork (float x0, float y0, float x1, float y1) const
{
    return { artworkPoint (x0, y0), artworkPoint (x1, y1) };
}

void BuiltInStrumPlateEditor::layOut()
{
    const auto minimal = minimalLook() != nullptr;

    plateArea = artwork (255, 540, 1090, 650);
    helpButton.setBounds (artwork (70, 92, 148, 136));
    // In the Minimal UI paint() prints the title across 462 to 882 and down 66 to 112, which would
    // run into the key's place on the face, so the key moves to the lower right.
    getKbdButton().setBounds (minimal ? artwork (1160, 650, 1260, 692) : artwork (628, 94, 720, 134));
    midiOut.setBounds (artwork (166, 178, 416, 212));

    if (power != nullptr)
        power->setBounds (artwork (1160, 92, 1310, 212));

    if (strumOnly != nullptr)
        strumOnly->setBounds (artwork (940, 360, 1064, 414));

    if (sound != nullptr)
        sound->setBounds (artwork (452, 152, 892, 192));

    // Both sides come from scaleX(), so the knobs stay square although the two scales differ. At a
    // width of 1200 the side is 109, and the first knob, centred on 321, starts at 321 - 54 = 267.
    const auto side = juce::roundToInt (scaleX() * 122.0f);

    if (noteLength != nullptr)
        noteLength->setBounds (artworkPoint (360, 360).x - side / 2, artworkPoint (360, 360).y - side / 2, side, side);

    if (octaveRange != nullptr)
        octaveRange->setBounds (artworkPoint (682, 362).x - side / 2, artworkPoint (682, 362).y - side / 2, side, side);
}

void BuiltInStrumPlateEditor::lookAndFeelChanged()
{
    InstrumentEditor::lookAndFeelChanged();

    if (isBeingDeleted)
        return;

    const auto minimal = minimalLook() != nullptr;

    // KnobLook does not ask which look is in use, as SwitchLook does at each drawing, so it is
    // swapped here. Null hands the knob back to the look it inherits from its parent.
    for (auto* knob : { noteLength, octaveRange })
        if (knob != nullptr)
            knob->setLookAndFeel (minimal ? nullptr : &knobLook);

    // The cast gives both entries one pointer type, which the list needs; sound is null when there
    // is no engine.
    for (auto* list : { sound, static_cast<juce::ComboBox*> (&midiOut) })
    {
        if (list == nullptr)
            continue;

        list->setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff15171b));
        list->setColour (juce::ComboBox::textColourId, juce::Colour (skinnedInk));
        list->setColour (juce::ComboBox::outlineColourId, juce::Colours::black);
        list->setColour (juce::ComboBox::arrowColourId, juce::Colour (skinnedInk));
    }

    // The KBD key has a different place in each look, so a repaint alone would not do.
    resized();
    repaint();
}

// Maps x linearly from the plate's left edge, 0, to its right edge, the end of the parameter's
// range. With the plate from 228 to 973, x = 600.5 gives 372.5 / 745, half the range. Beyond the
// edges the value stays at the nearer end.
void BuiltInStrumPlateEditor::setStrumPosition (float x)
{
    auto* strum = engine();

    if (strum == nullptr)
        return;

    const auto left = (float) plateArea.getX();
    // A width of at least 1 keeps the division below from dividing by zero before the plate has
    // been laid out.
    const auto right = left + (float) std::max (plateArea.getWidth(), 1);
    const auto range = strum->params.spPlate.spec.range.end;

    strum->params.spPlate.set ((std::clamp (x, left, right) - left) * range / (right - left));
    // Moves the marker at once instead of at the next refresh.
    followEngine();
}

void BuiltInStrumPlateEditor::mouseDown (const juce::MouseEvent& event)
{
    if (plateArea.contains (event.getPosition()))
    {
        // Set only by a press on the plate, so a drag begun elsewhere never strums, while one
        // begun here goes on past the edges until the button is released.
        sweeping = true;
        setStrumPosition (event.position.x);
    }

    grabKeyboardFocus();
}

void BuiltInStrumPlateEditor::mouseDrag (const juce::MouseEvent& event)
{
    if (sweeping)
        setStrumPosition (event.position.x);
}

void BuiltInStrumPlateEditor::mouseUp (const juce::MouseEvent&)
{
    sweeping = false;
}

void BuiltInStrumPlateEditor::followEngine()
{
    const auto* strum = engine();

    if (strum == nullptr || isBeingDeleted)
        return;

    // The marker moves with the plate, the mouse, or the pitch wheel; nothing else is drawn again.
    if (const auto plate = strum->params.spPlate.get(); shownPlate != plate)
    {
        // shownPlate is empty at first and so differs from any value, which makes the first pass
        // repaint.
        shownPlate = plate;
        // At either end the marker, 3 px wide, reaches 1.5 px beyond the plate; the margin of 4
        // covers it.
        repaint (plateArea.expanded (4));
    }

    midiOut.follow();
}

void BuiltInStrumPlateEditor::showHelp()
{
    auto help = std::make_unique<juce::Label> (
        "help",
        "Hold a chord (the KBD panel, your MIDI keyboard, or a routed track), then sweep the STRUM PLATE (or your "
        "pitch wheel) to strum the held notes across octaves.\n\nNOTE LENGTH sets each strummed note's length (also "
        "mappable to CC1). OCTAVE RANGE sets how many octaves the chord spans across the plate. STRUM ONLY MODE "
        "silences the held chord so you hear only the strums. POWER off = thru (the held chord plays straight, no "
        "strumming).\n\nPick a sound from the preset box, or 'MIDI Only' to use it purely as a MIDI effect and route "
        "it to another instrument slot (right-click the rack slot -> MIDI Out To).");
    help->setColour (juce::Label::backgroundColourId, juce::Colour (0xf0222222));
    help->setColour (juce::Label::textColourId, juce::Colour (0xffdddddd));
    help->setJustificationType (juce::Justification::topLeft);
    help->setBorderSize (juce::BorderSize<int> (14));
    // The call-out box fits itself around its content, so the label needs its size before it is
    // handed over. The box then owns the label and deletes itself when dismissed.
    help->setSize (430, 250);

    // Inside the editor, so that it stays above the tool window and scales with it.
    juce::CallOutBox::launchAsynchronously (std::move (help), helpButton.getBounds(), this);
}

void BuiltInStrumPlateEditor::paint (juce::Graphics& g)
{
    const auto* minimal = minimalLook();
    const auto ink = inkOf (minimal);
    const auto sy = scaleY();
    const auto face = juce::Rectangle (0, 0, getWidth(), faceHeight());

    // Position and box are in artwork units, but size is in editor pixels: callers multiply by sy
    // themselves, so that each can set its own smallest size. The text takes the colour set last.
    const auto print = [&] (const juce::String& text, float x, float y, float width, float height, float size,
                            juce::Justification justification = juce::Justification::centred)
    {
        g.setFont (boldFont (size));
        g.drawText (text, artwork (x, y, x + width, y + height), justification);
    };

    if (minimal == nullptr)
    {
        // The face covers only faceHeight(), so the black fill also serves the strip below it, and
        // the whole editor if the picture is missing.
        g.fillAll (juce::Colours::black);

        if (faceImage.isValid())
            g.drawImage (faceImage, face.toFloat(), juce::RectanglePlacement::stretchToFit);
    }
    else
    {
        const auto& palette = minimal->palette;
        g.fillAll (palette.cChassis1);
        g.setColour (ink);
        print ("QVZ STRUM PLATE", 462, 66, 420, 46, std::max (30.0f * sy, 14.0f));

        struct Caption
        {
            const char* text;
            float x, y, size;
        };

        // Each x and y is the centre of a box of 260 by 26: NOTE LENGTH at 356, 262 spans 226 to
        // 486 and 249 to 275. The first entry names Caption so that the type of the list can be
        // deduced.
        for (const auto& caption : { Caption { "NOTE LENGTH", 356, 262, 20 },
                                     { "SHORT", 266, 448, 15 },
                                     { "LONG", 453, 448, 15 },
                                     { "OCTAVE RANGE", 682, 236, 20 },
                                     { "STRUM ONLY MODE", 1002, 300, 20 },
                                     { "POWER", 1229, 175, 20 } })
            print (caption.text, caption.x - 130, caption.y - 13, 260, 26, std::max (caption.size * sy, 9.0f));

        // Centres of the numbers 1 to 8, clockwise around the octave knob at 682, 362 from its
        // lower left to its lower right. Their order is their numbering.
        constexpr std::array<juce::Point<float>, 8> octaveNumbers { { { 618, 433 },
                                                                      { 596, 381 },
                                                                      { 603, 327 },
                                                                      { 651, 289 },
                                                                      { 714, 290 },
                                                                      { 760, 326 },
                                                                      { 770, 383 },
                                                                      { 745, 435 } } };

        for (int octave = 1; const auto& centre : octaveNumbers)
            print (juce::String (octave++), centre.x - 16, centre.y - 13, 32, 26, std::max (20.0f * sy, 9.0f));

        const auto plate = plateArea.toFloat();
        const auto corner = 8.0f * sy;
        {
            // Ends the clip at the closing brace. Otherwise it would cut off the outer half of the
            // outline below and hide the lamp, which lies outside the plate.
            juce::Graphics::ScopedSaveState saved (g);
            juce::Path outline;
            outline.addRoundedRectangle (plate, corner);
            g.reduceClipRegion (outline);
            g.setGradientFill (
                juce::ColourGradient::vertical (palette.cStrip, plate.getY(), palette.cChassis2, plate.getBottom()));
            g.fillRect (plate);

            // The floor of 6 px keeps the lines apart on a small editor and the loops advancing,
            // as a step of 0 would never end them.
            const auto spacing = std::max (9.0f * sy, 6.0f);
            g.setColour ((palette.isDark ? juce::Colours::white : palette.cDark).withAlpha ((juce::uint8) 0x12));

            for (auto x = plate.getX(); x < plate.getRight(); x += spacing)
                g.fillRect (x, plate.getY(), 1.0f, plate.getHeight());

            for (auto y = plate.getY(); y < plate.getBottom(); y += spacing)
                g.fillRect (plate.getX(), y, plate.getWidth(), 1.0f);
        }

        g.setColour (ink.withAlpha ((juce::uint8) 0x59));
        g.drawRoundedRectangle (plate, corner, 1.5f);
    }

    // Printed in both looks, just above the list: the box ends at 158 + 20 = 178, where midiOut
    // begins.
    g.setColour (minimal == nullptr ? ink.withAlpha ((juce::uint8) 230) : ink);
    print ("MIDI OUT", 166, 158, 250, 20, std::max (17.0f * sy, 9.0f), juce::Justification::centredLeft);

    if (const auto* strum = engine())
    {
        // The inverse of setStrumPosition(): half the range on a plate from 228 to 973 gives x =
        // 600.5, and the marker spans 599 to 602. The clamp keeps it on the plate for values set
        // elsewhere.
        const auto position =
            std::clamp (strum->params.spPlate.get() / strum->params.spPlate.spec.range.end, 0.0f, 1.0f);
        const auto x = (float) plateArea.getX() + (float) plateArea.getWidth() * position;
        g.setColour (minimal != nullptr ? minimal->palette.cAccent
                                        : juce::Colours::white.withAlpha ((juce::uint8) 0x8c));
        g.fillRect (x - 1.5f, (float) plateArea.getY(), 3.0f, (float) plateArea.getHeight());
    }

    // Centred at 120 down, between the power key's 92 and 212, so a repaint of that transparent
    // key draws the lamp again too. Without a power key it shows as off.
    const auto lampSize = std::max (20.0f * sy, 8.0f);
    const auto lamp = artworkPoint (1229, 120).toFloat();
    const auto on = power != nullptr && power->getToggleState();
    g.setColour (on                   ? juce::Colour (0xff33d17a)
                 : minimal != nullptr ? ink.withAlpha ((juce::uint8) 0x40)
                                      : juce::Colour (0xff204030));
    g.fillEllipse (juce::Rectangle (lampSize, lampSize).withCentre (lamp));
}
} // namespace corvan
