/*
 * Shows the steps of an arpeggiator as a grid and lets the mouse edit them. The mouse handlers
 * write straight into the engine's params and then call edited(), while a timer compares
 * fingerprints to catch changes that come from elsewhere, such as the playing step. resized() sets
 * the rectangles that painting and hit-testing share, and yForNote() and noteAt() convert between
 * pitch and height in opposite directions. The engine is looked up anew on each use and may be
 * missing, in which case an empty grid of 16 steps is drawn and clicks do nothing.
 */
#include "editors/arp/ArpSeqGrid.h"

#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
constexpr int ratchetRowHeight = 20, octaveRowHeight = 50, rowGap = 4;
constexpr auto noteNames = std::array { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

struct Palette
{
    // The cell tint is given without an alpha, so it is invisible until paint() sets one.
    juce::uint32 background, cellTint, gridLine, beatLine, text, row, accent, playhead, dialBody;
};

constexpr Palette skinned { 0xff14170f, 0x1b2016,   0x22ffffff, 0x55ffffff, 0xffcfe8bf,
                            0xff0e100a, 0xff7bd88f, 0x3300ff66, 0xff33342f };
constexpr Palette minimalDark { 0xff202024, 0x2c2c31,   0x22ffffff, 0x44ffffff, 0xffd8dde3,
                                0xff17171a, 0xff1abc9c, 0x332980b9, 0xff33342f };
constexpr Palette minimalLight { 0xfff2f4f6, 0xffffff,   0x18000000, 0x33000000, 0xff34495e,
                                 0xffe7ebee, 0xff1abc9c, 0x332980b9, 0xffd7dde1 };

// Indexed by note / 12, which runs from 0 to 10 for the notes 0 to 127.
constexpr std::array<juce::uint32, 11> octaveColours { 0xffeaf3ff, 0xffd8ecff, 0xffc6ecf4, 0xffbdf0e2,
                                                       0xffc2f4cf, 0xffcdf6be, 0xffdcf7ad, 0xffe9f5a2,
                                                       0xfff2f0a0, 0xfff8e6a6, 0xfffbdcae };

juce::Colour at (juce::uint32 argb, float opacity)
{
    // Replaces the alpha that is in the colour and does not scale it: a grid line with alpha 0x22
    // drawn at 0.9 becomes almost opaque.
    return juce::Colour (argb).withAlpha (opacity);
}

juce::String nameWithOctave (int note)
{
    // Note 60 is C4, because 60 / 12 - 1 = 4. The note must not be negative, since it picks the
    // name by index.
    return noteNames[(size_t) (note % 12)] + juce::String (note / 12 - 1);
}

juce::Font labelFont()
{
    return plainFont (9.0f);
}
} // namespace

ArpSeqGrid::ArpSeqGrid (std::shared_ptr<InstrumentPlugin> entryToEdit) : entry (std::move (entryToEdit))
{
    startTimer (33);
}

ArpSeqGrid::~ArpSeqGrid()
{
    stopTimer();
    isModernLook = nullptr;
    isDarkTheme = nullptr;
}

ArpSeqEngine* ArpSeqGrid::engine() const noexcept
{
    // Also null when the entry holds an engine of another kind.
    return entry != nullptr ? dynamic_cast<ArpSeqEngine*> (entry->engine.get()) : nullptr;
}

int ArpSeqGrid::getNumStepsShown() const noexcept
{
    const auto* arp = engine();
    // The clamp keeps step loops inside the params' arrays, and a count of at least 1 keeps
    // stepWidth() from dividing by zero.
    return arp != nullptr ? std::clamp (arp->params.seqLength.getInt(), 1, ArpSeqParams::maxSteps) : 16;
}

float ArpSeqGrid::stepWidth() const noexcept
{
    return (float) noteArea.getWidth() / (float) getNumStepsShown();
}

int ArpSeqGrid::stepAt (float x) const noexcept
{
    const auto width = stepWidth();
    const auto step = width > 0.0f ? (int) ((x - (float) noteArea.getX()) / width) : 0;
    // A mouse dragged past either side stays on the first or last step. A grid without width gives
    // step 0.
    return std::clamp (step, 0, getNumStepsShown() - 1);
}

