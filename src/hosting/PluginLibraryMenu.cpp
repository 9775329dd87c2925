/*
 * Builds the menu of devices for one kind of slot. Built-in devices come first, then known
 * plug-ins in a submenu per manufacturer, and lists that are too long are split by first letter at
 * both levels. An item's id alone carries the choice, so each plug-in's id is tied to its place in
 * the list of known ones, however the menu sorts it.
 */
#include "hosting/PluginLibraryMenu.h"

#include "engine/rack/EffectRack.h"
#include "instruments/Catalogue.h"

namespace corvan
{
namespace
{
using Items = std::vector<juce::PopupMenu::Item>;

/** How a list that is too long is split by first letter. The last group takes whatever the others do not. */
struct Grouping
{
    // Both letters belong to the group. The last group leaves them at 0, as its range is not
    // tested.
    struct Group
    {
        const char* title;
        char first = 0, last = 0;
    };

    int longestFlatList;
    std::vector<Group> groups;
};

// Ten manufacturers still make a flat list, eleven are split.
const Grouping ofManufacturers {
    10, { { "A - D", 'A', 'D' }, { "E - K", 'E', 'K' }, { "L - R", 'L', 'R' }, { "S - Z", 'S', 'Z' }, { "Other" } }
};

const Grouping ofPlugins { 25, { { "A - F", 'A', 'F' }, { "G - P", 'G', 'P' }, { "Q - Z / Other" } } };

// The length is passed apart from the items, because the caller may want to judge by a count other
// than theirs.
void addGrouped (juce::PopupMenu& menu, const Items& items, int length, const Grouping& grouping)
{
    const auto& groups = grouping.groups;
    std::vector<juce::PopupMenu> submenus (groups.size());

    for (const auto& item : items)
    {
        // Upper case on both sides, so "delta" falls under 'D'. A name that starts with a digit
        // fits no range.
        const auto takes = [initial = item.text.toUpperCase()[0]] (const Grouping::Group& group)
        { return initial >= group.first && initial <= group.last; };

        // The search stops short of the last group. When nothing matches it returns that very
        // position, which makes the last group the catch-all.
        const auto group = (std::size_t) (std::find_if (groups.begin(), groups.end() - 1, takes) - groups.begin());
        (length > grouping.longestFlatList ? submenus[group] : menu).addItem (item);
    }

    for (std::size_t group = 0; group < groups.size(); ++group)
        if (submenus[group].getNumItems() > 0)
            menu.addSubMenu (groups[group].title, submenus[group]);
}

juce::String manufacturerOf (const juce::PluginDescription& plugin)
{
    return plugin.manufacturerName.isEmpty() ? "Unknown" : plugin.manufacturerName;
}

// The format is taken off the name because the menu adds its own tag for it. Sorting by this name
// also puts two formats of one plug-in side by side.
juce::String plainNameOf (const juce::PluginDescription& plugin)
{
    return plugin.name.replace (" (VST3)", "").replace (" (AU)", "").trim();
}

bool suits (const juce::PluginDescription& plugin, SlotKind kind)
{
    // Plug-ins in a MIDI category that are not instruments suit both kinds: they are offered for
    // instrument slots and for effect slots.
    return kind == SlotKind::instrument ? plugin.isInstrument || plugin.category.contains ("MIDI")
                                        : ! plugin.isInstrument;
}

juce::PopupMenu buildManufacturerSubmenu (const PluginDescriptions& known, SlotKind kind,
                                          const juce::String& manufacturer)
{
    // Places are gathered and sorted instead of descriptions, since the place becomes the item's
    // id.
    std::vector<int> indices;

    for (int index = 0; index < known.size(); ++index)
        if (const auto& plugin = known.getReference (index);
            manufacturerOf (plugin) == manufacturer && suits (plugin, kind))
            indices.push_back (index);

    const auto comparePluginNames = [&known] (int a, int b)
    { return plainNameOf (known.getReference (a)).compareIgnoreCase (plainNameOf (known.getReference (b))) < 0; };

    std::stable_sort (indices.begin(), indices.end(), comparePluginNames);
    Items items;

    for (const auto index : indices)
    {
        const auto& plugin = known.getReference (index);
        const auto* tag = plugin.pluginFormatName.contains ("AudioUnit") ? "  [AU]" : "[VST3]";
        // The plug-in at place 3 gets id 1003 wherever sorting puts it, and handleLibraryChoice
        // subtracts the base again.
        items.emplace_back (plainNameOf (plugin) + tag).setID (libraryItem::pluginBase + index);
    }

    juce::PopupMenu menu;
    addGrouped (menu, items, (int) items.size(), ofPlugins);
    return menu;
}

void addKnownPlugins (juce::PopupMenu& menu, const PluginDescriptions& known, SlotKind kind)
{
    juce::StringArray manufacturers;

    for (const auto& plugin : known)
        if (! plugin.manufacturerName.contains ("Apple"))
            manufacturers.addIfNotAlreadyThere (manufacturerOf (plugin));

    manufacturers.sort (true);
    Items items;

    // A manufacturer without a plug-in that suits this slot is left out.
    for (const auto& manufacturer : manufacturers)
        if (auto submenu = buildManufacturerSubmenu (known, kind, manufacturer); submenu.getNumItems() > 0)
            items.emplace_back (manufacturer).subMenu = std::make_unique<juce::PopupMenu> (std::move (submenu));

    // Counts the manufacturers found before that test, so whether the list is split does not
    // depend on the kind of slot.
    addGrouped (menu, items, manufacturers.size(), ofManufacturers);
}

/** A few devices say more of themselves here than their rack unit has room for. */
juce::String menuNameOf (InstrumentType type)
{
    return displayNameOf (type) + (type == InstrumentType::rhythmMachine ? " Machine" : "");
}

juce::String menuNameOf (EffectType type)
{
    return displayNameOf (type)
           + (type == EffectType::lineAmp   ? " (Gain)"
              : type == EffectType::fetComp ? " Comp"
                                            : "");
}

void addBuiltInInstruments (juce::PopupMenu& menu)
{
    menu.addSectionHeader ("Built-In Instruments");

    // Relies on the numbers between these two types being without gaps. A type added outside the
    // range would not be listed.
    for (auto type = (int) InstrumentType::monoSynth; type <= (int) InstrumentType::tinePiano; ++type)
        menu.addItem (libraryItem::instrumentBase + type, menuNameOf ((InstrumentType) type));
}

void addBuiltInEffects (juce::PopupMenu& menu, SlotKind kind)
{
    using enum EffectType;
    menu.addSectionHeader ("Built-In Effects");

    // This order is the menu's order. The tuner has to stay last for the separator to set it apart
    // from the rest.
    for (const auto type :
         { reverb, tapeEcho, optoComp, fetComp, harlowAmp, penmarAmp, lineAmp, equalizer, multiModulator, tuner })
    {
        if (kind == SlotKind::auxReturn && ! AuxSlot::canRun (type))
            continue;

        if (type == tuner)
            menu.addSeparator();

        menu.addItem (libraryItem::effectBase + (int) type, menuNameOf (type));
    }
}
} // namespace

juce::PopupMenu makePluginLibraryMenu (const PluginDescriptions& known, SlotKind kind)
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("Plugin Library");
    menu.addItem (libraryItem::managePlugins, "Scan / Manage Plugins...");
    menu.addSeparator();

    if (kind == SlotKind::instrument)
        addBuiltInInstruments (menu);
    else
        addBuiltInEffects (menu, kind);

    menu.addSeparator();
    addKnownPlugins (menu, known, kind);
    return menu;
}
} // namespace corvan
