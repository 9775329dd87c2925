#pragma once

#include "harness/Machine.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan::test
{
/** Works controls and answers questions as somebody who has not read the manual would. Message thread. */
class RandomHand
{
public:
    explicit RandomHand (juce::Random& randomToUse) : random (randomToUse) {}

    /** Clicks a button, sets a slider, chooses an item, types a text, or presses, drags and releases the mouse on it.
        The control may be gone afterwards.
    */
    void work (juce::Component&);

    /** Types into its text boxes, then clicks one of its buttons, or closes it as the window manager would. */
    void answer (juce::AlertWindow&);

    /** Sometimes a fair name, sometimes one that reaches for another folder, or one that is too long. */
    juce::String text();

    /** A few messages of any kind on any channel, System Exclusive too, with the next block. */
    void sendMidi (Machine&);

    template <typename Item>
    Item& pick (const std::vector<Item*>& items)
    {
        return *items[(std::size_t) random.nextInt ((int) items.size())];
    }

private:
    void pressMouse (juce::Component&);

    juce::Random& random;
};
} // namespace corvan::test
