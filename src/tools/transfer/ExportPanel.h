#pragma once

#include "appearance/widgets/Choosers.h"
#include "tools/Card.h"
#include "tools/transfer/Bars.h"
#include "tools/transfer/ExportRange.h"
#include "tools/transfer/Exports.h"
#include "tools/transfer/MarkerKey.h"

namespace corvan
{
/** Chooses the stretch of the reel to export, and starts a mixdown, a live mix, a stem export or a bounce to tape. */
class ExportPanel : public Card
{
public:
    /** `close` is called on a cancel, when a chooser has returned, and after a bounce to tape. */
    ExportPanel (SpoolvaneDelayAudioProcessor&, std::function<void()> close);

    enum class Mixdown
    {
        offline,
        live
    };

    /** For the lounge: an offline mixdown written as Ogg Vorbis, after which the user is asked what to call it. */
    std::function<void (const juce::File&, const juce::String& title)> onLoungeUpload;

    /** The panel's keys start the first two kinds without the lounge; nothing in the program sets it yet. */
    void chooseMixdownFile (Mixdown, bool forLounge = false);

    void resized() override;

private:
    void setUpBar (SecondSnapSlider&, void (ExportRange::*setter) (double));
    void showRange();

    void chooseStemFolder();
    void showBounceToTapeDialog();
    void bounce (const BounceRequest&);

    void paintFace (juce::Graphics&, const CardColours&) override;

    SpoolvaneDelayAudioProcessor& processor;
    Engine& engine;
    ExportRange range;
    bool bounceIncludesAux = false;

    SecondSnapSlider startTime { "START TIME", range.getReelSeconds() }, endTime { "END TIME", range.getReelSeconds() };
    MarkerKey useMarkers;
    SwitchKey headGapCompensation;

    juce::TextButton offlineButton { "OFFLINE EXPORT" }, stemsButton { "EXPORT STEMS" };
    juce::TextButton bounceButton { "BOUNCE TO TAPE" }, liveButton { "LIVE MIX" };

    FilePicker picker;
};
} // namespace corvan
