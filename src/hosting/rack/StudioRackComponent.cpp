/*
 * Builds the scrolling rack from the processor's instruments, input inserts and aux returns, and
 * carries menu choices back to it. A rebuild discards all rows and stacks new ones downwards, with
 * `nextRowY` as the running position, then `resized()` settles their widths. Each filled row
 * remembers its device by a weak pointer, and a choice is passed on after a check that the device
 * is still in the rack. The handlers change the rack rather than the rows, which catch up at the
 * next rebuild.
 */
#include "hosting/rack/StudioRackComponent.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/ChassisGround.h"
#include "appearance/skins/SkinColours.h"
#include "hosting/EntryEditor.h"
#include "hosting/PluginLibrary.h"
#include "hosting/RackLookup.h"
#include "hosting/rack/UnitMenus.h"

namespace corvan
{
namespace
{
constexpr int unitHeight = 35, titleHeight = 18, rowGap = 2, sectionGap = 10;

// The title is the component's name, handed over through the inherited constructor.
class SectionTitle : public juce::Component
{
public:
    using Component::Component;

    void paint (juce::Graphics& g) override
    {
        const auto* flat = minimalLook();

        // A palette colour is used as it is. A skin's colour goes through `readableOnChassis()`,
        // as the title lies directly on the chassis.
        g.setColour (flat != nullptr
                         ? flat->palette.cLabel2
                         : readableOnChassis (*this, getLocalBounds(),
                                              skinColour (SkinColourSlot::sectionLabel, juce::Colours::orange)));
        g.setFont (boldFont (12.0f));
        g.drawText (getName(), getLocalBounds(), juce::Justification::centred);
    }
};

// The negative values are dealt with first, then the one for all channels, and anything else is
// shown as a number: 3 gives " [Ch 3]".
juce::String midiSuffixOf (int channel)
{
    if (channel < 0)
        return " [No MIDI]";

    return channel == InstrumentPlugin::allChannels ? " [Omni]" : " [Ch " + juce::String (channel) + "]";
}
} // namespace

StudioRackComponent::StudioRackComponent (SpoolvaneDelayAudioProcessor& machine) : processor (machine)
{
    // False because the content is a member, which the viewport must not delete.
    rackViewport.setViewedComponent (&rackContent, false);
    rackViewport.setScrollBarsShown (true, false);
    rackViewport.setWantsKeyboardFocus (false);
    addAndMakeVisible (rackViewport);

    // Called directly, since the listener added below hears only of later changes.
    rebuildRack();
    rack.addChangeListener (this);
}

StudioRackComponent::~StudioRackComponent()
{
    rack.removeChangeListener (this);
}

void StudioRackComponent::resized()
{
    rackViewport.setBounds (getLocalBounds());

    // The height decides whether there is a scroll bar, and that the width.
    rackContent.setSize (rackContent.getWidth(), nextRowY + sectionGap);
    // Measured after the height is set, so the width already allows for the scroll bar. The rows
    // then take that width and keep their own heights.
    rackContent.setSize (rackViewport.getMaximumVisibleWidth(), rackContent.getHeight());

    for (auto* row : rackRows)
        row->setSize (rackContent.getWidth(), row->getHeight());
}

void StudioRackComponent::rebuildRack()
{
    // Deletes the old rows, so references from `addRow()` and `addUnit()` end here. Without the
    // reset below, the new rows would start beneath the space of the old ones.
    rackRows.clear();
    nextRowY = 0;

    addSection ("INSTRUMENTS");
    addInstruments();
    addSection ("INPUT INSERTS");
    addInputInserts();
    addSection ("AUX RETURNS");

    for (int aux = 0; aux < numAuxReturns; ++aux)
        addAuxReturn (aux);

    // The rows were made at the content's previous width, and the new total height may bring or
    // remove the scroll bar.
    resized();
}

void StudioRackComponent::addInstruments()
{
    const auto& slots = rack.instruments.instrumentSlots;

    for (int slot = 0; const auto& entry : slots)
    {
        addUnit (entry->name + midiSuffixOf (entry->midiChannel), false, makeInstrumentMenu (rack.instruments, slot),
                 entry, { SlotKind::instrument, slot });
        ++slot;
    }

    if ((int) slots.size() < maxInstrumentSlots)
        addEmptySlot ("+ Load Instrument", { SlotKind::instrument });
}

void StudioRackComponent::addInputInserts()
{
    const auto& inserts = rack.effects.inputInserts;

    for (int index = 0; const auto& insert : inserts)
    {
        auto& unit = addUnit (insert->name, insert->bypass, makeInputInsertMenu (inserts, index), insert,
                              { SlotKind::inputInsert, index });
        // Sends the menu's own bypass item, so a right press passes the same check as a choice
        // from the menu. The reference is good for as long as the handler is, as the unit itself
        // holds it.
        unit.onRightClick = [&unit] { unit.onChosen (unitItem::bypass); };
        ++index;
    }

    if (rack.effects.hasRoom (SlotKind::inputInsert, InsertPlugin::noTrack))
        addEmptySlot ("+ Add Insert FX", { SlotKind::inputInsert });
}

void StudioRackComponent::addAuxReturn (int aux)
{
    const auto& slot = rack.effects.auxSlots[(std::size_t) aux];
    // Shows the built-in effect if there is one and it is the one running, and the hosted entry
    // otherwise. If the one picked is null, the row becomes an empty slot.
    const auto& entry = slot.builtIn == nullptr || slot.getRunning() != slot.builtIn.get() ? slot.hosted : slot.builtIn;
    const auto title = "Aux " + juce::String (aux + 1);
    const SlotTarget place { SlotKind::auxReturn, aux };

    if (entry == nullptr)
        addEmptySlot ("Load " + title, place);
    else
        addUnit (title + ": " + (entry->loading ? "Loading..." : entry->name), false, makeAuxReturnMenu(), entry,
                 place);
}

void StudioRackComponent::addSection (const juce::String& title)
{
    // A section with a single row moves the position on by 10 + 18 + 2 + 35 + 2 = 67.
    nextRowY += sectionGap;
    addRow (std::make_unique<SectionTitle> (title), titleHeight);
}

void StudioRackComponent::addEmptySlot (const juce::String& text, SlotTarget target)
{
    const auto showLibrary = [this, target] { showPluginLibraryMenu (processor, *this, target); };
    addRow (std::make_unique<EmptyRackSlot> (text, showLibrary), unitHeight);
}

// `rackRows` owns the row, while the content merely shows it. The position moves on by the height
// and a gap, so the order of calls is the order on the screen.
juce::Component& StudioRackComponent::addRow (std::unique_ptr<juce::Component> row, int height)
{
    row->setBounds (0, nextRowY, rackContent.getWidth(), height);
    rackContent.addAndMakeVisible (*row);
    nextRowY += height + rowGap;
    return *rackRows.add (std::move (row));
}

PluginRackUnit& StudioRackComponent::addUnit (const juce::String& name, bool bypassed, juce::PopupMenu menu,
                                              const std::shared_ptr<RackEntry>& shown, SlotTarget place)
{
    // Weak, so that a row does not keep a removed device alive. The device is what identifies the
    // row: its index may have shifted by the time an item is chosen. The casts below rely on
    // callers giving a `place` whose kind matches the type of `shown`.
    const auto choose = [this, weak = std::weak_ptr (shown), place] (int itemId)
    {
        const auto entry = weak.lock();

        // The rows are rebuilt a message after the rack has changed.
        if (! isInRack (rack, entry))
            return;

        if (itemId == unitItem::openEditor)
            showEditorOf (processor, entry);
        else if (place.kind == SlotKind::instrument)
            chooseForInstrument (std::static_pointer_cast<InstrumentPlugin> (entry), itemId);
        else if (place.kind == SlotKind::inputInsert)
            chooseForInputInsert (std::static_pointer_cast<InsertPlugin> (entry), itemId);
        else
            emptyAuxReturn (place.index, *entry);
    };

    auto unit = std::make_unique<PluginRackUnit> (name, bypassed, std::move (menu), choose);
    return static_cast<PluginRackUnit&> (addRow (std::move (unit), unitHeight));
}

void StudioRackComponent::chooseForInstrument (const std::shared_ptr<InstrumentPlugin>& entry, int itemId)
{
    // Looked up again for the same reason: the slot may have moved since the row was made.
    const auto slot = indexIn (rack.instruments.instrumentSlots, entry);
    // Names the type of instrument, not its slot. The underscore ends the number, so the prefix
    // for type 1 does not also match type 12.
    const auto targetPrefix = instrumentTargetPrefix + juce::String ((int) entry->type) + "_";

    // The fixed items come first, then the routes, whose ids begin at `midiRouteBase + noRoute` so
    // that choosing no route counts as one. Any id left below that is read as a channel, so a new
    // item needs its own branch above these.
    if (itemId == unitItem::remove)
        rack.removeInstrumentSlot (slot);
    else if (itemId == unitItem::replace)
        showPluginLibraryMenu (processor, *this, { SlotKind::instrument, slot });
    else if (itemId == unitItem::clearMidiMappings)
        processor.engine.midi.map.removeMidiBindingsWithPrefix (targetPrefix);
    else if (itemId >= unitItem::midiRouteBase + InstrumentPlugin::noRoute)
        rack.setInstrumentMidiRoute (*entry, itemId - unitItem::midiRouteBase);
    else
        rack.setInstrumentMidiChannel (*entry, itemId - unitItem::midiChannelBase);
}

void StudioRackComponent::chooseForInputInsert (const std::shared_ptr<InsertPlugin>& insert, int itemId)
{
    constexpr auto kind = SlotKind::inputInsert;
    const auto index = indexIn (rack.effects.inputInserts, insert);

    switch (itemId)
    {
        case unitItem::remove: return rack.removeInsert (kind, index);
        // Flips the insert's present state, which may differ from the one the row was painted
        // with.
        case unitItem::bypass: return rack.setInsertBypass (*insert, ! insert->bypass);
        case unitItem::moveUp: return rack.swapInserts (kind, index, index - 1);
        case unitItem::moveDown: return rack.swapInserts (kind, index, index + 1);
        // Any other id is taken for a track, counted from `trackBase`. A new fixed item must have
        // a case of its own.
        default: return rack.setInsertTarget (*insert, itemId - unitItem::trackBase);
    }
}

void StudioRackComponent::emptyAuxReturn (int aux, const RackEntry& shown)
{
    // The slot is looked at again after this first removal. Comparing addresses is sound because
    // `choose` holds the entry until both calls are done, so nothing else can take its place in
    // memory.
    rack.removeAuxEffect (aux);

    // A built-in effect that stood in for a missing plug-in goes with it.
    if (rack.effects.auxSlots[(std::size_t) aux].builtIn.get() == &shown)
        rack.removeAuxEffect (aux);
}
} // namespace corvan
