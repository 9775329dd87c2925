#pragma once

#include "engine/Engine.h"
#include "tools/splice/PieceRow.h"

namespace corvan
{
enum class SpliceTool
{
    hand = 0,
    scissors = 1,
    select = 2
};

/** What is selected on the splice bench, and its commands, which keep the row of pieces in step with the audio.

    Places are samples, of the tape or of Reel B. A command that lacks what it needs, or that the engine refuses,
    leaves both the audio and the row as they are. Message thread.
*/
class SpliceBench
{
public:
    using Range = juce::Range<int>;

    enum class Focus
    {
        mainTape,
        reelB
    };

    explicit SpliceBench (Engine&);
    ~SpliceBench() { edits.source.stopSourcePreview(); }

    const Reel& getReel() const noexcept { return engine.reel; }
    const SpliceSource& getSource() const noexcept { return edits.source; }
    const PieceRow& getRow() const noexcept { return row; }
    double getSampleRate() const noexcept { return engine.reel.getSampleRate(); }
    double secondsAt (double sample) const noexcept { return sample / getSampleRate(); }

    /** The recorded part of the tape, with a margin behind it. */
    int getUsedLength() const noexcept { return usedLength; }

    /** Moves on whenever the bench has measured the tape anew. */
    int getTapeRevision() const noexcept { return timesMeasured; }

    /** Call often. Catches up with takes, prints and loads, and retires the history that a take has spoilt. */
    void followEngine();

    /** A row that no longer fits the tape, to within a second, becomes one piece. One that runs on over blank tape
        fits, unless the bench's own edit has moved the audio more than a second along it.
    */
    void reconcileSegments();

    SpliceTool getTool() const noexcept { return tool; }
    void setTool (SpliceTool);

    std::optional<int> getSelectedPiece() const noexcept { return selectedPiece; }
    void selectPiece (std::optional<int> index);
    void selectRegion (Range);
    void clearSelection() { selectRegion ({}); }
    void deselect();

    /** Both are empty while they are too short to count. A selected piece is the region of the main tape. */
    Range getRegion() const noexcept { return asRegion (region); }
    Range getReelBRegion() const noexcept { return asRegion (reelBRegion); }

    void cutSpliceAt (int sample);
    void movePiece (int index, int dropSample);
    void liftOutPiece (int index);
    void reverse();
    void cut();
    void spliceIn();

    /** Without a region, it hands over the tool that makes one. The fade of the options is the bench's to set. */
    void scramble (ScrambleOptions);

    [[nodiscard]] juce::Result undo();
    int getNumUndoSteps() const noexcept { return edits.history.size(); }

    [[nodiscard]] juce::Result loadReelB (const juce::File&);
    int getReelBLength() const noexcept { return (int) edits.source.getSamples().size(); }
    void selectOnReelB (Range range) noexcept { reelBRegion = range; }
    void grabClip();

    /** Drops the region of Reel B, and takes a running preview along. */
    void cueReelB (int sample);

    /** Where the preview is while it runs, and the cue otherwise. */
    int getReelBPosition() const noexcept;

    /** Whether the transport keys are Reel B's. */
    bool isReelBInHand() const noexcept { return focus == Focus::reelB && getReelBLength() > 0; }

    void playPressed();
    void stopPressed();
    void togglePlay();
    void locate (int sample) { engine.reel.setPositionSamples (sample); }

    Focus focus = Focus::mainTape;

    /** Whether cuts and scrambles fade their seams. */
    bool cleanSeams = true;

    /** A take has cost the steps that could be undone. */
    bool undoRetiredNotice = false;

private:
    int samplesIn (double seconds) const noexcept { return (int) (seconds * getSampleRate()); }
    int seamFadeSamples() const noexcept;
    Range asRegion (Range) const noexcept;
    void reconcileSegments (std::optional<int> overhangBeforeEdit);
    bool rowFitsTape (std::optional<int> overhangBeforeEdit) const;
    bool cutOut (Range);

    /** How far the row runs on past the used tape as it is now, which the last measurement may not have seen. */
    int getOverhang() const;
    int measureUsedLength() const noexcept;

    void measureTape();

    /** With the overhang from before an edit that may move the audio without the row. */
    void refreshAfterEdit (std::optional<int> overhangBeforeEdit);
    void refreshAfterPieceEdit();

    /** All that the selection and the measurement depend on. */
    struct TapeState
    {
        std::vector<TapeBuffer::Revision> revisions;
        std::vector<Segment> pieces;

        bool operator== (const TapeState&) const = default;
    };

    TapeState currentTapeState() const;

    Engine& engine;
    TapeEditor& edits = engine.edits;
    PieceRow row { edits.segments.pieces };

    TapeState knownTape;
    int usedLength = 0, timesMeasured = 0;

    SpliceTool tool = SpliceTool::hand;
    std::optional<int> selectedPiece;
    Range region, reelBRegion;
    int reelBCue = 0;

    JUCE_DECLARE_NON_COPYABLE (SpliceBench)
};
} // namespace corvan
