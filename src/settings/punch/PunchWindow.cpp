/*
 * Shows the punch-in options in a small window of fixed size and keeps its two time bars in step
 * with the loop points. Toggles and the lower bars work through parameter attachments, whereas the
 * time bars write straight to engine.loopPoints and are refreshed from engine.status by a timer.
 * The window owns the Content, which buildContent() can replace as a whole because the settings
 * live in the engine. Key presses that the window does not use go on to the main editor.
 */
#include "settings/punch/PunchWindow.h"

#include "appearance/CommandIds.h"
#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "settings/panel/SettingsWidgets.h"
#include "settings/punch/PunchTimes.h"

namespace corvan
{
namespace
{
constexpr int contentWidth = 420, contentHeight = 360, margin = 15, keyHeight = 25, tickMs = 100;
// The followed bars ignore a difference of up to a hundredth of a second.
constexpr double longestPunchSeconds = 3600.0, followWithinSeconds = 0.01;

const juce::Colour skinnedBack { 0xff2b2b2b }, tipColour { 0xccffa500 };

juce::Colour backgroundOfLook()
{
    const auto* minimal = minimalLook();
    return minimal != nullptr ? minimal->palette.cChassis1 : skinnedBack;
}
} // namespace

// Holds the controls and their bindings. It refers to the engine throughout its life, so the
// engine must outlive it.
class PunchWindow::Content : public juce::Component
{
public:
    Content (Engine& machine, double zeroOffset) : engine (machine), zeroOffsetSeconds (zeroOffset)
    {
        const std::pair<juce::TextButton*, const char*> tips[] {
            { &autoPunch, "Uses the Loop In/Out flags to automatically start and stop recording." },
            { &manual, "Forces the tape head distance to 0ms for flawless, delay-free overdubbing when punching "
                       "manually." },
            { &preRoll, "Jumps back automatically before punch-in to give you a run-up." },
            { &postRoll, "Keeps playing automatically after punch-out." },
            { &loopPunch, "Continuously loops the take (with pre/post roll) so you can keep trying." },
            { &crossfade, "Applies an equal-power crossfade at punch points to avoid clicks." },
            { &muteMonitor, "Disables live monitoring entirely while punch-in is active." }
        };

        for (auto [toggle, tip] : tips)
        {
            addKey (*this, *toggle, keyLook, true);
            toggle->setTooltip (tip);
            // A focused button would take Return as a click. Without the focus, key presses stay
            // with the window, which can pass them on to the main editor.
            toggle->setWantsKeyboardFocus (false);
        }

        auto& parameters = engine.parameters;
        const std::pair<juce::TextButton*, const char*> bindings[] {
            { &autoPunch, "AUTO_PUNCH" },      { &manual, "PUNCH_IN" },      { &preRoll, "PRE_ROLL" },
            { &postRoll, "POST_ROLL" },        { &loopPunch, "PUNCH_LOOP" }, { &crossfade, "PUNCH_XFADE" },
            { &muteMonitor, "PUNCH_MUTE_MON" }
        };

        // The attachments load the current values here, before the click handlers below exist, so
        // building the content switches nothing off.
        for (auto [toggle, id] : bindings)
            buttonAttachments.push_back (attach (parameters, id, *toggle));

        // The two ways of punching exclude each other.
        autoPunch.onClick = [this]
        {
            // Acts only when the key has gone on. Without this test, switching auto-punch off
            // would clear manual punching as well.
            if (autoPunch.getToggleState())
                engine.parameters.punchIn.setOn (false);
        };

        manual.onClick = [this]
        {
            if (manual.getToggleState())
                engine.parameters.autoPunch.setOn (false);
        };

        const auto text = settingsTextColour();

        for (auto [label, caption] : { std::pair { &punchInLabel, "PUNCH IN TIME (LOOP IN)" },
                                       { &punchOutLabel, "PUNCH OUT TIME (LOOP OUT)" },
                                       { &rollLabel, "ROLL TIME" },
                                       { &fadeLabel, "X-FADE MS" },
                                       { &monitorLabel, "MONITOR VOLUME" } })
            addLabel (*this, *label, caption, plainFont (12.0f), text);

        addLabel (*this, tip, "* Tip: Save to a Snapshot Slot before punching. There is no undo.", plainFont (11.0f),
                  tipColour);
        tip.setJustificationType (juce::Justification::centred);

        for (auto* slider : { &punchInTime, &punchOutTime, &rollTime, &fadeTime, &monitorVolume })
        {
            addBar (*this, *slider);
            slider->setWantsKeyboardFocus (false);

            // Replaces the green track that addBar() has just set, so this must come after it.
            if (const auto* minimal = minimalLook())
                slider->setColour (juce::Slider::trackColourId, minimal->palette.cAccent.withAlpha (0.3f));
            else
                slider->setColour (juce::Slider::trackColourId, juce::Colour (0xff444444));
        }

        // These ranges serve only when the engine lacks the parameter; the attachments below bring
        // the parameter's own range and step.
        rollTime.setRange (1.0, 10.0, 0.5);
        fadeTime.setRange (1.0, 100.0, 1.0);
        monitorVolume.setRange (0.0, 2.0, 0.01);
        sliderAttachments.push_back (attach (parameters, "ROLL_TIME", rollTime));
        sliderAttachments.push_back (attach (parameters, "PUNCH_XFADE_MS", fadeTime));
        sliderAttachments.push_back (attach (parameters, "PUNCH_MON_VOL", monitorVolume));

        for (auto* slider : { &punchInTime, &punchOutTime })
        {
            // The time bars have no attachment, so this range is the one that holds. The value is
            // seconds of tape, not seconds from the counter's zero, and a typed time outside it is
            // limited: with the zero at 0, "90:00" is 5400 and ends at 3600.
            slider->setRange (0.0, longestPunchSeconds, 1.0);
            slider->textFromValueFunction = [this] (double seconds)
            { return formatPunchTime (seconds, zeroOffsetSeconds); };
            // Must undo what formatPunchTime() does with the same offset, or confirming an
            // unchanged text would move the punch point.
            slider->valueFromTextFunction = [this] (const juce::String& typed)
            { return parsePunchTime (typed, zeroOffsetSeconds); };
        }

        // Set without notification, because the bar snaps to whole seconds: a loop start at 12.4
        // shows as 12, and reporting that back would move the flag itself.
        punchInTime.setValue (engine.status.loopInSeconds, juce::dontSendNotification);
        punchOutTime.setValue (engine.status.loopOutSeconds, juce::dontSendNotification);
        // A value that has not changed does not redraw its text, so a loop point at 0 needs this
        // to appear in the minutes and seconds form.
        punchInTime.updateText();
        punchOutTime.updateText();
        // Runs on the user's changes, as the other writes to this bar are silent. It moves the
        // loop start and marks the engine's state as changed.
        punchInTime.onValueChange = [this]
        {
            engine.loopPoints.setLoopStart (punchInTime.getValue());
            engine.changes.markDirty();
        };
        punchOutTime.onValueChange = [this]
        {
            engine.loopPoints.setLoopEnd (punchOutTime.getValue());
            engine.changes.markDirty();
        };

        setSize (contentWidth, contentHeight);
    }

