/*
 * Merges the GATE key, the space bar and the slide into calls that open and close the engine's
 * gate. The space bar only changes the key's state, so keyChanged() handles it like the mouse.
 */
#include "editors/synths/SlideGate.h"

#include "instruments/synths/SlideSynthEngine.h"

namespace corvan
{
SlideGate::SlideGate (std::shared_ptr<InstrumentPlugin> entryToPlay, juce::Button& gateKey)
    : entry (std::move (entryToPlay)),
      key (gateKey)
{
    key.onStateChange = [this] { keyChanged(); };
}

SlideSynthEngine* SlideGate::engine() const
{
    return entry != nullptr ? dynamic_cast<SlideSynthEngine*> (entry->engine.get()) : nullptr;
}

bool SlideGate::isLatched() const
{
    return engine() != nullptr && engine()->params.gateLatch.isOn();
}

void SlideGate::keyChanged()
{
    auto* synth = engine();
    const auto down = key.getState() == juce::Button::buttonDown;

    // The exchange comes before the latch test, so `held` stays right while LATCH is on. Moving
    // between normal and hover leaves `down` unchanged and does nothing.
    if (synth == nullptr || down == std::exchange (held, down) || isLatched())
        return;

    if (down)
        synth->gateOn();
    else
        synth->gateOff();
}

bool SlideGate::keyPressed (const juce::KeyPress& press)
{
    if (press.getKeyCode() != juce::KeyPress::spaceKey)
        return false;

    // Key repeat sets the same state again, which causes no further change and no second gateOn().
    key.setState (juce::Button::buttonDown);
    return true;
}

void SlideGate::keyStateChanged()
{
    auto* synth = engine();

    if (synth == nullptr || juce::KeyPress::isKeyCurrentlyDown (juce::KeyPress::spaceKey))
        return;

    // Whatever opened it, by the key, the slide or a note.
    key.setState (juce::Button::buttonNormal);

    if (! isLatched())
        synth->gateOff();
}

std::pair<float, bool> SlideGate::getLights() const
{
    constexpr auto middleC = 60.0f;

    if (const auto* synth = engine())
        return { synth->params.slidePitch.get(), synth->params.lightsOn.isOn() };

    return { middleC, true };
}

void SlideGate::slideGrabbed (bool touch)
{
    if (touch && engine() != nullptr && ! isLatched())
        engine()->gateOn();
}

void SlideGate::slideReleased (bool touch)
{
    // If the key is still held, the gate stays open until it is released.
    if (touch && engine() != nullptr && ! isLatched() && ! held)
        engine()->gateOff();
}
} // namespace corvan
