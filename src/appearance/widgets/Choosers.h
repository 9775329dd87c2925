#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
using FileCallback = std::function<void (const juce::File&)>;
using FilesCallback = std::function<void (const juce::Array<juce::File>&)>;

/** Whether a file to be saved always takes the suggestion's extension, or keeps one that the user typed. */
enum class SaveExtension
{
    forced,
    whenMissing
};

/** Asks for one file at a time, without blocking. The callback runs only for a choice, and never after this object
    has gone, so its owner may capture `this`. A new request replaces an open one.
*/
class FilePicker
{
public:
    /** Patterns as in "*.wav;*.aif". */
    void chooseToOpen (const juce::String& title, const juce::File& start, const juce::String& patterns, FileCallback);
    void chooseSeveralToOpen (const juce::String& title, const juce::File& start, const juce::String& patterns,
                              FilesCallback);
    void chooseFileOrFolder (const juce::String& title, const juce::File& start, const juce::String& patterns,
                             FileCallback);
    void chooseFolder (const juce::String& title, const juce::File& start, FileCallback);

    /** The callback gets a file with the suggestion's extension that is either new or agreed to be replaced.
        Declining to replace it counts as a cancel.
    */
    void chooseToSave (const juce::String& title, const juce::File& suggestion, FileCallback,
                       std::function<void()> onCancelled = {}, SaveExtension = SaveExtension::forced);

    /** The folder need not exist yet. */
    void chooseFolderToFill (const juce::String& title, const juce::File& suggestion, FileCallback,
                             std::function<void()> onCancelled);

private:
    void launch (const juce::String& title, const juce::File& start, const juce::String& patterns, int flags,
                 FilesCallback, std::function<void()> onCancelled = {});

    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FilePicker)
};

/** Forces the extension (".wav") first, or gives it only to a name without one, and then asks before that file, not
    the chosen one, is replaced.
*/
void confirmSaveTarget (const juce::File& chosen, const juce::String& extension, FileCallback,
                        std::function<void()> onDeclined = {}, SaveExtension = SaveExtension::forced);

struct ColourQuestion
{
    juce::String name;
    juce::Colour initial;
    bool withAlpha = false;
};

/** Opens a colour selector in a call-out that points at the anchor. `onChange` follows the drag, and is not called
    once the anchor has gone.
*/
void pickColour (juce::Component& anchor, const ColourQuestion&, std::function<void (juce::Colour)> onChange);
} // namespace corvan
