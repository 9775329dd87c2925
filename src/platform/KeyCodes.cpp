/*
 * Translates key codes between this system's and those in files. One table of runs serves both
 * directions: each public function names the field to search by and the field to answer with. A
 * code outside the table passes through unchanged.
 */
#include "platform/KeyCodes.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
namespace
{
/** Keys whose codes follow one another both here and in files. */
struct KeyRun
{
    int first, firstStored, count = 1;
};

/** Space, Return, Escape, Tab and Backspace are their characters everywhere. */
const std::vector<KeyRun>& keyRuns()
{
    using Key = juce::KeyPress;

    // The first match wins, so order matters where two keys share a stored code: 0x1002e is read
    // back as deleteKey, even if numberPadDelete was stored.
    static const std::vector<KeyRun> runs {
        { 'a', 'A', 26 },
        { Key::pageUpKey, 0x10021 },
        { Key::pageDownKey, 0x10022 },
        { Key::endKey, 0x10023 },
        { Key::homeKey, 0x10024 },
        { Key::leftKey, 0x10025 },
        { Key::upKey, 0x10026 },
        { Key::rightKey, 0x10027 },
        { Key::downKey, 0x10028 },
        { Key::insertKey, 0x1002d },
        { Key::deleteKey, 0x1002e },
        { Key::numberPadDelete, 0x1002e },
        { Key::numberPad0, 0x10060, 10 },
        { Key::numberPadMultiply, 0x1006a },
        { Key::numberPadAdd, 0x1006b },
        { Key::numberPadSeparator, 0x1006c },
        { Key::numberPadSubtract, 0x1006d },
        { Key::numberPadDecimalPoint, 0x1006e },
        { Key::numberPadDivide, 0x1006f },
        { Key::F1Key, 0x10070, 24 },
        { Key::numberPadEquals, 0x10092 },
        { Key::playKey, 0x30000 },
        { Key::stopKey, 0x30001 },
        { Key::fastForwardKey, 0x30002 },
        { Key::rewindKey, 0x30003 },
        { Key::F25Key, 0x31000, 11 },
    };

    return runs;
}

// Keeps the distance from the start of the run: 'c' is 2 past 'a', so it is stored as 2 past 'A',
// which is 'C'.
int translate (int code, int KeyRun::*from, int KeyRun::*to)
{
    for (const auto& run : keyRuns())
        if (code >= run.*from && code < run.*from + run.count)
            return run.*to + (code - run.*from);

    return code;
}
} // namespace

int toStoredKeyCode (int keyCode)
{
    return translate (keyCode, &KeyRun::first, &KeyRun::firstStored);
}

int fromStoredKeyCode (int storedCode)
{
    return translate (storedCode, &KeyRun::firstStored, &KeyRun::first);
}
} // namespace corvan
