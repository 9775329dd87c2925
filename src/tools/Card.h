#pragma once

#include "appearance/looks/ConsoleLooks.h"

namespace corvan
{
struct CardColours
{
    static CardColours inForce();

    bool flat = false;
    juce::Colour body, title, text;
};

/** Gives the button the face and lettering of a console key. It leaves the keyboard focus where it is. */
void dressAsConsoleKey (juce::Button&, ConsoleButtonLook&);

/** A key that stays down, with a lamp that tells so. */
class SwitchKey : public juce::TextButton
{
public:
    SwitchKey (const juce::String& caption, const juce::String& tooltip, bool on = false);

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;
};

/** The base of the panels that lie over the editor. Its owner places it, and takes it away when it asks. */
class Card : public juce::Component
{
public:
    void paint (juce::Graphics&) override;

protected:
    /** `close` must not delete the card before the next turn of the message loop. */
    Card (const juce::String& closeCaption, std::function<void()> close);

    void addKey (juce::Button&);

    /** Draws on the blank card. */
    virtual void paintFace (juce::Graphics&, const CardColours&) = 0;

    void drawTitle (juce::Graphics&, const juce::String&, float fontHeight, int y, int height) const;

    /** A line under the title: fine in the Minimal UI, and otherwise a groove. */
    void drawGroove (juce::Graphics&, int y, int margin) const;

    const std::function<void()> onClose;

private:
    ConsoleButtonLook keyLook;

protected:
    juce::TextButton closeButton;
};
} // namespace corvan
