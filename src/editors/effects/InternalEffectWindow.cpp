/*
 * Opens one window for each built-in effect, with a panel of fixed size, and titles it by its aux
 * return if it stands on one. That number also tells the panel whose parameters to edit.
 */
#include "editors/effects/InternalEffectWindow.h"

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

EntryWindow* InternalEffectWindow::show (SpoolvaneDelayAudioProcessor& processor,
                                         const std::shared_ptr<InsertPlugin>& insert)
{
    if (insert == nullptr || insert->effect == nullptr)
        return nullptr;

    // An open window is raised first, so the same entry does not get a second one.
    auto* open = raiseFor (*insert);
    return open != nullptr ? open : openToolWindow<InternalEffectWindow> (processor, insert);
}

InternalEffectWindow::InternalEffectWindow (SpoolvaneDelayAudioProcessor& processor,
                                            const std::shared_ptr<InsertPlugin>& insert)
    : EntryWindow (processor, *insert)
{
    const auto auxReturn = auxReturnNumberOf (*insert, processor.engine.rack.effects);

    if (auxReturn > 0)
        setName ("Aux " + juce::String (auxReturn) + ": " + insert->name);

    setContentOwned (new EffectPanel (processor.engine, insert, auxReturn > 0), true);
    // Equal limits stop the user from resizing. They are read after setContentOwned() has fitted
    // the window to the panel.
    limits.setSizeLimits (getWidth(), getHeight(), getWidth(), getHeight());
    centreWindowOnMainDisplay (*this);
}
} // namespace corvan
