#include "appearance/widgets/Choosers.h"

#include "appearance/widgets/Alerts.h"
#include "appearance/widgets/DialogOrder.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace corvan
{
namespace
{
using Browser = juce::FileBrowserComponent;

FilesCallback takingFirst (FileCallback onChosen)
{
    return [onChosen] (const juce::Array<juce::File>& files) { onChosen (files.getFirst()); };
}

template <typename Type>
std::vector<Type*> findDescendants (juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        std::ranges::copy (findDescendants<Type> (*child), std::back_inserter (found));
    }

    return found;
}

template <typename Type>
Type* findDescendant (juce::Component& parent)
{
    const auto found = findDescendants<Type> (parent);
    return found.empty() ? nullptr : found.front();
}

/** Return on the name of a file, or on a whole path to one, chooses it. The framework only moves into the folder of a
    path, and waits for a second Return.
*/
void openOnOneReturn (juce::FileChooserDialogBox& dialog, Browser& browser, juce::TextEditor& nameBox)
{
    nameBox.onReturnKey = [&dialog, &browser, passOn = nameBox.onReturnKey]
    {
        if (browser.getSelectedFile (0).existsAsFile() && browser.currentFileIsValid())
            dialog.exitModalState (1);
        else if (passOn)
            passOn();
    };
}

/** A chooser of one file or folder takes the keys in its box for the name, so that a name can be typed at once; one
    that saves has the proposal selected, so that typing replaces it and Return saves. The framework gives them to the
    window itself, where typed letters are lost.
*/
void startWithTheName (juce::FileChooserDialogBox& dialog, bool opensFiles)
{
    auto* browser = findDescendant<Browser> (dialog);
    auto* nameBox = browser != nullptr ? findDescendant<juce::TextEditor> (*browser) : nullptr;

    if (nameBox == nullptr || nameBox->isReadOnly())
        return;

    dialog.setWantsKeyboardFocus (false);
    nameBox->setExplicitFocusOrder (1);

    // A click on a button, such as New Folder or the one up to the parent folder, would take the keys from the box.
    for (auto* button : findDescendants<juce::Button> (dialog))
        button->setMouseClickGrabsKeyboardFocus (false);

    // The box keeps Escape for itself, which would no longer cancel.
    nameBox->onEscapeKey = [safe = juce::Component::SafePointer (&dialog)]
    {
        if (safe != nullptr)
            safe->exitModalState (0);
    };

    if (opensFiles)
        openOnOneReturn (dialog, *browser, *nameBox);

    // In case the window manager has already handed the window the focus.
    if (dialog.hasKeyboardFocus (true))
        nameBox->grabKeyboardFocus();
}

class ColourPicker : public juce::ColourSelector, private juce::ChangeListener
{
public:
    ColourPicker (juce::Component& swatch, const ColourQuestion& question, std::function<void (juce::Colour)> callback)
        : ColourSelector (showColourAtTop | showSliders | showColourspace
                          | (question.withAlpha ? showAlphaChannel : 0)),
          anchor (&swatch),
          onChange (std::move (callback))
    {
        setName (question.name);
        setColour (backgroundColourId, findColour (juce::ResizableWindow::backgroundColourId));
        setColour (labelTextColourId, findColour (backgroundColourId).contrasting());
        setCurrentColour (question.initial, juce::dontSendNotification);
        setSize (300, question.withAlpha ? 400 : 340);
        addChangeListener (this);
    }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        if (anchor != nullptr)
            onChange (getCurrentColour());
        else if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
            box->dismiss();
    }

    const SafePointer<juce::Component> anchor;
    const std::function<void (juce::Colour)> onChange;
};
} // namespace

void FilePicker::chooseToOpen (const juce::String& title, const juce::File& start, const juce::String& patterns,
                               FileCallback onChosen)
{
    launch (title, start, patterns, Browser::openMode | Browser::canSelectFiles, takingFirst (onChosen));
}

void FilePicker::chooseSeveralToOpen (const juce::String& title, const juce::File& start, const juce::String& patterns,
                                      FilesCallback onChosen)
{
    constexpr auto flags = Browser::openMode | Browser::canSelectFiles | Browser::canSelectMultipleItems;
    launch (title, start, patterns, flags, std::move (onChosen));
}

