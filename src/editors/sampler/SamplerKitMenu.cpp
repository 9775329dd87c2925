/*
 * Builds the kit menu, shows it without blocking and turns the id that comes back into a save,
 * clear, load or delete. Kit ids are positions in `kitNames`, which build() refills, so an answer
 * must be read against the list of the same build. Saving and deleting first ask in a dialog,
 * whose answer arrives later still. Loading and clearing look the sampler up at that moment, do
 * nothing without one, and otherwise end in onPadsChanged().
 */
#include "editors/sampler/SamplerKitMenu.h"

#include "appearance/widgets/Alerts.h"
#include "editors/sampler/KitSaver.h"
#include "instruments/sampler/KitLibrary.h"
#include "instruments/sampler/SamplerKit.h"

namespace corvan
{
SamplerKitMenu::SamplerKitMenu (std::function<PadSamplerEngine*()> finder, KitSaver& kitSaver,
                                std::function<void()> changed)
    : findSampler (std::move (finder)),
      saver (kitSaver),
      onPadsChanged (std::move (changed))
{
}

juce::PopupMenu SamplerKitMenu::build()
{
    kitNames = listSamplerPresets();

    juce::PopupMenu menu;
    menu.addItem (saveAsItem, "Save Current Kit As...");
    menu.addItem (clearAllItem, "Clear All Pads");
    menu.addSeparator();
    menu.addSectionHeader ("LOAD KIT");

    if (kitNames.isEmpty())
        menu.addItem (noKitsItem, "(no kits yet)", false);

    juce::PopupMenu deletions;

    for (int i = 0; i < kitNames.size(); ++i)
    {
        menu.addItem (firstKit + i, kitNames[i]);

        // The deletion id uses the kit's place in `kitNames`, not a running count, so gaps are
        // normal: with a factory kit at 0 and another kit at 1, the menu holds 100, 101 and 201,
        // but no 200.
        if (! isFactorySamplerPreset (kitNames[i]))
            deletions.addItem (firstDeletion + i, kitNames[i]);
    }

    if (deletions.getNumItems() > 0)
    {
        menu.addSeparator();
        menu.addSubMenu ("Delete Kit", deletions);
    }

    return menu;
}

void SamplerKitMenu::show (juce::Component& kitButton)
{
    // This object may be gone by the time the menu answers. The weak pointer has then expired, and
    // `this` is not touched.
    build().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&kitButton),
                           [this, alive = std::weak_ptr (alive)] (int chosen)
                           {
                               if (! alive.expired())
                                   handleResult (chosen);
                           });
}

void SamplerKitMenu::handleResult (int chosen)
{
    if (chosen == saveAsItem)
        return askKitName();

    if (chosen == clearAllItem)
        return clearAllPads();

    // 102 means the kit at index 2. A dismissed menu gives 0, which makes the index negative both
    // here and below, so nothing happens.
    if (const auto kit = chosen - firstKit; kit >= 0 && kit < kitNames.size() && chosen < firstDeletion)
    {
        if (auto* sampler = findSampler())
        {
            reportFailure ("Load Kit", loadSamplerPreset (*sampler, samplerPresetFolder (kitNames[kit])));
            onPadsChanged();
        }

        return;
    }

    if (const auto kit = chosen - firstDeletion; kit >= 0 && kit < kitNames.size())
        confirmDeleteKit (kitNames[kit]);
}

void SamplerKitMenu::askKitName()
{
    TextQuestion question {
        .title = "Save Kit", .message = "Name this kit:", .initialText = "My Kit", .confirmButton = "Save"
    };

    askForText (question,
                [this, alive = std::weak_ptr (alive)] (const juce::String& typed)
                {
                    if (! alive.expired())
                        saveAs (typed);
                });
}

void SamplerKitMenu::saveAs (const juce::String& typedName)
{
    const auto name = typedName.trim();
    auto* sampler = findSampler();

    if (name.isEmpty() || sampler == nullptr)
        return;

    reportFailure ("Save Kit", saveSamplerPresetAs (*sampler, name));
}

void SamplerKitMenu::clearAllPads()
{
    auto* sampler = findSampler();

    if (sampler == nullptr)
        return;

    for (auto& pad : sampler->pads)
        pad.clear();

    // Written once, after the last pad is empty, so that no half-cleared kit is saved from here.
    saver.saveNow();
    onPadsChanged();
}

void SamplerKitMenu::confirmDeleteKit (const juce::String& name)
{
    if (isFactorySamplerPreset (name))
        return;

    auto alert = showSafeMessageBox ("Delete Kit", "Delete the kit " + name.quoted() + "? This cannot be undone.",
                                     juce::MessageBoxIconType::WarningIcon);
    alert->addConfirmAndCancel ("Delete");
    // The name is captured by value: the reference passed in can point into `kitNames`, which
    // another build() replaces while the dialog is open.
    showAlert (std::move (alert),
               [this, alive = std::weak_ptr (alive), name] (int answer)
               {
                   if (! alive.expired() && answer == 1)
                       deleteKit (name);
               });
}

void SamplerKitMenu::deleteKit (const juce::String& name)
{
    // Checked here too, since this method is public and can be reached without the dialog.
    if (name.isNotEmpty() && ! isFactorySamplerPreset (name))
        reportFailure ("Delete Kit", deleteSamplerPreset (name));
}
} // namespace corvan
