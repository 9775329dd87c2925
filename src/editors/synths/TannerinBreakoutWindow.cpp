/*
 * Shows the glide synthesizer's slide in a window of its own and keeps it in step with the engine.
 * Dragging the slider writes the pitch into the synth's parameters and marks the settings as
 * changed, while grabs, releases and keys go to the gate. In the other direction a timer polls the
 * synth, the editor's TOUCH key and the gate, and asks for a repaint when the pitch or the lights
 * have moved. Painting then draws that stored snapshot.
 */
#include "editors/synths/TannerinBreakoutWindow.h"

#include "appearance/CommandIds.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "instruments/synths/SlideSynthEngine.h"

namespace corvan
{
namespace
{
constexpr int refreshMs = 33, widest = 1400, height = 300, screenMargin = 40;
constexpr juce::uint32 keyFace = 0xffd8ccb8, background = 0xff2b2b2b;
} // namespace

TannerinBreakoutComponent::TannerinBreakoutComponent (SpoolvaneDelayAudioProcessor& owner,
                                                      std::shared_ptr<InstrumentPlugin> entryToPlay,
                                                      juce::Button* editorTouch)
    : processor (owner),
      entry (std::move (entryToPlay)),
      editorTouchButton (editorTouch)
{
    slideSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    slideSlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    slideSlider.setRange (36.0, 84.0);
    slideSlider.setLookAndFeel (&slideLook);

    // The engine may be null, here and at each later use. The slider takes the current pitch
    // without a notification, so that opening the window does not count as a change to the
    // settings.
    if (auto* synth = engine())
        slideSlider.setValue (synth->params.slidePitch.get(), juce::dontSendNotification);

    slideSlider.onValueChange = [this]
    {
        if (auto* synth = engine())
        {
            synth->params.slidePitch.set ((float) slideSlider.getValue());
            processor.engine.changes.markDirty();
        }
    };
    // The TOUCH state is read at each grab and release, not captured once, so a switch made in the
    // editor between two drags is honoured.
    slideSlider.onDragStart = [this] { gate.slideGrabbed (touchButton.getToggleState()); };
    slideSlider.onDragEnd = [this] { gate.slideReleased (touchButton.getToggleState()); };

    touchButton.setClickingTogglesState (true);
    // The editor's key decides if there is one, then the synth's own autoGate, and with neither
    // the key starts off.
    touchButton.setToggleState (editorTouch != nullptr ? editorTouch->getToggleState()
                                : engine() != nullptr  ? engine()->params.autoGate.isOn()
                                                       : false,
                                juce::dontSendNotification);
    // Added but not made visible, and resized() gives it no bounds: here the key only carries the
    // TOUCH state for the drag callbacks.
    addChildComponent (touchButton);

    onButton.setColour (juce::TextButton::buttonColourId, juce::Colour (keyFace));
    onButton.setColour (juce::TextButton::buttonOnColourId, juce::Colours::red);

    // Keyboard focus has to stay on this component, whose keyPressed() feeds the gate. Without
    // these calls, a click on a control could take the focus away.
    for (auto* control : std::initializer_list<juce::Component*> { &slideSlider, &onButton })
    {
        control->setWantsKeyboardFocus (false);
        control->setMouseClickGrabsKeyboardFocus (false);
        addAndMakeVisible (control);
    }

    onButton.setLookAndFeel (&buttonLook);
    touchButton.setLookAndFeel (&buttonLook);
    setWantsKeyboardFocus (true);
    // On a display 1280 wide this gives 1240, and from 1440 upwards it stays at 1400.
    setSize (std::min (widest, mainDisplayArea().getWidth() - screenMargin), height);
    startTimer (refreshMs);
}

TannerinBreakoutComponent::~TannerinBreakoutComponent()
{
    stopTimer();

    // The looks are declared after the controls and so are destroyed before them. Each control has
    // to let go of its look while that still exists.
    for (auto* control : std::initializer_list<juce::Component*> { &slideSlider, &onButton, &touchButton })
        control->setLookAndFeel (nullptr);
}

bool TannerinBreakoutComponent::keyPressed (const juce::KeyPress& key)
{
    return gate.keyPressed (key);
}

bool TannerinBreakoutComponent::keyStateChanged (bool)
{
    gate.keyStateChanged();
    // Reports the change as unused, so that parent components get to see it too.
    return false;
}

void TannerinBreakoutComponent::timerCallback()
{
    // The pointer turns null once the editor's button is deleted, and TOUCH then keeps its last
    // state. The copy goes one way, from the editor to this window.
    if (auto* touch = editorTouchButton.getComponent();
        touch != nullptr && touch->getToggleState() != touchButton.getToggleState())
        touchButton.setToggleState (touch->getToggleState(), juce::dontSendNotification);

    const auto* synth = engine();

    // A slider under the mouse is left alone, or the poll would pull it against the drag. The
    // tolerance ignores tiny differences: 60.005 against 60.0 moves nothing, 60.02 does.
    if (synth != nullptr && ! slideSlider.isMouseButtonDown()
        && std::abs (slideSlider.getValue() - synth->params.slidePitch.get()) > 0.01)
        slideSlider.setValue (synth->params.slidePitch.get(), juce::dontSendNotification);

    // Only the picture follows the slide: at rest nothing is drawn again.
    const auto now = gate.getLights();

    // Stores the new snapshot and compares the previous one with it. The first tick finds an empty
    // optional, which differs from any value, and so repaints once.
    if (std::exchange (shownSlide, now) != now)
        repaint();
}

void TannerinBreakoutComponent::paint (juce::Graphics& g)
{
    const auto* minimal = minimalLook();
    // At 1400 by 300 the keys take 1360 by 140 and end at y = 160, above the slider at 190. The
    // limits at zero keep a very small window from giving a negative size.
    const auto keys =
        juce::Rectangle (20, 20, std::max (0, getWidth() - 40), std::max (0, getHeight() - 160)).toFloat();

    if (minimal != nullptr)
    {
        g.fillAll (minimal->palette.cChassis1);
        g.setColour (juce::Colours::white);
        g.fillRoundedRectangle (keys, 4.0f);
        g.setColour (minimal->palette.isDark ? minimal->palette.cChassis1 : juce::Colour (0xffbdc3c7));
        g.drawRoundedRectangle (keys, 4.0f, 1.0f);
    }
    else
    {
        g.fillAll (juce::Colour (background));
        g.setColour (juce::Colour (0xfff5f5f0));
        g.fillRect (keys);
    }

    // Until the first tick has stored a snapshot, the gate is asked directly.
    const auto [pitch, lights] = shownSlide.value_or (gate.getLights());
    paintSlideKeyboard (g, keys, pitch, lights, { 24.0f, 16.0f, 8.0f, 3.0f, 1.5f });
}

void TannerinBreakoutComponent::resized()
{
    slideSlider.setBounds (20, getHeight() - 110, getWidth() - 40, 40);
    onButton.setBounds (20, getHeight() - 60, getWidth() - 40, 40);
}

TannerinBreakoutWindow::TannerinBreakoutWindow (SpoolvaneDelayAudioProcessor& processor,
                                                std::shared_ptr<InstrumentPlugin> entry,
                                                juce::Button* editorTouchButton)
    : ToolWindow ({ .title = "Sorvella Performance Keyboard",
                    .background = juce::Colour (background),
                    .buttons = allButtons,
                    .keys = Keys::escapeClosesAndTabCycles,
                    .alwaysOnTop = true }),
      content (processor, std::move (entry), editorTouchButton)
{
    // The processor is captured by reference, so it has to outlive the window.
    onUnhandledKey = [&processor] (const juce::KeyPress& key) { return forwardKeyToMainEditor (processor, key); };
    // The content is a member, so the window must not delete it. The second argument makes the
    // window take its size from the content.
    setContentNonOwned (&content, true);
    setResizable (true, true);
    limits.setSizeLimits (400, 200, 4000, 1000);
    centreWindowOnMainDisplay (*this);

    // Focus can only be taken once the window is on screen, so this waits for a later message. The
    // window may be gone by then, which the safe pointer detects.
    juce::MessageManager::callAsync (
        [window = SafePointer (this)]
        {
            if (window != nullptr)
                window->content.grabKeyboardFocus();
        });
}

TannerinBreakoutWindow::~TannerinBreakoutWindow()
{
    // Members are destroyed before the base class, so the content is detached while both still
    // exist.
    clearContentComponent();
}
} // namespace corvan
