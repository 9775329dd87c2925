#pragma once

#include "engine/rack/InstrumentPlugin.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
class SlideSynthEngine;

/** The glide synthesizer's gate as a key, the space bar and the slide work it, for the editor and the performance
    keyboard alike. The key holds the gate while it is pressed and lets it go as soon as it leaves that state, wherever
    the pointer is; while LATCH is on nothing here closes it. Message thread.
*/
class SlideGate
{
public:
    /** Takes over the key's state changes. */
    SlideGate (std::shared_ptr<InstrumentPlugin>, juce::Button& key);

    /** Null without an engine. */
    SlideSynthEngine* engine() const;
    bool isLatched() const;
    bool isHeld() const noexcept { return held; }

    /** True for the space bar, which presses the key. */
    bool keyPressed (const juce::KeyPress&);

    /** Lets the key go once the space bar is up. */
    void keyStateChanged();

    /** What the keyboard pictures show: the slide's pitch and whether LIGHTS is on; note 60 lit without an engine. */
    std::pair<float, bool> getLights() const;

    /** With TOUCH on, holding the slide holds the gate. */
    void slideGrabbed (bool touch);
    void slideReleased (bool touch);

private:
    void keyChanged();

    const std::shared_ptr<InstrumentPlugin> entry;
    juce::Button& key;
    bool held = false;
};
} // namespace corvan
