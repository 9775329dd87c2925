#include "scanner/SafePluginScanner.h"

#include "platform/ChildProcesses.h"
#include "platform/UserFolders.h"
#include "scanner/PluginSearch.h"
#include "support/AtomicFile.h"
#include "support/XmlFiles.h"

#include <thread>

namespace corvan
{
namespace
{
using Ending = ProcessOutcome::Ending;

constexpr int maxScannersAtOnce = 8, pollMs = 50;

/** The copy that scans run. It is absent if it could not be made, rather than an old one. */
juce::File installScanner (const juce::File& program)
{
    const auto copy = settingsFolder().getChildFile ("QVZ Scanner" + program.getFileExtension());

    if (copyFile (program, copy).failed() || ! copy.setExecutePermission (true))
        copy.deleteFile();

    return copy;
}

juce::String reasonFor (const ProcessOutcome& process)
{
    if (process.ending == Ending::timedOut)
        return "Crashed or hung during initialization (Timeout).";

    if (process.output.contains (scanErrorPrefix))
        return process.output.fromFirstOccurrenceOf (scanErrorPrefix, false, false)
            .upToFirstOccurrenceOf ("\n", false, false)
            .trim();

    return "Failed to instantiate (Missing license, missing dependencies, or incompatible architecture).";
}

juce::String displayNameOf (const juce::String& identifier)
{
    if (const auto unit = parseAudioUnitId (identifier))
        return unit->name + " (" + unit->manufacturer + ")";

    return lastPathComponent (identifier);
}
} // namespace

SafePluginScanner::SafePluginScanner (juce::StringArray toScan, ScanOptions scanOptions)
    : identifiers (std::move (toScan)),
      options (std::move (scanOptions)),
      outcomes ((std::size_t) identifiers.size())
{
}

void SafePluginScanner::run (const ProgressCallback& report)
{
    const auto program = installScanner (options.scannerProgram);
    std::atomic<int> next { 0 }, processed { 0 };

    const auto work = [&]
    {
        for (auto index = next++; index < identifiers.size() && ! cancelled; index = next++, ++processed)
            outcomes[(std::size_t) index] = scanOnePlugin (program, identifiers[index]);
    };

    std::vector<std::jthread> pool;

    while ((int) pool.size() < juce::jlimit (1, maxScannersAtOnce, juce::SystemStats::getNumCpus()))
        pool.emplace_back (work);

    while (processed < identifiers.size() && ! cancelled)
    {
        cancelled = ! report ((double) processed / identifiers.size());
        juce::Thread::sleep (pollMs);
    }
}

SafePluginScanner::Outcome SafePluginScanner::scanOnePlugin (const juce::File& program,
                                                             const juce::String& identifier) const
{
    if (! program.existsAsFile())
        return { .failure = Failure { identifier, "Scanner engine missing.", false } };

    const ProcessLimits limits { .timeout = options.timeout, .shouldCancel = [this] { return cancelled.load(); } };
    const auto process = runProcess (program, { identifier }, limits);

    if (process.ending == Ending::cancelled)
        return {};

    if (process.ending == Ending::notStarted)
        return { .failure = Failure { identifier, "Failed to launch scanner process.", false } };

    if (auto found = parseScanReply (process.output); process.exitCode == 0 && ! found.empty())
        return { .found = std::move (found) };

    return { .failure = Failure { identifier, reasonFor (process) } };
}

std::vector<SafePluginScanner::Failure> SafePluginScanner::getFailures() const
{
    std::vector<Failure> failures;

    for (const auto& outcome : outcomes)
        if (outcome.failure)
            failures.push_back (*outcome.failure);

    return failures;
}

void SafePluginScanner::addResultsTo (juce::KnownPluginList& list) const
{
    for (const auto& outcome : outcomes)
    {
        for (const auto& description : outcome.found)
            list.addType (description);

        if (outcome.failure && outcome.failure->isPluginAtFault)
            list.addToBlacklist (outcome.failure->identifier);
    }
}

juce::File SafePluginScanner::getReportFile()
{
    return desktopFolder().getChildFile ("Corvan_Failed_Plugins.txt");
}

juce::Result SafePluginScanner::writeReport() const
{
    juce::String text ("Corvan Plugin Scan Failure Report\n\n");

    for (const auto& failure : getFailures())
        text << "- " << displayNameOf (failure.identifier) << "\n  Reason: " << failure.reason << "\n\n";

    return writeTextFile (getReportFile(), text);
}
} // namespace corvan
