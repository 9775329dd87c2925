/*
 * Turns key events into press and release calls for pads, with `held` listing the pads whose keys
 * are down, in the order they were pressed. A pad enters the list before its press call and leaves
 * it on keysChanged() or releaseAll().
 */
#include "editors/sampler/SamplerPadKeys.h"

namespace corvan
{
namespace
{
/** Letters may come as either case. */
bool keyIsDown (char key)
{
    return juce::KeyPress::isKeyCurrentlyDown (key) || juce::KeyPress::isKeyCurrentlyDown (key - 'A' + 'a');
}
} // namespace

bool SamplerPadKeys::keyPressed (const juce::KeyPress& key, bool shortcutsAllowed)
{
    if (key.getModifiers().isCtrlDown())
        return false;

    const auto code = juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) key.getKeyCode());
    const auto pad = juce::String (padKeys).indexOfChar (code);

    if (pad < 0)
        return ! shortcutsAllowed;

    if (std::ranges::find (held, pad) == held.end())
    {
        held.push_back (pad);

        if (press)
            press (pad);
    }

    return true;
}

void SamplerPadKeys::keysChanged()
{
    for (auto key = held.rbegin(); key != held.rend();)
    {
        if (keyIsDown (padKeys[*key]))
        {
            ++key;
            continue;
        }

        if (release)
            release (*key);

        // base() of the next reverse iterator points at this very element. erase() returns the one
        // after it, and as a reverse iterator that reads the pad pressed before, so none is
        // skipped.
        key = decltype (key) (held.erase (std::next (key).base()));
    }
}

void SamplerPadKeys::releaseAll()
{
    for (const auto pad : std::exchange (held, {}))
        if (release)
            release (pad);
}
} // namespace corvan