float ArpSeqGrid::yForNote (int note) const noexcept
{
    // The strip at the top belongs to the step switches, so pitches share just the height below
    // it. At least 1, as noteAt() divides by the same measure.
    const auto pitchHeight = (float) std::max (noteArea.getHeight() - stripHeight, 1);
    // With one octave shown, C lies at the bottom and B at the top, whatever the note's octave.
    // Otherwise the window starts at lowNote: from 36 with a span of 48, note 60 sits at 0.5,
    // halfway up. Notes outside the window are pinned to its edge.
    const auto position = oneOctaveView
                              ? (float) ((note % 12 + 12) % 12) / 11.0f
                              : std::clamp ((float) (note - lowNote) / (float) std::max (noteSpan, 1), 0.0f, 1.0f);

    return (float) (noteArea.getY() + stripHeight) + pitchHeight * (1.0f - position);
}

int ArpSeqGrid::noteAt (float y, int step) const noexcept
{
    // Does not check for a missing engine, so callers must have done so, as the mouse handlers do.
    const auto& params = engine()->params;
    const auto pitchHeight = (float) std::max (noteArea.getHeight() - stripHeight, 1);
    const auto position = 1.0f - std::clamp ((y - (float) (noteArea.getY() + stripHeight)) / pitchHeight, 0.0f, 1.0f);

    int note = 0;

    if (oneOctaveView)
    {
        // This view says nothing about the octave, so the step keeps its own: a step at 64 clicked
        // at the very top becomes 60 + 11 = 71.
        const auto current = step < ArpSeqParams::maxSteps ? params.stepNote[(size_t) step].get() : 60;
        note = 12 * (current / 12) + std::clamp (juce::roundToInt (position * 11.0f), 0, 11);
    }
    else
    {
        note = juce::roundToInt ((float) noteSpan * position) + lowNote;
    }

    // A step in octave 10 can reach 120 + 11 = 131, hence the clamp to the MIDI range before the
    // snap.
    return params.snapToScale (std::clamp (note, 0, 127));
}

int ArpSeqGrid::shownNote (int step) const noexcept
{
    const auto& params = engine()->params;
    // Snaps a copy for display. The stored note is left alone, so it shows again once the scale is
    // switched off.
    return params.snapToScale (std::clamp (params.stepNote[(size_t) step].get(), 0, 127));
}

void ArpSeqGrid::fitNoteRange()
{
    const auto* arp = engine();

    if (arp == nullptr)
        return;

    // Begin at the opposite ends, so that the first step replaces both.
    auto lowest = 127, highest = 0;

    for (int step = 0; step < getNumStepsShown(); ++step)
    {
        lowest = std::min (lowest, shownNote (step));
        highest = std::max (highest, shownNote (step));
    }

    // Leaves about an octave of room on both sides. Notes from 60 to 67 give 48 to 84. That span
    // of 36 is widened to 48, the start becomes 66 - 24 = 42 and is rounded down to the C at 36,
    // so the window shows 36 to 84.
    const auto low = std::max (12 * (lowest / 12) - 12, 0);
    const auto high = std::min (12 * (highest / 12) + 24, 127);
    const auto span = std::clamp (high - low, 48, 96);
    auto start = (low + high) / 2 - span / 2;

    // Very low notes push the start below zero: if all are in octave 0, it is 12 - 24 = -12.
    if (start < 0)
        start = 0;
    else
        start = std::min (12 * (std::min (start, 127 - span) / 12), 127 - span);

    noteSpan = span;
    lowNote = start;
}

