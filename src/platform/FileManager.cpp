/*
 * Opens a folder on the desktop by way of its percent-escaped address.
 */
#include "platform/FileManager.h"

namespace corvan
{
void showFolder (const juce::File& folder)
{
    if (folder.isDirectory())
        juce::Process::openDocument (fileAddressOf (folder), {});
}

juce::String fileAddressOf (const juce::File& file)
{
    constexpr bool asParameter = true, keepBrackets = false;
    // Slashes are escaped too, then restored; "%2F" within a name became "%252F", which the
    // replacement passes over.
    return "file://"
           + juce::URL::addEscapeChars (file.getFullPathName(), asParameter, keepBrackets).replace ("%2F", "/");
}
} // namespace corvan
