#include "scanner/PluginValidation.h"

#include "platform/ChildProcesses.h"
#include "scanner/BlockList.h"

namespace corvan
{
namespace
{
using Description = juce::PluginDescription;

const Description* findWanted (const std::vector<Description>& found, const Description& wanted)
{
    if (const auto byId = std::ranges::find (found, wanted.uniqueId, &Description::uniqueId); byId != found.end())
        return &*byId;

    if (const auto byName = std::ranges::find (found, wanted.name, &Description::name); byName != found.end())
        return &*byName;

    // A new version may have changed both, but among several that would be a guess.
    return found.size() == 1 ? &found.front() : nullptr;
}
} // namespace

bool scanPluginOutOfProcess (const juce::File& plugin, Description& description, const ValidationOptions& options)
{
    if (isPluginBlocked (plugin))
    {
        juce::NullCheckedInvocation::invoke (options.showNotice, "Plugin Blocked",
                                             "This plugin crashed previously and is blocked.");
        return false;
    }

    const auto outcome =
        runProcess (options.scannerProgram, { plugin.getFullPathName() }, { .timeout = options.timeout });

    // A scanner that is missing says nothing against the plug-in.
    if (outcome.ending == ProcessOutcome::Ending::notStarted)
        return false;

    const auto found = parseScanReply (outcome.output);

    if (found.empty() && blockPlugin (plugin).wasOk())
        juce::NullCheckedInvocation::invoke (options.showNotice, "Corrupt Plugin",
                                             "This plugin crashed the scanner. It has been blocked.");

    const auto* wanted = findWanted (found, description);

    if (wanted != nullptr)
        description = *wanted;

    return wanted != nullptr;
}
} // namespace corvan