void ArpSeqGrid::setOctaveAt (float y, int step)
{
    auto& note = engine()->params.stepNote[(size_t) step];
    const auto height = (float) std::max (octaveRow.getHeight(), 1);
    const auto proportion = std::clamp ((y - (float) octaveRow.getY()) / height, 0.0f, 1.0f);
    // The bottom edge of the row gives octave 1 and the top edge 8. These are values of note / 12,
    // one more than the number paint() writes under the dial.
    const auto octave = std::clamp (juce::roundToInt ((1.0f - proportion) * 7.0f) + 1, 1, 8);

    // Keeps the pitch class and swaps the octave: 64 moved to octave 3 becomes 4 + 36 = 40. The
    // highest result is 11 + 96 = 107.
    note = std::min (note.get() % 12 + 12 * octave, 107);
}

void ArpSeqGrid::edited()
{
    repaint();

    if (onEdited)
        onEdited();
}

void ArpSeqGrid::mouseDown (const juce::MouseEvent& event)
{
    auto* arp = engine();

    if (arp == nullptr)
        return;

    auto& params = arp->params;
    const auto position = event.position;
    const auto step = stepAt (position.x);
    const auto index = (size_t) step;
    // An octave drag goes on changing this step even when the mouse strays sideways over others.
    dragStep = step;
    // Cleared first, so that a click on the strip or on the ratchet row does not turn into a drag.
    drag = Drag::none;

    if (noteArea.contains (position.toInt()))
    {
        // The strip switches the step on or off and leaves its note alone, while a click below it
        // sets the note and always switches the step on.
        if (position.y < (float) (noteArea.getY() + stripHeight))
        {
            params.stepActive[index] = ! params.stepActive[index].get();
        }
        else
        {
            drag = Drag::notes;
            params.stepNote[index] = noteAt (position.y, step);
            params.stepActive[index] = true;
        }
    }
    else if (octaveRow.contains (position.toInt()))
    {
        drag = Drag::octave;
        setOctaveAt (position.y, step);
    }
    else if (ratchetRow.contains (position.toInt()))
    {
        // Counts up to maxRatchet and then starts again at 1, because the remainder is 0 at the
        // maximum.
        params.stepRatchet[index] = params.stepRatchet[index].get() % ArpSeqParams::maxRatchet + 1;
    }
    else
    {
        // A click on the labels or in the gap changes nothing, so it must not reach edited().
        return;
    }

    edited();
}

void ArpSeqGrid::mouseDrag (const juce::MouseEvent& event)
{
    auto* arp = engine();

    if (arp == nullptr || drag == Drag::none)
        return;

    if (drag == Drag::notes)
    {
        // The step is worked out anew for each event, so one drag can draw a melody across the
        // grid.
        const auto step = stepAt (event.position.x);
        arp->params.stepNote[(size_t) step] = noteAt (event.position.y, step);
        arp->params.stepActive[(size_t) step] = true;
    }
    else
    {
        setOctaveAt (event.position.y, dragStep);
    }

    edited();
}

void ArpSeqGrid::mouseUp (const juce::MouseEvent&)
{
    drag = Drag::none;
}

void ArpSeqGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Moves the window by two semitones for each event. Its top may not pass 127, so with a span
    // of 48 the start ends at 79.
    lowNote = std::clamp (lowNote + (wheel.deltaY > 0.0f ? 2 : -2), 0, std::max (0, 127 - noteSpan));
    repaint();
}

void ArpSeqGrid::resized()
{
    auto area = getLocalBounds();
    // Taken from the bottom up, and the notes get what remains. When the height is short, the
    // ratchet row is served first and the others shrink, down to nothing.
    ratchetRow = area.removeFromBottom (std::min (area.getHeight(), ratchetRowHeight));
    octaveRow = area.removeFromBottom (std::min (area.getHeight(), octaveRowHeight));
    area.removeFromBottom (std::min (area.getHeight(), rowGap));

    labelColumn = area.removeFromLeft (std::min (area.getWidth(), labelWidth));
    noteArea = area;

    // The rows lose the same width on the left as the notes do. stepAt() measures from the note
    // area, so its columns hold for the rows just because of this.
    for (auto* row : { &octaveRow, &ratchetRow })
        row->removeFromLeft (std::min (row->getWidth(), labelWidth));
}

