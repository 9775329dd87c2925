#pragma once

#include "engine/rack/InstrumentPlugin.h"
#include "instruments/arp/ArpSeqEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The sequencer's steps as columns: a strip that switches each on and off, the pitch drawn across them, and rows for
    each step's octave and ratchet. It edits the engine's steps in place, and follows the step that plays. Message thread.
*/
class ArpSeqGrid : public juce::Component, private juce::Timer
{
public:
    static constexpr int labelWidth = 34, stripHeight = 16;

    /** The entry's engine is looked up at every use; without one the grid shows no steps and takes no edits. */
    explicit ArpSeqGrid (std::shared_ptr<InstrumentPlugin>);
    ~ArpSeqGrid() override;

    std::function<bool()> isModernLook = [] { return false; }, isDarkTheme = [] { return false; };

    /** After each edit of a step. */
    std::function<void()> onEdited;

    /** Pitch classes of one octave, or the window from `lowNote` up by `noteSpan`. */
    bool oneOctaveView = true;
    int lowNote = 48, noteSpan = 30;

    /** Frames the steps' notes in whole octaves, 48 to 96 semitones high. */
    void fitNoteRange();

    int getNumStepsShown() const noexcept;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    enum class Drag
    {
        none,
        notes,
        octave
    };

    ArpSeqEngine* engine() const noexcept;
    float stepWidth() const noexcept;
    int stepAt (float x) const noexcept;
    float yForNote (int note) const noexcept;
    int noteAt (float y, int step) const noexcept;
    int shownNote (int step) const noexcept;
    void setOctaveAt (float y, int step);
    void edited();

    /** Repaints only when something that it draws has changed. */
    void timerCallback() override;
    juce::int64 fingerprint() const noexcept;

    const std::shared_ptr<InstrumentPlugin> entry;
    juce::Rectangle<int> noteArea, labelColumn, octaveRow, ratchetRow;
    Drag drag = Drag::none;
    int dragStep = 0;
    juce::int64 drawn = 0;
};
} // namespace corvan
