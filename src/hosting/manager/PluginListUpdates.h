#pragma once

#include "engine/rack/PluginHost.h"
#include "hosting/manager/PluginChecklist.h"
#include "scanner/SafePluginScanner.h"

namespace corvan
{
/** Scans behind a progress window, then saves the list and tells the user how it went. The scan is a `ProgressJob`,
    so it is over before the host goes.
*/
void startPluginScan (PluginHost&, const juce::StringArray& identifiers, const ScanOptions& = {});

/** Both remove what is to go, and scan what is new or else save the list. The first also says that it has saved it. */
void applyPluginManagerChanges (PluginHost&, const PluginListChanges&);
void rescanPluginsFromManager (PluginHost&, const PluginListChanges&);
} // namespace corvan
