/*
 * Carries out what was ticked in the manager: drops entries from the host's known list, scans
 * identifiers that are not in it, and saves the list as XML. `applyChanges()` edits the list, then
 * either saves it at once or starts a scan. `startPluginScan()` runs the scanner inside a progress
 * job, and `finishScan()` merges the results, saves and reports once the job is over. Removals
 * made ahead of a scan therefore reach the disk with the save that follows it.
 */
#include "hosting/manager/PluginListUpdates.h"

#include "appearance/widgets/Alerts.h"
#include "appearance/widgets/ProgressJob.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
/** Warns when it cannot. */
bool saveKnownPlugins (const PluginHost& host)
{
    const auto written = writeXmlFile (PluginHost::getKnownPluginsFile(), *host.knownPluginList.createXml());

    if (written.failed())
        showNotice ("Plugin List Not Saved",
                    "Your plugin list could not be saved, so these changes last only until Corvan quits.\n\n"
                        + written.getErrorMessage(),
                    juce::MessageBoxIconType::WarningIcon);

    return written.wasOk();
}

// A negative fraction means that no count can be given yet. Otherwise the count is worked out from
// the fraction: 0.25 of 8 plug-ins reads "Processed 2 of 8".
juce::String describeProgress (double fraction, int numPlugins)
{
    const juce::String note ("\n\n(Note: iLok & complex authorizations\nmay take up to 25 seconds to validate.)");

    if (fraction < 0.0)
        return "Preparing to scan..." + note;

    return "Processed " + juce::String (juce::roundToInt (fraction * numPlugins)) + " of " + juce::String (numPlugins)
           + " plugins..." + note;
}

void reportFailures (const SafePluginScanner& scanner)
{
    const juce::String count (scanner.getFailures().size());
    // Written before the message is put together, because the outcome decides both its last
    // sentence and the icon.
    const auto written = scanner.writeReport();

    auto message = count
                   + juce::String::fromUTF8 (" plugin(s) timed out or encountered errors.\n\nDon't worry—these were "
                                             "safely bypassed to protect the DAW.\n\nSome plugins fail on the first "
                                             "pass (e.g., waiting for iLok). You can try adding them again later "
                                             "using the 'Rescan Failed' button.\n\n");

    if (written.wasOk())
        message << "A full report has been saved to your Desktop: " << SafePluginScanner::getReportFile().getFileName();
    else
        message << "The report could not be saved to your Desktop. " << written.getErrorMessage();

    showNotice ("Scan Complete (" + count + " Skipped)", message,
                written.wasOk() ? juce::MessageBoxIconType::InfoIcon : juce::MessageBoxIconType::WarningIcon);
}

void finishScan (PluginHost& host, const SafePluginScanner& scanner)
{
    // Merged and saved before the check for a cancel, so a cancelled scan still keeps the results
    // it hands over, and the removals made before it.
    scanner.addResultsTo (host.knownPluginList);
    const auto saved = saveKnownPlugins (host);

    if (scanner.wasCancelled())
        return;

    // Failures are reported even if the save failed. The success notice needs the save, since
    // `saveKnownPlugins()` has already shown a warning otherwise.
    if (! scanner.getFailures().empty())
        reportFailures (scanner);
    else if (saved)
        showNotice ("Scan Complete",
                    "Successfully scanned and updated " + juce::String (scanner.getNumPlugins()) + " plugin(s).");
}

/** True when that was all there was to do, and the list is saved. */
bool applyChanges (PluginHost& host, const PluginListChanges& changes)
{
    auto toScan = changes.toScan;

    // Leaves in `toScan` what the list does not hold. With A known and A and B to scan, B remains.
    // An identifier in both `toRemove` and `toScan` is removed here and then scanned afresh.
    for (const auto& plugin : host.knownPluginList.getTypes())
    {
        if (changes.toRemove.contains (plugin.fileOrIdentifier))
            host.knownPluginList.removeType (plugin);
        else
            toScan.removeString (plugin.fileOrIdentifier);
    }

    if (toScan.isEmpty())
        return saveKnownPlugins (host);

    startPluginScan (host, toScan);
    return false;
}
} // namespace

void startPluginScan (PluginHost& host, const juce::StringArray& identifiers, const ScanOptions& options)
{
    // Shared by the job's work and its completion callback, so the results outlive the scan
    // itself. The host is captured by reference and must outlive both.
    const auto scanner = std::make_shared<SafePluginScanner> (identifiers, options);
    const auto describe = [count = identifiers.size()] (double fraction) { return describeProgress (fraction, count); };

    const auto scan = [scanner] (const ProgressCallback& report)
    {
        scanner->run (report);
        return juce::Result::ok();
    };

    const ProgressJob::Style style { .title = "Scanning Plugins", .describe = describe };
    ProgressJob::launch (std::make_unique<ProgressJob> (style, scan),
                         [&host, scanner] (const juce::Result&) { finishScan (host, *scanner); });
}

void applyPluginManagerChanges (PluginHost& host, const PluginListChanges& changes)
{
    if (applyChanges (host, changes))
        showNotice ("Plugins Updated", "Your plugin list was updated successfully.");
}

void rescanPluginsFromManager (PluginHost& host, const PluginListChanges& changes)
{
    applyChanges (host, changes);
}
} // namespace corvan