    ~Content() override
    {
        // The keys let go of keyLook, which they only borrow, before the members are destroyed.
        for (auto* toggle : { &autoPunch, &manual, &preRoll, &postRoll, &loopPunch, &crossfade, &muteMonitor })
            toggle->setLookAndFeel (nullptr);
    }

    /** Follows the loop flags as they move elsewhere, except on the slider that the user holds. */
    void followLoopPoints()
    {
        const auto follow = [] (juce::Slider& slider, double seconds)
        {
            // A bar under the mouse is left alone too, not just one being dragged, so the value
            // does not shift as the user reaches for it.
            if (! slider.isMouseOverOrDragging() && std::abs (slider.getValue() - seconds) > followWithinSeconds)
            {
                // Silent, so that following a flag neither writes it back through onValueChange
                // nor marks the state as changed.
                slider.setValue (seconds, juce::dontSendNotification);
                slider.updateText();
            }
        };

        follow (punchInTime, engine.status.loopInSeconds);
        follow (punchOutTime, engine.status.loopOutSeconds);
    }

    // Cuts rows off the top of the area in turn, so the order of the calls is the order on screen.
    // At 420 by 360 the inner area is 390 by 330; the rows and gaps use 240 of its height, and the
    // tip takes the lowest 20 of the rest.
    void resized() override
    {
        auto area = getLocalBounds().reduced (margin);
        const auto innerWidth = area.getWidth();

        auto first = area.removeFromTop (30);
        autoPunch.setBounds (first.removeFromLeft (innerWidth / 2 - 5));
        manual.setBounds (first.removeFromRight (innerWidth / 2 - 5));
        area.removeFromTop (10);

        auto second = area.removeFromTop (45);
        placeLabelled (second.removeFromLeft (innerWidth / 2 - 5), punchInLabel, punchInTime);
        placeLabelled (second.removeFromRight (innerWidth / 2 - 5), punchOutLabel, punchOutTime);
        area.removeFromTop (15);

        // Two gaps of 5 leave 380 pixels, and 380 / 3 gives 126. The last column takes what
        // remains, 128, so its right edge meets the border.
        const auto third = (innerWidth - 10) / 3;
        auto rolls = area.removeFromTop (keyHeight);
        preRoll.setBounds (rolls.removeFromLeft (third));
        rolls.removeFromLeft (5);
        postRoll.setBounds (rolls.removeFromLeft (third));
        rolls.removeFromLeft (5);
        loopPunch.setBounds (rolls);
        area.removeFromTop (10);

        auto fades = area.removeFromTop (45);
        placeLabelled (fades.removeFromLeft (third), rollLabel, rollTime);
        fades.removeFromLeft (5);
        // Taken from the bottom of the 45-pixel row, so the key lines up with the bars beside it,
        // which sit below a label of 20.
        crossfade.setBounds (fades.removeFromLeft (third).removeFromBottom (keyHeight));
        fades.removeFromLeft (5);
        placeLabelled (fades, fadeLabel, fadeTime);
        area.removeFromTop (15);

        auto monitor = area.removeFromTop (45);
        muteMonitor.setBounds (monitor.removeFromLeft (innerWidth / 2 - 5).removeFromBottom (keyHeight));
        placeLabelled (monitor.removeFromRight (innerWidth / 2 - 5), monitorLabel, monitorVolume);

        tip.setBounds (area.removeFromBottom (20));
    }

private:
    static void placeLabelled (juce::Rectangle<int> area, juce::Label& label, juce::Slider& slider)
    {
        label.setBounds (area.removeFromTop (20));
        slider.setBounds (area.removeFromTop (keyHeight));
    }

