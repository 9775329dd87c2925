#pragma once

/** Key codes in files are the same on every system: a printable key is its character, in upper case for a letter, and
    any other is 0x10000 plus its Windows virtual-key code. A `juce::KeyPress` has this system's own.
*/
namespace corvan
{
int toStoredKeyCode (int keyCode);
int fromStoredKeyCode (int storedCode);
} // namespace corvan
