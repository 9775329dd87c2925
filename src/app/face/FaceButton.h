#pragma once

#include "app/face/FaceLooks.h"
#include "appearance/CommandIds.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
class Engine;
class SpoolvaneDelayAudioProcessor;

/** What every group of controls on the face is built with. */
struct FaceContext
{
    SpoolvaneDelayAudioProcessor& processor;
    Engine& engine;
    FaceLooks& looks;
    CommandReceiver& commands;

    /** The parent of the controls, measured in units of the canvas. */
    juce::Component& canvas;
};

/** A console key on the face. It never takes the keyboard away from the editor. */
class FaceButton : public juce::TextButton
{
public:
    struct Spec
    {
        juce::String caption, tooltip;

        /** For a key that MIDI can be learned to. */
        juce::String id;

        bool toggles = false, hidden = false;
        juce::Colour face = stockKeyFace, ink = juce::Colours::black;
    };

    /** Adds itself to the canvas. */
    FaceButton (const FaceContext&, const Spec&);

    void setColours (juce::Colour face, juce::Colour pressedFace, juce::Colour ink);
    void setLit (bool lit) { setToggleState (lit, juce::dontSendNotification); }

    /** Makes a click run the command. */
    void runs (int commandId);

    /** With this set, the right button does not press the key. */
    std::function<void()> onRightClick;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    bool isForMenu (const juce::MouseEvent& event) const { return onRightClick && event.mods.isRightButtonDown(); }

    CommandReceiver& commands;
};
} // namespace corvan
