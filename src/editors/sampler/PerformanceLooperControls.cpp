/*
 * Connects the looper row's keys and tempo slider to the current sampler, which is looked up
 * afresh for every action and may be absent. Transport keys post requests to the looper, while the
 * option keys write parameters. In the other direction, follow copies looper and parameter state
 * back onto the controls without notifications, so showing a value never sets it again. The tempo
 * slider has two destinations, chosen in bpmChanged by whether DAW SYNC is on.
 */
#include "editors/sampler/PerformanceLooperControls.h"

#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
using Request = PadLooper::Request;

constexpr int longestBars = 16, shortestBars = 2;

void setFace (juce::TextButton& key, juce::Colour face)
{
    if (key.findColour (juce::TextButton::buttonColourId) != face)
        key.setColour (juce::TextButton::buttonColourId, face);
}

void setText (juce::TextButton& key, const juce::String& text)
{
    if (key.getButtonText() != text)
        key.setButtonText (text);
}

void setToggle (juce::TextButton& key, bool on)
{
    // With a notification, JUCE would run the key's onClick, and merely showing the state would
    // write the parameter.
    if (key.getToggleState() != on)
        key.setToggleState (on, juce::dontSendNotification);
}
} // namespace

PerformanceLooperControls::PerformanceLooperControls (juce::Component& owner, SpoolvaneDelayAudioProcessor& machine,
                                                      std::function<PadSamplerEngine*()> finder)
    : processor (machine),
      findSampler (std::move (finder))
{
    // These two flip their toggle before onClick runs, so their handlers read the new state and
    // not the old one.
    for (auto* key : { &click, &dawSync })
        key->setClickingTogglesState (true);

    dawSync.setTooltip ("Locks to the project tempo grid, so it lands on the same downbeat as the other synced "
                        "devices.\n\nWith Lock Devices To Reel on (the default) the grid follows the reel, head-gap "
                        "compensated, so it stays tight to a part you already printed to tape.");

    rec.onClick = [this] { requestRecordingKey (false); };
    play.onClick = [this] { requestRecordingKey (true); };

    click.onClick = [this]
    {
        if (auto* sampler = findSampler())
            sampler->params.looperClick.set (click.getToggleState());
    };

    clear.onClick = [this]
    {
        if (auto* sampler = findSampler())
            sampler->looper.request (Request::clear);
    };

    bars.onClick = [this]
    {
        if (auto* sampler = findSampler())
        {
            const auto now = sampler->params.looperBars.getInt();
            // Doubles up to the longest and then wraps: 2, 4, 8, 16, and 2 again.
            sampler->params.looperBars.set ((float) (now >= longestBars ? shortestBars : now * 2));
            follow (SamplerPalette::current());
        }
    };

    quantise.onClick = [this]
    {
        if (auto* sampler = findSampler())
        {
            sampler->params.looperQuantise.set ((float) nextQuantise (sampler->params.looperQuantise.getInt()));
            follow (SamplerPalette::current());
        }
    };

    dawSync.onClick = [this]
    {
        if (auto* sampler = findSampler())
        {
            sampler->params.looperDawSync.set (dawSync.getToggleState());
            follow (SamplerPalette::current());
        }
    };

    tapKey.onClick = [this] { tap (juce::Time::getMillisecondCounter()); };

    bpm.setSliderStyle (juce::Slider::LinearBar);
    bpm.setRange (TapTempo::slowestBpm, TapTempo::fastestBpm, 1.0);
    bpm.setNumDecimalPlacesToDisplay (0);
    const double projectTempo = processor.engine.tempo.projectTempo;
    // A project tempo of 20 or less counts as not known, so 0 starts the slider at 120. The value
    // is set silently and before the handler is attached, so building the row changes no tempo.
    bpm.setValue (projectTempo > 20.0 ? projectTempo : 120.0, juce::dontSendNotification);
    bpm.onValueChange = [this] { bpmChanged(); };

    for (auto* label : { &caption, &bpmCaption })
    {
        label->setFont (boldFont (11.0f));
        label->setInterceptsMouseClicks (false, false);
        owner.addAndMakeVisible (label);
    }

    bpmCaption.setJustificationType (juce::Justification::centred);

    for (auto* key : keys())
        owner.addAndMakeVisible (key);

    owner.addAndMakeVisible (bpm);
    progressBar.setInterceptsMouseClicks (false, false);
    owner.addAndMakeVisible (progressBar);
}

PerformanceLooperControls::~PerformanceLooperControls()
{
    // Members are destroyed in reverse order of declaration, so findSampler goes before bpm.
    // Detaching the handler keeps the slider from reaching it in between.
    bpm.onValueChange = nullptr;
}

juce::String PerformanceLooperControls::quantiseText (int divisions)
{
    // The number is how many steps a quarter note is cut into, with 0 for no snapping. Anything
    // unlisted reads as 1/16, and nextQuantise sends it to 4, so an odd value such as 3 rejoins
    // the cycle at the next press.
    switch (divisions)
    {
        case 0: return "Q OFF";
        case 1: return "Q 1/4";
        case 2: return "Q 1/8";
        default: return "Q 1/16";
    }
}

int PerformanceLooperControls::nextQuantise (int divisions)
{
    switch (divisions)
    {
        case 4: return 2;
        case 2: return 1;
        case 1: return 0;
        default: return 4;
    }
}

