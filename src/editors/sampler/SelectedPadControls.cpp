/*
 * Keeps the controls of the selected pad and the pad itself in step, in both directions. A slider
 * or the mode key writes to whatever pad findPad() returns at that moment and asks the saver to
 * store the kit, while show() brings the pad's values back without setting off another edit. The
 * selection is held by reference, so the number shown follows the owner's variable, which must
 * outlive this object.
 */
#include "editors/sampler/SelectedPadControls.h"

#include "appearance/Fonts.h"

namespace corvan
{
SelectedPadControls::SelectedPadControls (juce::Component& owner, KitSaver& kitSaver,
                                          std::function<SamplerPad*()> finder, int& selected)
    : saver (kitSaver),
      findPad (std::move (finder)),
      selectedPad (selected)
{
    padInfoLabel.setFont (monoFont (15.0f));
    padInfoLabel.setJustificationType (juce::Justification::centredLeft);

    for (auto* label : { &padInfoLabel, &pitchCaption, &gainCaption, &panCaption })
    {
        // Clicks on the labels fall through to the component beneath.
        label->setInterceptsMouseClicks (false, false);
        owner.addAndMakeVisible (label);
    }

    for (auto* caption : { &pitchCaption, &gainCaption, &panCaption })
        caption->setFont (boldFont (11.0f));

    setUp (owner, pitchSlider, -24.0, 24.0, 1.0, 0);
    setUp (owner, gainSlider, 0.0, 2.0, 0.01, 2);
    setUp (owner, panSlider, -1.0, 1.0, 0.01, 2);
    panSlider.setDoubleClickReturnValue (true, 0.0, juce::ModifierKeys::altModifier);

    modeButton.onClick = [this] { cycleMode(); };
}

SelectedPadControls::~SelectedPadControls()
{
    // `valueLook` is declared last and so is destroyed first, before the sliders, which must not
    // be left pointing at it.
    for (auto* slider : { &pitchSlider, &gainSlider, &panSlider })
        slider->setLookAndFeel (nullptr);
}

juce::String SelectedPadControls::modeText (const SamplerPad& pad)
{
    return pad.loop.isOn() ? "LOOP" : pad.oneShot.isOn() ? "ONE-SHOT" : "GATE";
}

void SelectedPadControls::setUp (juce::Component& owner, juce::Slider& slider, double low, double high, double step,
                                 int decimals)
{
    slider.setSliderStyle (juce::Slider::LinearBar);
    slider.setRange (low, high, step);
    slider.setNumDecimalPlacesToDisplay (decimals);
    slider.setLookAndFeel (&valueLook);
    slider.onValueChange = [this, &slider] { edited (slider); };
    slider.onDragEnd = [this] { saver.flush(); };
    owner.addAndMakeVisible (slider);
}

void SelectedPadControls::edited (juce::Slider& slider)
{
    auto* pad = findPad();

    if (pad == nullptr)
        return;

    // The slider is told by its address, and anything that is neither pitch nor gain counts as
    // pan. A fourth slider through setUp() would need a case of its own here.
    auto& control = &slider == &pitchSlider ? pad->pitch : &slider == &gainSlider ? pad->gain : pad->pan;
    control.set ((float) slider.getValue());

    // The steps of a drag are written together when it ends; a typed or stepped value after a pause.
    saver.saveSoon();
}

void SelectedPadControls::cycleMode()
{
    auto* pad = findPad();

    if (pad == nullptr)
        return;

    // Both are read before either is set, as each new value depends on the old pair. From LOOP
    // (on, off) loop goes off and one-shot on; from ONE-SHOT (off, on) both go off, which is GATE.
    // Should both be on, modeText() reads LOOP and the next step is ONE-SHOT.
    const auto wasLoop = pad->loop.isOn(), wasOneShot = pad->oneShot.isOn();

    // GATE, then LOOP, then ONE-SHOT.
    pad->loop.set (! wasLoop && ! wasOneShot);
    pad->oneShot.set (wasLoop);
    saver.saveNow();
    show (*pad);
}

void SelectedPadControls::show (const SamplerPad& pad)
{
    const auto holds = pad.holdsSample();
    const auto info =
        "PAD " + juce::String (selectedPad + 1) + "   " + (holds ? pad.sample.getName() : juce::String ("(empty)"));

    if (padInfoLabel.getText() != info)
        padInfoLabel.setText (info, juce::dontSendNotification);

    // The control is set from a float and the slider holds a double, so 0.37 differs slightly
    // between them; the tolerance keeps that from counting as a change. Without
    // dontSendNotification, showing a pad would call edited() and schedule a save.
    for (auto [slider, control] :
         { std::pair { &pitchSlider, &pad.pitch }, { &gainSlider, &pad.gain }, { &panSlider, &pad.pan } })
        if (! slider->isMouseButtonDown() && std::abs (slider->getValue() - control->get()) > 0.0001)
            slider->setValue (control->get(), juce::dontSendNotification);

    if (const auto mode = modeText (pad); modeButton.getButtonText() != mode)
        modeButton.setButtonText (mode);

    // An empty pad turns these off. LOAD is not among them, so its state is left alone.
    for (auto* control :
         std::initializer_list<juce::Component*> { &pitchSlider, &gainSlider, &panSlider, &modeButton, &clearButton })
        if (control->isEnabled() != holds)
            control->setEnabled (holds);
}

void SelectedPadControls::colour (const SamplerPalette& palette)
{
    for (auto* caption : { &pitchCaption, &gainCaption, &panCaption })
        caption->setColour (juce::Label::textColourId, palette.caption);

    padInfoLabel.setColour (juce::Label::textColourId, palette.title);
}

} // namespace corvan