    Engine& engine;

    // Fixed for the life of the content, so that showing and reading a time use the same zero.
    const double zeroOffsetSeconds;

    ConsoleButtonLook keyLook;
    juce::TextButton autoPunch { "ENABLE AUTO-PUNCH" }, manual { "MANUAL" }, preRoll { "PRE-ROLL" },
        postRoll { "POST-ROLL" }, loopPunch { "LOOP PUNCH" }, crossfade { "AUTO X-FADE" },
        muteMonitor { "MUTE MONITOR" };
    juce::Label punchInLabel, punchOutLabel, rollLabel, fadeLabel, monitorLabel, tip;
    juce::Slider punchInTime, punchOutTime, rollTime, fadeTime, monitorVolume;

    // Declared after the controls, so they are destroyed first; an attachment unregisters from its
    // control as it goes.
    std::vector<std::unique_ptr<juce::ButtonParameterAttachment>> buttonAttachments;
    std::vector<std::unique_ptr<juce::SliderParameterAttachment>> sliderAttachments;
};

// Reads the counter's zero once, when the window is made, and a rebuilt content gets that same
// value. The content must exist before the window is placed and its limits are set, since its size
// decides theirs, and before the timer starts, since the callback uses it.
PunchWindow::PunchWindow (SpoolvaneDelayAudioProcessor& owner)
    : ToolWindow ({ .title = "Auto-Punch Settings",
                    .background = backgroundOfLook(),
                    .keys = Keys::escapeCloses,
                    .alwaysOnTop = true }),
      processor (owner),
      zeroOffsetSeconds (owner.engine.status.zeroOffsetSeconds)
{
    onUnhandledKey = [&processor = owner] (const juce::KeyPress& key)
    { return forwardKeyToMainEditor (processor, key); };

    buildContent();
    placeAsLastTime (getWidth(), getHeight());
    // Equal minimum and maximum sizes keep the window from being resized.
    limits.setSizeLimits (getWidth(), getHeight(), getWidth(), getHeight());
    setWantsKeyboardFocus (true);
    startTimer (tickMs);
}

PunchWindow::~PunchWindow()
{
    // The timer goes first because its callback uses the content.
    stopTimer();
    clearContentComponent();
}

// Can run again to take on a new look; the window drops the old content before a new one replaces
// it.
void PunchWindow::buildContent()
{
    // Every key, caption and bar takes its colours from the look as it is made, and the settings live in the engine.
    clearContentComponent();
    setBackgroundColour (backgroundOfLook());
    content = std::make_unique<Content> (processor.engine, zeroOffsetSeconds);
    // The window shows the content without owning it, and the true makes it take its size from the
    // content.
    setContentNonOwned (content.get(), true);
}

// Hands changes of held keys to the main editor and returns its answer, so keys that act while
// held also work from this window.
bool PunchWindow::keyStateChanged (bool isKeyDown)
{
    return forwardKeyStateToMainEditor (processor, isKeyDown);
}

// Runs every 100 ms and so picks up loop flags moved elsewhere without needing a notification from
// the engine.
void PunchWindow::timerCallback()
{
    content->followLoopPoints();
}
} // namespace corvan
