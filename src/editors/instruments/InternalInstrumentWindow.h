#pragma once

#include "editors/EntryWindow.h"
#include "editors/instruments/InstrumentEditor.h"

namespace corvan
{
/** Keeps an editor at its design size and scales it, evenly, to fit its own size, in the middle. */
class InstrumentScalingWrapper : public juce::Component
{
public:
    explicit InstrumentScalingWrapper (std::unique_ptr<InstrumentEditor>);

    InstrumentEditor& getEditor() const noexcept { return *editor; }

    void resized() override;

private:
    const std::unique_ptr<InstrumentEditor> editor;
};

/** The window of a built-in instrument. It may be made larger or smaller, keeping the editor's proportions. */
class InternalInstrumentWindow : public EntryWindow
{
public:
    /** Opens the entry's window, or raises it. Nullptr for an entry whose instrument has no editor. */
    static EntryWindow* show (SpoolvaneDelayAudioProcessor&, const std::shared_ptr<InstrumentPlugin>&);

    /** Nullptr for an instrument that has no editor. */
    static std::unique_ptr<InstrumentEditor> makeEditor (SpoolvaneDelayAudioProcessor&,
                                                         const std::shared_ptr<InstrumentPlugin>&);

    InternalInstrumentWindow (SpoolvaneDelayAudioProcessor&, const std::shared_ptr<InstrumentPlugin>&,
                              std::unique_ptr<InstrumentEditor>);
    ~InternalInstrumentWindow() override;

    InstrumentEditor& getEditor() const noexcept { return wrapper->getEditor(); }

private:
    /** To the editor's present size, as large as it was shown before, and within the screen. */
    void fitToEditor();

    InstrumentScalingWrapper* wrapper = nullptr;
};
} // namespace corvan
