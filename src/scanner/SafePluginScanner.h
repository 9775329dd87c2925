#pragma once

#include "scanner/ScanProtocol.h"
#include "support/Progress.h"

#include <chrono>

namespace corvan
{
struct ScanOptions
{
    juce::File scannerProgram = defaultScannerProgram();

    /** For each plug-in. Some take this long to check their licence. */
    std::chrono::milliseconds timeout = std::chrono::seconds (25);
};

/** Has the scanner program examine a list of plug-ins, several at a time and each in a process of its own. */
class SafePluginScanner
{
public:
    struct Failure
    {
        juce::String identifier, reason;

        /** False when the scanner itself did not run, which says nothing against the plug-in. */
        bool isPluginAtFault = true;
    };

    explicit SafePluginScanner (juce::StringArray identifiers, ScanOptions = {});

    /** Takes long. However it ends, no thread or process of the scan is left when it returns. */
    void run (const ProgressCallback&);

    /** The rest is for after `run`. A cancelled scan keeps what it had found by then. */
    bool wasCancelled() const noexcept { return cancelled; }
    int getNumPlugins() const noexcept { return identifiers.size(); }

    /** In the order of the list. */
    std::vector<Failure> getFailures() const;

    /** Adds what was found, and blocks the plug-ins that failed. */
    void addResultsTo (juce::KnownPluginList&) const;

    static juce::File getReportFile();
    [[nodiscard]] juce::Result writeReport() const;

private:
    struct Outcome
    {
        std::vector<juce::PluginDescription> found;
        std::optional<Failure> failure;
    };

    Outcome scanOnePlugin (const juce::File& program, const juce::String& identifier) const;

    const juce::StringArray identifiers;
    const ScanOptions options;

    /** One for each identifier, written only by the thread that scans it. */
    std::vector<Outcome> outcomes;
    std::atomic<bool> cancelled { false };
};
} // namespace corvan
