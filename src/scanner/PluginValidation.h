#pragma once

#include "scanner/ScanProtocol.h"

#include <chrono>

namespace corvan
{
struct ValidationOptions
{
    juce::File scannerProgram = defaultScannerProgram();
    std::chrono::milliseconds timeout = std::chrono::seconds (8);

    /** If set, it is told on the calling thread why a plug-in is blocked. */
    std::function<void (const juce::String& title, const juce::String& text)> showNotice;
};

/** Has the scanner examine a plug-in before it is let into this process, and waits for its answer.

    `description` arrives naming the plug-in that is wanted, since a module may hold several, and on success leaves
    describing it as it was found. A plug-in that fails goes on the block list; one that is listed is not tried again.
*/
[[nodiscard]] bool scanPluginOutOfProcess (const juce::File& plugin, juce::PluginDescription& description,
                                           const ValidationOptions& = {});
} // namespace corvan