juce::int64 ArpSeqGrid::fingerprint() const noexcept
{
    const auto* arp = engine();

    if (arp == nullptr)
        return 0;

    const auto& params = arp->params;
    // Unsigned, so that it may wrap.
    juce::uint64 hash = 17;
    // Multiplying before each addition makes the order count, so two steps that swap their values
    // still change the result.
    const auto mix = [&hash] (juce::int64 value) { hash = hash * 1000003u + (juce::uint64) value; };

    // Rounded to hundredths, so a smaller change may go unnoticed. A new value that paint()
    // depends on has to be mixed in here too, or the timer will not see it change.
    for (const auto* control : { &params.seqLength, &params.scaleEnabled, &params.scaleRoot, &params.scaleType })
        mix (juce::roundToInt (control->get() * 100.0f));

    // Covers the steps beyond the current length as well, so a change to a hidden step also causes
    // a repaint.
    for (size_t step = 0; step < ArpSeqParams::maxSteps; ++step)
    {
        mix (params.stepActive[step] ? 1 : 0);
        mix (params.stepNote[step]);
        mix (params.stepVel[step]);
        mix (params.stepRatchet[step]);
        mix (juce::roundToInt (params.stepGate[step] * 1000.0f));
    }

    mix (arp->playingStep);
    mix (oneOctaveView ? 1 : 0);
    mix (lowNote);
    mix (noteSpan);
    return (juce::int64) hash;
}

void ArpSeqGrid::timerCallback()
{
    if (const auto now = fingerprint(); now != drawn)
    {
        // Stored right away, so that later ticks do not ask for the same repaint again.
        drawn = now;
        repaint();
    }
}