void FilePicker::chooseFileOrFolder (const juce::String& title, const juce::File& start, const juce::String& patterns,
                                     FileCallback onChosen)
{
    launch (title, start, patterns, Browser::openMode | Browser::canSelectFiles | Browser::canSelectDirectories,
            takingFirst (onChosen));
}

void FilePicker::chooseFolder (const juce::String& title, const juce::File& start, FileCallback onChosen)
{
    launch (title, start, {}, Browser::openMode | Browser::canSelectDirectories, takingFirst (onChosen));
}

void FilePicker::chooseToSave (const juce::String& title, const juce::File& suggestion, FileCallback onChosen,
                               std::function<void()> onCancelled, SaveExtension rule)
{
    const auto extension = suggestion.getFileExtension();

    const auto whileAlive = [self = juce::WeakReference (this), onChosen] (const juce::File& target)
    {
        if (self != nullptr)
            onChosen (target);
    };

    // Declining to replace the file is a cancel as well.
    const auto declined = [self = juce::WeakReference (this), onCancelled]
    {
        if (self != nullptr && onCancelled)
            onCancelled();
    };

    launch (title, suggestion, "*" + extension, Browser::saveMode | Browser::canSelectFiles,
            takingFirst ([=] (const juce::File& chosen)
                         { confirmSaveTarget (chosen, extension, whileAlive, declined, rule); }),
            std::move (onCancelled));
}

void FilePicker::chooseFolderToFill (const juce::String& title, const juce::File& suggestion, FileCallback onChosen,
                                     std::function<void()> onCancelled)
{
    launch (title, suggestion, {}, Browser::saveMode | Browser::canSelectDirectories, takingFirst (onChosen),
            std::move (onCancelled));
}

void FilePicker::launch (const juce::String& title, const juce::File& start, const juce::String& patterns, int flags,
                         FilesCallback onChosen, std::function<void()> onCancelled)
{
    const auto onClosed = [onChosen, onCancelled] (const juce::FileChooser& closed)
    {
        if (const auto files = closed.getResults(); files.getFirst() != juce::File())
            onChosen (files);
        else if (onCancelled)
            onCancelled();
    };

    // A chooser of the desktop's own would be another program's window, which no window of this one can keep in front.
    chooser = std::make_unique<juce::FileChooser> (title, start, patterns, false);
    auto* owner = ownerOfNextDialog();
    chooser->launchAsync (flags, onClosed);

    // The framework's own chooser is modal as soon as it is shown.
    auto* dialog = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());

    if (dialog == nullptr)
        return;

    keepInFrontOfOwner (*dialog, owner);
    startWithTheName (*dialog, (flags & Browser::openMode) != 0 && (flags & Browser::canSelectFiles) != 0);
}

void confirmSaveTarget (const juce::File& chosen, const juce::String& extension, FileCallback onConfirmed,
                        std::function<void()> onDeclined, SaveExtension rule)
{
    const auto keeps = chosen.hasFileExtension (extension)
                       || (rule == SaveExtension::whenMissing && chosen.getFileExtension().isNotEmpty());
    const auto target = keeps ? chosen : chosen.withFileExtension (extension);

    if (! target.exists())
        return onConfirmed (target);

    const auto onAnswer = [=] (int answer)
    {
        if (answer == 1)
            onConfirmed (target);
        else if (onDeclined)
            onDeclined();
    };

    auto alert = showSafeMessageBox ("Replace File?",
                                     target.getFileName().quoted() + " already exists. Do you want to replace it?",
                                     juce::MessageBoxIconType::WarningIcon);
    alert->addConfirmAndCancel ("Replace");
    showAlert (std::move (alert), onAnswer);
}

void pickColour (juce::Component& anchor, const ColourQuestion& question, std::function<void (juce::Colour)> onChange)
{
    juce::CallOutBox::launchAsynchronously (std::make_unique<ColourPicker> (anchor, question, std::move (onChange)),
                                            anchor.getScreenBounds(), nullptr);
}
} // namespace corvan
