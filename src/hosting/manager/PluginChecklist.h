#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace corvan
{
struct PluginListEntry
{
    juce::String identifier, name, manufacturer;
    bool isAudioUnit = false;

    /** It has been scanned. A tick keeps such an entry, and has any other scanned. */
    bool known = false;
    bool selected = true;
};

struct PluginListChanges
{
    juce::StringArray toScan, toRemove;
};

/** The plug-in manager's list with its ticks and filters. Rows count through the entries that are shown. */
class PluginChecklist
{
public:
    /** In the order given, until the first filter or search of the disk sorts them. */
    explicit PluginChecklist (const juce::Array<juce::PluginDescription>& known);

    int getNumRows() const noexcept { return (int) visibleIndices.size(); }

    /** Nullptr outside the rows. */
    const PluginListEntry* entryAt (int row) const;

    void setFilter (const juce::String& searchText, bool unscannedOnly);

    /** Takes the place of the unscanned entries found before. */
    void setUnscanned (const juce::StringArray& identifiers);

    /** Flips the row's tick. A click that extends gives the same tick to all rows back to the last one clicked, and
        does nothing while that is hidden.
    */
    void click (int row, bool extends);
    void selectShown (bool selected);

    /** Of all entries, shown or not. */
    PluginListChanges getChanges() const;

private:
    void sort();
    void filter();

    std::vector<PluginListEntry> entries;
    std::vector<std::size_t> visibleIndices;
    std::optional<std::size_t> lastClickedIndex;

    juce::String search;
    bool showsUnscannedOnly = false;
};
} // namespace corvan
