#pragma once

#include "instruments/sampler/PadSamplerEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
class KitSaver;

/** The KIT key's menu: save the pads as a named kit, clear them all, load a kit of the library, or delete one that
    is not a factory kit. Each answer checks that the sampler is still there. Message thread.
*/
class SamplerKitMenu
{
public:
    enum ItemIds
    {
        saveAsItem = 1,
        clearAllItem = 2,
        noKitsItem = 999,
        firstKit = 100,
        firstDeletion = 200
    };

    SamplerKitMenu (std::function<PadSamplerEngine*()> findSampler, KitSaver&, std::function<void()> onPadsChanged);

    void show (juce::Component& kitButton);

    /** The menu as it would be shown now; also fills `kitNames`. */
    juce::PopupMenu build();

    void handleResult (int chosen);

    /** Stores the pads under that name, as the dialog does; a blank name stores nothing. */
    void saveAs (const juce::String& typedName);
    void clearAllPads();
    void deleteKit (const juce::String& name);

    juce::StringArray kitNames;

private:
    void askKitName();
    void confirmDeleteKit (const juce::String& name);

    std::function<PadSamplerEngine*()> findSampler;
    KitSaver& saver;
    std::function<void()> onPadsChanged;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);
};
} // namespace corvan
