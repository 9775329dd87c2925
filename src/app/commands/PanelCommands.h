#pragma once

#include "app/commands/CommandFamily.h"
#include "settings/ShortcutBindings.h"

namespace corvan
{
/** The commands that put a panel over the face or the editor, and what they do instead when they cannot. */
class PanelCommands : public CommandFamily
{
public:
    PanelCommands (const CommandContext&, ShortcutBindings&);

    /** Every path goes to the import panel, in order of name, once a single file has been analysed. */
    void importFiles (juce::StringArray paths);

    /** By the name alone. */
    static bool isImportable (const juce::String& path);

    void openAudioSetup (std::function<void()> onClosed = {});

    /** See `CommandDispatcher::closePanelsOnPress`. */
    bool closeOnPress (const juce::MouseEvent&);

private:
    void chooseAudioToImport();
    void bounceMix();
    void toggleSettings();

    /** Replaces a settings panel that is open already. */
    void openSettings (int firstTab);

    ShortcutBindings& shortcuts;
    FilePicker picker;

    /** Counts the calls of importFiles(), of which only the last shows its panel. */
    int importRequests = 0;
};
} // namespace corvan
