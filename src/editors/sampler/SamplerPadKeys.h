#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Playing the pads from the computer keys Q W E R and A S D F. A held key plays once, however often it repeats, and
    lets go of its pad when it comes up. Message thread.
*/
class SamplerPadKeys
{
public:
    /** The keys that play the pads, in their order. */
    static constexpr const char* padKeys = "QWERASDF";

    std::function<void (int pad)> press, release;

    /** Whether the key was used: a pad key always is, Ctrl never, and any other key unless the program's shortcuts
        may have it.
    */
    bool keyPressed (const juce::KeyPress&, bool shortcutsAllowed);

    /** Lets go of the pads whose keys are up now. */
    void keysChanged();

    void releaseAll();

    static juce::String keyOf (int pad) { return juce::String::charToString (padKeys[pad]); }

private:
    std::vector<int> held;
};
} // namespace corvan