void ArpSeqGrid::paint (juce::Graphics& g)
{
    const auto& colours = ! isModernLook() ? skinned : isDarkTheme() ? minimalDark : minimalLight;
    const auto* arp = engine();
    const auto numSteps = getNumStepsShown();
    const auto width = stepWidth();
    const auto pitchHeight = (float) std::max (noteArea.getHeight() - stripHeight, 1);
    const auto left = (float) noteArea.getX();

    // Records what is about to be drawn. A repaint asked for by edited() is thus not repeated at
    // the next tick.
    drawn = fingerprint();

    g.setColour (juce::Colour (colours.background));
    g.fillRect (noteArea);
    g.fillRect (labelColumn);

    const auto firstPitch = oneOctaveView ? 0 : lowNote;
    const auto lastPitch = oneOctaveView ? 11 : lowNote + noteSpan;

    if (arp != nullptr && arp->params.scaleEnabled.isOn())
    {
        // A band is one semitone high and centred on its pitch. With one octave shown, just the
        // pitches 0 to 11 are visited.
        const auto bandHeight = pitchHeight / (oneOctaveView ? 12.0f : (float) std::max (noteSpan, 1));
        const auto root = arp->params.scaleRoot.getInt();

        for (int pitch = firstPitch; pitch <= lastPitch; ++pitch)
        {
            // The second remainder keeps the interval from 0 to 11 when the pitch is below the
            // root: pitch 0 with root 7 gives -7, and then 5. Interval 0 is the root itself, which
            // gets the accent colour.
            const auto interval = ((pitch - root) % 12 + 12) % 12;

            if (! isNoteInScale (arp->params.scaleType.getInt(), interval))
                continue;

            g.setColour (interval == 0 ? at (colours.accent, 0.16f) : juce::Colours::white.withAlpha (0.06f));
            g.fillRect (juce::Rectangle<float> (left, yForNote (pitch) - bandHeight / 2.0f, (float) noteArea.getWidth(),
                                                bandHeight));
        }
    }

    g.setFont (labelFont());

    const auto drawLabel = [&] (const juce::String& text, float y)
    {
        g.drawText (text, labelColumn.getX() + 2, (int) y - 7, labelColumn.getWidth() - 3, 14,
                    juce::Justification::centredLeft);
    };

    if (oneOctaveView)
    {
        for (int pitch = 0; pitch < 12; ++pitch)
        {
            // A name of one letter has no sharp. Sharps get a fainter line and no label.
            const auto natural = juce::String (noteNames[(size_t) pitch]).length() == 1;
            const auto y = yForNote (pitch);
            g.setColour (at (colours.gridLine, natural ? 0.9f : 0.4f));
            g.fillRect (juce::Rectangle<float> (left, y, (float) noteArea.getWidth(), 1.0f));

            if (natural)
            {
                g.setColour (at (colours.text, 0.65f));
                drawLabel (noteNames[(size_t) pitch], y);
            }
        }
    }
    else
    {
        // Begins at the first C in the window, rounding up: 38 gives 49 / 12 * 12 = 48, while 36
        // stays 36.
        for (int pitch = (lowNote + 11) / 12 * 12; pitch <= lowNote + noteSpan; pitch += 12)
        {
            const auto y = yForNote (pitch);
            g.setColour (juce::Colour (colours.gridLine));
            g.fillRect (juce::Rectangle<float> (left, y, (float) noteArea.getWidth(), 1.0f));
            g.setColour (at (colours.text, 0.6f));
            drawLabel (nameWithOctave (pitch), y);
        }
    }

    if (arp != nullptr)
    {
        const auto& params = arp->params;

        // A playing step outside the shown ones draws no playhead. It is painted before the cells,
        // so their tint and bars lie over it.
        if (const auto playing = arp->playingStep.get(); juce::isPositiveAndBelow (playing, numSteps))
        {
            g.setColour (juce::Colour (colours.playhead));
            g.fillRect (juce::Rectangle<float> (left + width * (float) playing, (float) noteArea.getY(), width,
                                                (float) noteArea.getHeight()));
        }

        for (int i = 0; i < numSteps; ++i)
        {
            const auto index = (size_t) i;
            const auto x = left + width * (float) i;
            const auto active = params.stepActive[index].get();
            const auto top = (float) noteArea.getY();

            g.setColour (juce::Colour (colours.cellTint).withAlpha (active ? 0.5f : 0.15f));
            g.fillRect (juce::Rectangle<float> (x + 1.0f, top + 1.0f, std::max (width - 2.0f, 0.0f),
                                                std::max ((float) noteArea.getHeight() - 2.0f, 0.0f)));

            g.setColour (juce::Colour (i % 4 == 0 ? colours.beatLine : colours.gridLine));
            g.fillRect (juce::Rectangle<float> (x, top, 1.0f, (float) noteArea.getHeight()));

            const auto note = shownNote (i);
            const auto y = yForNote (note);
            const auto octaveColour = juce::Colour (octaveColours[(size_t) std::clamp (note / 12, 0, 10)]);
            // The width follows the gate, from 35 percent of the room at 0 to all of it at 1. In a
            // cell 30 wide, a gate of 0.5 gives 26 * 0.675 = 17.55. It never gets narrower than 3,
            // so short gates stay visible.
            const auto bar = std::max (
                3.0f, (width - 4.0f) * (std::clamp (params.stepGate[index].get(), 0.0f, 1.0f) * 0.65f + 0.35f));
            // Maps the velocities 1 to 127 onto 0 to 1, so 64 gives 0.5. It sets how opaque the
            // bar is, but just for active steps.
            const auto velocity = std::clamp ((float) (params.stepVel[index] - 1) / 126.0f, 0.0f, 1.0f);

            g.setColour (octaveColour.withAlpha (active ? velocity * 0.42f + 0.22f : 0.13f));
            // A faint column reaches from the note down to the bottom, and the stronger bar drawn
            // next marks the pitch itself.
            g.fillRect (juce::Rectangle<float> (x + 2.0f, y, bar, (float) noteArea.getBottom() - y));
            g.setColour (octaveColour.withAlpha (active ? velocity * 0.45f + 0.55f : 0.4f));
            g.fillRect (juce::Rectangle<float> (x + 2.0f, y - 2.0f, bar, 4.0f));

            const juce::Rectangle cell ((int) x, noteArea.getY(), (int) width, stripHeight);

            if (active)
            {
                g.setColour (at (colours.accent, 0.22f));
                g.fillRect (cell);
            }

            g.setColour (active ? juce::Colour (colours.text) : at (colours.text, 0.4f));
            g.setFont (boldFont (9.5f));
            g.drawText (active ? nameWithOctave (note) : "--", cell, juce::Justification::centred);
        }
    }

    g.setColour (juce::Colour (colours.gridLine));
    g.drawRect (noteArea, 1);

    const auto caption = [&] (const juce::String& text, juce::Rectangle<int> row)
    {
        // The rows have no label part of their own, so the caption takes its place across from the
        // label column and its height from the row.
        g.setColour (juce::Colour (colours.text).withAlpha ((juce::uint8) 0x80));
        g.setFont (labelFont());
        g.drawText (text, labelColumn.getX() + 2, row.getY(), labelColumn.getWidth() - 2, row.getHeight(),
                    juce::Justification::centredLeft);
    };

    g.setColour (juce::Colour (colours.row));
    g.fillRect (octaveRow);

    if (arp != nullptr)
    {
        const auto& params = arp->params;

        for (int i = 0; i < numSteps; ++i)
        {
            const auto active = params.stepActive[(size_t) i].get();
            const auto note = shownNote (i);
            const auto octave = note / 12;
            const auto cx = (float) octaveRow.getX() + width * (float) i + width / 2.0f;
            // Raised by 4 to make room for the octave number below the dial.
            const auto cy = (float) (octaveRow.getY() + octaveRow.getHeight() / 2 - 4);
            // Limited by the step's width too, so that the dials of neighbouring steps do not
            // touch when there are many.
            const auto r = std::min ((float) octaveRow.getHeight() * 0.34f, width * 0.3f);
            // Measured clockwise from straight up, in radians. Octave 0 points to the lower left,
            // octave 10 to the lower right, and octave 5 comes to 2.443 + 3.840 = 6.283, a full
            // turn, which is straight up.
            const auto angle = std::clamp ((float) octave / 10.0f, 0.0f, 1.0f) * 4.886922f + 3.8397243f;
            const auto octaveColour = juce::Colour (octaveColours[(size_t) std::clamp (octave, 0, 10)]);

            g.setColour (juce::Colour (colours.dialBody).withAlpha (active ? 1.0f : 0.5f));
            g.fillEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r);
            g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x4c));
            g.drawEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r, 1.0f);
            g.setColour (active ? octaveColour : octaveColour.withAlpha ((juce::uint8) 102));
            g.drawLine (cx, cy, cx + std::sin (angle) * r * 0.72f, cy - std::cos (angle) * r * 0.72f, 2.0f);

            g.setColour (at (colours.text, active ? 0.85f : 0.4f));
            g.setFont (boldFont (9.0f));
            g.drawText (juce::String (octave - 1), (int) (cx - width / 2.0f), octaveRow.getBottom() - 13, (int) width,
                        12, juce::Justification::centred);
        }
    }

    caption ("OCT", octaveRow);

    const auto rowColour = juce::Colour (colours.row);
    // The octave row's colour, a fifth darker, tells the two rows apart.
    g.setColour (juce::Colour::fromFloatRGBA (rowColour.getFloatRed() * 0.8f, rowColour.getFloatGreen() * 0.8f,
                                              rowColour.getFloatBlue() * 0.8f, rowColour.getFloatAlpha()));
    g.fillRect (ratchetRow);

    if (arp != nullptr)
    {
        for (int i = 0; i < numSteps; ++i)
        {
            const auto count = arp->params.stepRatchet[(size_t) i].get();
            // A count of 1 is drawn plain and faint, so that the repeated steps stand out.
            g.setFont (count > 1 ? boldFont (10.0f) : plainFont (10.0f));
            g.setColour (count < 2 ? at (colours.text, 0.4f) : juce::Colour (colours.text));
            g.drawText (juce::String (count) + "x", (int) ((float) ratchetRow.getX() + width * (float) i),
                        ratchetRow.getY(), (int) width, ratchetRow.getHeight(), juce::Justification::centred);
        }
    }

    caption ("RAT", ratchetRow);
}
} // namespace corvan
