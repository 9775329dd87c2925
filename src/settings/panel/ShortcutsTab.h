#pragma once

#include "settings/ShortcutBindings.h"

namespace corvan
{
/** The keyboard shortcuts, a row for each action: a click on its key, then a key press, binds that key. Message
    thread.
*/
class ShortcutsTab : public juce::Component
{
public:
    explicit ShortcutsTab (ShortcutBindings&);

    /** A capture still waiting for its key is cancelled, so the next key acts as usual. */
    ~ShortcutsTab() override;

    void startKeyCapture (ShortcutAction);
    void resetDefaults();

    void resized() override;

private:
    void refreshKeyButton (ShortcutAction);

    ShortcutBindings& bindings;
    juce::Label header;
    std::array<juce::Label, numShortcutActions> names;
    std::array<juce::TextButton, numShortcutActions> keys;
    juce::TextButton reset { "Reset Defaults" };
};
} // namespace corvan
