/*
 * Chooses which of two looks the editor wears and shares that look as the default for other
 * windows. The constructor restores the palette before the first look goes on; the destructor
 * undoes both assignments while the looks still exist.
 */
#include "app/face/FaceLooks.h"

#include "appearance/themes/ThemeFile.h"

namespace corvan
{
namespace
{
ThemeController::AnalogVuSetting analogVuOf (GlobalSettings& settings)
{
    const auto set = [&settings] (bool on)
    {
        settings.minimalVuMeters = on;
        settings.saveGlobalSettings();
    };

    return { [&settings] { return settings.minimalVuMeters.get(); }, set };
}
} // namespace

FaceLooks::FaceLooks (juce::Component& owner, GlobalSettings& settings, bool minimal)
    : themes (modernLook, analogVuOf (settings)),
      editor (owner)
{
    themes.restoreSavedPalette();
    installStockThemePresets();
    wear (minimal);

    themes.addChangeListener (this);
    skin->addChangeListener (this);
}

FaceLooks::~FaceLooks()
{
    // The skin manager is shared and can outlive this object, so it has to forget this listener.
    skin->removeChangeListener (this);
    editor.setLookAndFeel (nullptr);
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void FaceLooks::wear (bool minimal)
{
    auto* look = minimal ? static_cast<juce::LookAndFeel*> (&modernLook) : &skinnedLook;

    juce::LookAndFeel::setDefaultLookAndFeel (look);
    editor.setLookAndFeel (look);
}
} // namespace corvan
