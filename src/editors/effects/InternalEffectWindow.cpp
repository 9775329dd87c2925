#include "editors/effects/InternalEffectWindow.h"

#include "appearance/CommandIds.h"
#include "editors/effects/EffectPanel.h"

namespace corvan
{
namespace
{
/** From 1, or 0 for an insert. */
int auxReturnNumberOf (const InsertPlugin& entry, const EffectRack& effects)
{
    for (auto number = 1; const auto& slot : effects.auxSlots)
    {
        if (slot.builtIn.get() == &entry)
            return number;

        ++number;
    }

    return 0;
}
} // namespace

InternalEffectWindow* InternalEffectWindow::show (SpoolvaneDelayAudioProcessor& processor,
                                                  const std::shared_ptr<InsertPlugin>& entry)
{
    if (entry == nullptr || entry->effect == nullptr)
        return nullptr;

    InternalEffectWindow* open = nullptr;

    const auto lookAt = [&] (ToolWindow& window)
    {
        if (auto* candidate = dynamic_cast<InternalEffectWindow*> (&window);
            candidate && &candidate->entry == entry.get())
            open = candidate;
    };

    forEachToolWindow (lookAt);

    if (open == nullptr)
        return openToolWindow<InternalEffectWindow> (processor, entry);

    open->toFront (true);
    return open;
}

InternalEffectWindow::InternalEffectWindow (SpoolvaneDelayAudioProcessor& processor,
                                            const std::shared_ptr<InsertPlugin>& entryToEdit)
    : ToolWindow ({ .title = entryToEdit->name, .keys = Keys::escapeClosesAndTabCycles, .alwaysOnTop = true }),
      rack (processor.engine.rack),
      entry (*entryToEdit)
{
    const auto auxReturn = auxReturnNumberOf (entry, rack.effects);

    if (auxReturn > 0)
        setName ("Aux " + juce::String (auxReturn) + ": " + entry.name);

    setContentOwned (new EffectPanel (processor.engine, entryToEdit, auxReturn > 0), true);
    limits.setSizeLimits (getWidth(), getHeight(), getWidth(), getHeight());
    centreWindowOnMainDisplay (*this);

    onUnhandledKey = [&processor] (const juce::KeyPress& key) { return forwardKeyToMainEditor (processor, key); };
    rack.addListener (this);
}

InternalEffectWindow::~InternalEffectWindow()
{
    rack.removeListener (this);
}

void InternalEffectWindow::entryLeaving (RackEntry& leaving)
{
    if (&leaving == &entry)
        closeToolWindow();
}
} // namespace corvan