void PerformanceLooperControls::requestRecordingKey (bool isPlayKey)
{
    auto* sampler = findSampler();

    if (sampler == nullptr)
        return;

    auto& looper = sampler->looper;

    // Tested first, so that either key ends a recording or its count-in. PLAY starts or stops
    // playback only when neither is under way.
    if (looper.isRecording() || looper.isCountingIn())
        looper.request (Request::stopRecording);
    else if (! isPlayKey)
        looper.request (Request::record);
    else
        looper.request (looper.isPlaying() ? Request::stopPlaying : Request::play);
}

void PerformanceLooperControls::tap (juce::uint32 nowMs)
{
    // Not every tap yields a tempo. When one does, bpmChanged runs later from the message loop,
    // whereas setBpm has already run it by the time it returns.
    if (const auto tempo = tapTempo.tap (nowMs))
        bpm.setValue (*tempo, juce::sendNotificationAsync);
}

void PerformanceLooperControls::setBpm (double value)
{
    bpm.setValue (value, juce::sendNotificationSync);
}

void PerformanceLooperControls::bpmChanged()
{
    auto* sampler = findSampler();

    if (sampler == nullptr)
        return;

    // Under DAW SYNC the slider moves the project tempo and keeps the meter as it is; the looper's
    // own tempo parameter is left untouched, ready for when sync is turned off.
    if (sampler->params.looperDawSync.isOn())
        processor.engine.metronome.setProjectTempo (bpm.getValue(), processor.engine.tempo.meterNumerator,
                                                    processor.engine.tempo.meterDenominator);
    else
        sampler->params.looperTempo.set (
            (float) juce::jlimit (TapTempo::slowestBpm, TapTempo::fastestBpm, bpm.getValue()));
}

void PerformanceLooperControls::follow (const SamplerPalette& palette)
{
    auto* sampler = findSampler();

    // Only the bar is emptied here; the keys keep the look they last had.
    if (sampler == nullptr)
        return progressBar.setProgress (ProgressBar::empty, palette.progress);

    const auto& looper = sampler->looper;
    const auto& params = sampler->params;
    // A count-in lights REC as well, matching requestRecordingKey, where both states are stopped
    // in the same way.
    const auto recording = looper.isRecording() || looper.isCountingIn();

    setFace (rec, recording ? palette.recording : palette.buttonFace);
    setFace (play, looper.isPlaying() ? palette.playing : palette.buttonFace);
    setToggle (click, params.looperClick.isOn());
    setText (bars, juce::String (params.looperBars.getInt()) + " BARS");
    setText (quantise, quantiseText (params.looperQuantise.getInt()));
    setToggle (dawSync, params.looperDawSync.isOn());

    // The slider is left alone while the mouse holds it, or the looper's tempo would pull against
    // the drag. Setting it silently keeps the tempo from going back through bpmChanged to the
    // metronome.
    if (params.looperDawSync.isOn() && ! bpm.isMouseButtonDown())
        if (const auto tempo = looper.getTempo(); std::abs (bpm.getValue() - tempo) > 0.001)
            bpm.setValue (tempo, juce::dontSendNotification);

    // A stopped loop that holds events still shows its position; only one that is both empty and
    // idle clears the bar.
    const auto active =
        looper.getEventCount() > 0 || looper.isPlaying() || looper.isRecording() || looper.isCountingIn();
    progressBar.setProgress (active ? looper.getLoopPosition() : ProgressBar::empty, palette.progress);
}

void PerformanceLooperControls::ProgressBar::setProgress (float fraction, juce::Colour fill)
{
    // follow passes the same values again while nothing moves, and this spares the repaint.
    if (fraction == progress && fill == fillColour)
        return;

    progress = fraction;
    fillColour = fill;
    repaint();
}

void PerformanceLooperControls::ProgressBar::paint (juce::Graphics& g)
{
    const auto bar = getLocalBounds().toFloat();
    g.setColour (juce::Colour (progressTrough));
    g.fillRoundedRectangle (bar, 4.0f);

    // The negative `empty` leaves the bare trough. Otherwise the fill is a share of the width:
    // 0.25 of a bar 200 wide fills 50.
    if (progress >= 0.0f)
    {
        g.setColour (fillColour);
        g.fillRoundedRectangle (bar.withWidth (bar.getWidth() * juce::jlimit (0.0f, 1.0f, progress)), 4.0f);
    }
}

void PerformanceLooperControls::colour (const SamplerPalette& palette)
{
    for (auto* label : { &caption, &bpmCaption })
        label->setColour (juce::Label::textColourId, palette.caption);

    click.setColour (juce::TextButton::buttonOnColourId, juce::Colour (toggledOnFace));
    dawSync.setColour (juce::TextButton::buttonOnColourId, juce::Colour (dawSyncOnFace));
}

void PerformanceLooperControls::layOut (juce::Rectangle<int> row)
{
    // Cuts the next slot off the left of `row`, so the order of the calls below is the order on
    // screen. Each width is held to what is left, so in a narrow row the last controls shrink and
    // then vanish instead of overlapping. The full row needs 802 pixels; at 780, TAP gets 34 of
    // its 56. caption and progressBar are not placed here.
    const auto take = [&row] (int width, int gapAfter)
    {
        auto slot = row.removeFromLeft (std::min (width, row.getWidth()));
        row.removeFromLeft (std::min (gapAfter, row.getWidth()));
        return slot;
    };

    rec.setBounds (take (64, 6));
    play.setBounds (take (64, 6));
    click.setBounds (take (64, 6));
    clear.setBounds (take (54, 6));
    bars.setBounds (take (80, 6));
    quantise.setBounds (take (74, 6));
    dawSync.setBounds (take (84, 6));
    bpmCaption.setBounds (take (34, 0));
    bpm.setBounds (take (180, 6));
    tapKey.setBounds (take (56, 0));
}
} // namespace corvan
