/*
 * Builds the preset menu of a button and carries out its choices: saving, deleting, loading and
 * stepping through presets. Files are reached through a `PresetStore` made from the folder key,
 * and the caller's state through the callbacks in the options. Each successful load, save or
 * deletion of the current preset ends in `makeCurrent`, which keeps the name and the button's text
 * in step. The caller's name string is held by reference throughout, so it has to live as long as
 * the button.
 */
#include "appearance/widgets/PresetMenu.h"

#include "appearance/widgets/Alerts.h"
#include "instruments/presets/PresetStore.h"
#include "support/SafeNames.h"

namespace corvan
{
namespace
{
using Button = juce::Component::SafePointer<juce::Button>;

/** Reads the preset and hands it on; a file that cannot be read changes nothing. */
bool applyNamed (const PresetStore& store, const juce::String& name, const PresetMenuOptions& options)
{
    const auto preset = store.read (name);

    // The false result tells callers to leave the current name as it is, so the button does not
    // show a preset that was not applied.
    if (preset == nullptr || ! options.apply)
        return false;

    options.apply (*preset);
    return true;
}

void makeCurrent (juce::Button& button, juce::String& currentName, const juce::String& name,
                  const PresetMenuOptions& options)
{
    // The exchange stores the new name and compares the old one with it in one step. Choosing the
    // current preset again therefore refreshes the button's text but does not run `onNameChanged`.
    const auto changed = std::exchange (currentName, name) != name;
    button.setButtonText (name);

    if (changed && options.onNameChanged)
        options.onNameChanged();
}

} // namespace

void askToSavePreset (juce::Button& anchor, juce::String& currentName, const PresetMenuOptions& options)
{
    const Button button (&anchor);
    const auto subtitle = options.saveSubtitle.isNotEmpty() ? " " + options.saveSubtitle : juce::String();
    // The default name is refused below, so it is not offered: with the noun "Kit" the field
    // starts with "My Kit". Any other current name is offered as it stands.
    const auto suggestion = currentName == PresetStore::defaultName ? "My " + options.noun : currentName;

    const TextQuestion question { .title = "Save " + options.noun,
                                  .message = "Enter a name for this " + options.noun.toLowerCase() + subtitle + ":",
                                  .initialText = suggestion,
                                  .confirmButton = "Save" };

    // Button pointer and options are captured by value, so the answer can be handled after this
    // function has returned. The button pointer turns null if the button goes first, and
    // `currentName` is then left untouched.
    askForText (question,
                [button, &currentName, options] (const juce::String& typed)
                {
                    if (button == nullptr || ! options.save)
                        return;

                    // The checks look at the cleaned name, so a text of which nothing remains is
                    // refused as well. The notice quotes what was typed, which the user will
                    // recognise.
                    const auto name = cleanName (typed);
                    const auto title = "Save " + options.noun;

                    if (name.isEmpty() || name == PresetStore::defaultName)
                        return showNotice (title, "The " + options.noun.toLowerCase() + " was not saved: \"" + typed
                                                      + "\" cannot be used as its name.");

                    // `options.save` runs only now, so the file holds the state at the time of the
                    // answer, not that at the time of the question.
                    const auto written = PresetStore (options.folderKey).write (name, options.save());

                    if (written.failed())
                        return reportFailure (title,
                                              juce::Result::fail ("The " + options.noun.toLowerCase()
                                                                  + " was not saved. " + written.getErrorMessage()));

                    makeCurrent (*button, currentName, name, options);
                });
}

namespace
{
/** Asks first when the options say so; `afterwards` runs once the file is gone. */
void deleteNamed (const juce::String& name, const PresetMenuOptions& options, std::function<void()> afterwards)
{
    // Everything is copied, above all `name`: `deleteCurrent` passes the caller's own string, and
    // the file to delete must stay the one that the question named.
    const auto remove = [name, options, afterwards]
    {
        const auto removed = PresetStore (options.folderKey).remove (name);

        if (removed.failed())
            return reportFailure ("Delete " + options.noun, removed);

        // Not reached after a failure, so a preset that is still on disk keeps its place as the
        // current one.
        afterwards();
    };

    if (! options.confirmDelete)
        return remove();

    askToConfirm ("Delete " + options.noun, "Delete \"" + name + "\"? This cannot be undone.", "Delete", remove);
}

void deleteCurrent (Button button, juce::String& currentName, const PresetMenuOptions& options)
{
    if (button == nullptr)
        return;

    // Only the name falls back to the default; `options.apply` is not called, so no other preset
    // is loaded in place of the deleted one.
    deleteNamed (currentName, options,
                 [button, &currentName, options]
                 {
                     if (button != nullptr)
                         makeCurrent (*button, currentName, PresetStore::defaultName, options);
                 });
}
} // namespace

void loadPresetByName (juce::Button& button, juce::String& currentName, const PresetMenuOptions& options, int step)
{
    const PresetStore store (options.folderKey);
    const auto names = store.list();

    // With fewer than two presets there is nothing to step to.
    if (! options.apply || names.size() < 2)
        return;

    // A current name that is not in the list gives -1 and is treated as the first: a step of 1
    // then loads the second preset.
    const auto index = std::max (0, names.indexOf (currentName));
    // The remainder keeps the sign of `step`, so the size is added before the last one. With five
    // names, index 0 and a step of -7, this gives 0 - 2 + 5 = 3; a step of -1 wraps to 4.
    const auto& next = names[(index + step % names.size() + names.size()) % names.size()];

    if (applyNamed (store, next, options))
        makeCurrent (button, currentName, next, options);
}

juce::PopupMenu makePresetMenu (juce::Button& anchor, juce::String& currentName, PresetMenuOptions options)
{
    const PresetStore store (options.folderKey);
    const auto names = store.list();
    const Button button (&anchor);
    // Kits need both a label and a callback; with only one of them the menu falls back to the
    // plain list.
    const auto hasKits = options.kitsLabel.isNotEmpty() && options.kitsDefault != nullptr;

    // Wraps an item's action so that it runs only while the button exists. The actions below use
    // `*button` and `currentName` without a check of their own, so a new item should go through
    // this too.
    const auto whileShown = [button] (std::function<void()> action)
    {
        return [button, action = std::move (action)]
        {
            if (button != nullptr)
                action();
        };
    };

    const auto subtitle = options.saveSubtitle.isNotEmpty() ? " " + options.saveSubtitle : juce::String();

    juce::PopupMenu menu;
    menu.addItem ("Save " + options.noun + subtitle + "...",
                  whileShown ([button, &currentName, options] { askToSavePreset (*button, currentName, options); }));

    // Offered only for a preset of the user's own that is still in the store: neither the default,
    // nor a factory one, nor a name without a file in the list.
    if (currentName != PresetStore::defaultName && ! store.isFactory (currentName) && names.contains (currentName))
        menu.addItem ("Delete Current " + options.noun,
                      whileShown ([button, &currentName, options] { deleteCurrent (button, currentName, options); }));

    if (options.share)
        menu.addItem ("Share Current " + options.noun + "...", whileShown (options.share));

    if (options.import)
        menu.addItem ("Import from File...", whileShown (options.import));

    menu.addSeparator();

    const auto addPreset = [&] (const juce::String& name)
    {
        // The preset is read when it is chosen, not when the menu is built, through a new store
        // because the local one is gone by then.
        const auto choose = [button, &currentName, options, name]
        {
            if (applyNamed (PresetStore (options.folderKey), name, options))
                makeCurrent (*button, currentName, name, options);
        };

        menu.addItem (name, true, name == currentName, whileShown (choose));
    };

    // Without kits, factory presets and the user's own share one list, in the order the store
    // gives.
    if (! hasKits)
    {
        for (const auto& name : names)
            addPreset (name);

        return menu;
    }

    menu.addSectionHeader ("KITS");
    // Passes null instead of a preset, so `kitsDefault` has to accept that. The current name and
    // the button's text stay as they are.
    menu.addItem (options.kitsLabel, whileShown ([options] { options.kitsDefault (nullptr); }));

    for (const auto& name : names)
    {
        if (! store.isFactory (name))
            continue;

        const auto chooseKit = [button, &currentName, options, name]
        {
            // A kit goes to `kitsDefault` and not to `options.apply`. The pointer comes from a
            // local, so the callback should use it during the call and not keep it. An unreadable
            // kit leaves the name alone.
            if (const auto kit = PresetStore (options.folderKey).read (name))
            {
                options.kitsDefault (kit.get());
                makeCurrent (*button, currentName, name, options);
            }
        };

        menu.addItem (name, true, name == currentName, whileShown (chooseKit));
    }

    menu.addSectionHeader ("PRESETS");
    juce::PopupMenu deletions;

    // Factory presets were listed as kits above, so only the others follow here. The default can
    // be chosen but gets no entry among the deletions.
    for (const auto& name : names)
    {
        if (store.isFactory (name))
            continue;

        addPreset (name);

        if (name == PresetStore::defaultName)
            continue;

        // The comparison with `currentName` happens on the click, so a change of preset since the
        // menu was built is taken into account.
        deletions.addItem (name, whileShown (
                                     [button, &currentName, options, name]
                                     {
                                         // The one that is current falls back to "Default"; the others leave it alone.
                                         if (name == currentName)
                                             return deleteCurrent (button, currentName, options);

                                         deleteNamed (name, options, [] {});
                                     }));
    }

    // Left out when there is nothing to delete, so that no empty submenu appears.
    if (deletions.getNumItems() > 0)
        menu.addSubMenu ("Delete " + options.noun, deletions);

    return menu;
}

void showPresetMenu (juce::Button& anchor, juce::String& currentName, PresetMenuOptions options)
{
    // Returns at once, with the menu still open; the items' captures have to outlast this call.
    makePresetMenu (anchor, currentName, std::move (options))
        .showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&anchor));
}
} // namespace corvan
