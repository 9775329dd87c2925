/*
 * Keeps the plug-in manager's list of known and unscanned plug-ins, with a filtered view and a
 * tick for each entry. The view is a list of places in entries, so it is rebuilt whenever they are
 * sorted. Clicks work on rows of the view, while the changes to make are drawn from all entries,
 * hidden ones included.
 */
#include "hosting/manager/PluginChecklist.h"

#include "scanner/PluginSearch.h"

namespace corvan
{
namespace
{
PluginListEntry knownEntry (const juce::PluginDescription& plugin)
{
    return { .identifier = plugin.fileOrIdentifier,
             .name = plugin.name,
             .manufacturer = plugin.manufacturerName.isEmpty() ? "Unknown Manufacturer" : plugin.manufacturerName,
             .isAudioUnit = plugin.pluginFormatName.containsIgnoreCase ("AudioUnit"),
             .known = true };
}

PluginListEntry unscannedEntry (const juce::String& identifier)
{
    const juce::String unknown ("Unscanned");

    // An identifier that parses as an Audio Unit carries its own names. Otherwise the name comes
    // from the path: a last part of "Delta.vst3" gives "Delta".
    if (const auto unit = parseAudioUnitId (identifier))
        return { identifier, unit->name, unit->manufacturer.isEmpty() ? unknown : unit->manufacturer, true };

    return { identifier, lastPathComponent (identifier).upToLastOccurrenceOf (".", false, false), unknown,
             identifier.endsWithIgnoreCase (".component") };
}

bool comesBefore (const PluginListEntry& a, const PluginListEntry& b)
{
    // When the formats differ, the one that is not an Audio Unit comes first. Names decide within
    // a format, ignoring case.
    return a.isAudioUnit != b.isAudioUnit ? b.isAudioUnit : a.name.compareIgnoreCase (b.name) < 0;
}
} // namespace

PluginChecklist::PluginChecklist (const juce::Array<juce::PluginDescription>& known)
{
    std::transform (known.begin(), known.end(), std::back_inserter (entries), knownEntry);
    filter();
}

const PluginListEntry* PluginChecklist::entryAt (int row) const
{
    // Points into entries, so it must not be kept across a call that sorts or replaces them.
    return juce::isPositiveAndBelow (row, getNumRows()) ? &entries[visibleIndices[(std::size_t) row]] : nullptr;
}

void PluginChecklist::setFilter (const juce::String& searchText, bool unscannedOnly)
{
    search = searchText;
    showsUnscannedOnly = unscannedOnly;
    sort();
}

void PluginChecklist::setUnscanned (const juce::StringArray& identifiers)
{
    // Drops the earlier unscanned entries with their ticks. Known ones stay as the user left them.
    std::erase_if (entries, [] (const PluginListEntry& entry) { return ! entry.known; });
    std::transform (identifiers.begin(), identifiers.end(), std::back_inserter (entries), unscannedEntry);
    sort();
}

void PluginChecklist::sort()
{
    std::stable_sort (entries.begin(), entries.end(), comesBefore);
    filter();
}

void PluginChecklist::filter()
{
    visibleIndices.clear();

    for (std::size_t index = 0; index < entries.size(); ++index)
    {
        const auto& entry = entries[index];
        const auto matches = entry.name.containsIgnoreCase (search) || entry.manufacturer.containsIgnoreCase (search);

        if (matches && ! (showsUnscannedOnly && entry.known))
            visibleIndices.push_back (index);
    }
}

void PluginChecklist::click (int row, bool extends)
{
    const auto* clicked = entryAt (row);

    if (clicked == nullptr)
        return;

    // The clicked row decides for the whole range: if it becomes ticked, so do the others,
    // whatever they were before.
    const auto selected = ! clicked->selected;
    const auto current = visibleIndices.begin() + row;
    // Remembers the place in entries and not the row, since rows shift with the filter.
    const auto previous = std::exchange (lastClickedIndex, *current);
    const auto anchor = extends && previous ? std::ranges::find (visibleIndices, *previous) : current;

    // An anchor hidden by the filter has no row. Going on would make the loop reach end() and
    // dereference it.
    if (anchor == visibleIndices.end())
        return;

    for (auto each = std::min (current, anchor); each <= std::max (current, anchor); ++each)
        entries[*each].selected = selected;
}

void PluginChecklist::selectShown (bool selected)
{
    // Entries the filter hides keep their ticks.
    for (const auto index : visibleIndices)
        entries[index].selected = selected;
}

PluginListChanges PluginChecklist::getChanges() const
{
    PluginListChanges changes;

    // Where the two agree there is nothing to do. A known entry without a tick is to be removed,
    // an unscanned one with a tick is to be scanned.
    for (const auto& entry : entries)
        if (entry.known != entry.selected)
            (entry.known ? changes.toRemove : changes.toScan).add (entry.identifier);

    return changes;
}
} // namespace corvan
