/*
 * Changes how the face is shown. Layout options are flipped in the editor and theme commands go to
 * its theme object, while text size, clip hold and zoom are written to the processor's view state,
 * stored as theme settings and then redrawn. That last path ends in storeAndShow(), which expects
 * the live value to be set already.
 */
#include "app/commands/ViewCommands.h"

#include "appearance/themes/ThemeFile.h"
#include "appearance/widgets/ToolWindow.h"

namespace corvan
{
ViewCommands::ViewCommands (const CommandContext& context) : CommandFamily (context)
{
    constexpr auto zoomStep = 0.05f;

    commands.add (command::minimalInterface, [this] { flip (FaceOption::minimalInterface); });
    commands.add (command::wideLayout, [this] { flip (FaceOption::wideLayout); });
    commands.add (command::maskingTape, [this] { flip (FaceOption::maskingTape); });
    // Both dust cover commands go through a guard and do nothing while the minimal interface is
    // on.
    commands.add (command::dustCover, [this] { flipDustCover (FaceOption::dustCoverDown); });
    commands.add (command::lockDustCover, [this] { flipDustCover (FaceOption::dustCoverLocked); });

    commands.add (command::textNormal, [this] { setTextScale (1.0f); });
    commands.add (command::textLarge, [this] { setTextScale (1.15f); });
    commands.add (command::textExtraLarge, [this] { setTextScale (1.3f); });

    commands.add (command::clipMomentary, [this] { setClipHoldMode (ClipHoldMode::momentary); });
    commands.add (command::clipThreeSeconds, [this] { setClipHoldMode (ClipHoldMode::threeSeconds); });
    commands.add (command::clipInfinite, [this] { setClipHoldMode (ClipHoldMode::untilCleared); });

    commands.add (command::zoomToFit, [this] { setZoom (smallestZoom); });
    // The current zoom is read on each run, not when the command is added, so repeated presses add
    // up: 1.0, 1.05, 1.1.
    commands.add (command::zoomIn, [this] { setZoom (processor.view.mainUiZoom + zoomStep); });
    commands.add (command::zoomOut, [this] { setZoom (processor.view.mainUiZoom - zoomStep); });

    addThemeCommands();
}

void ViewCommands::addThemeCommands()
{
    // The theme object is asked for on each run instead of being held. The handlers below copy
    // this small function, as it is gone when the method returns.
    const auto themes = [this] { return &editor.getThemes(); };

    commands.add (themeMenu::savePreset, [=] { themes()->saveThemePreset(); });
    commands.add (themeMenu::exportTheme, [=] { themes()->exportTheme(); });
    commands.add (themeMenu::importTheme, [=] { themes()->importTheme(); });
    commands.add (themeMenu::darkMode, [=] { themes()->setDarkMode (true); });
    commands.add (themeMenu::lightMode, [=] { themes()->setDarkMode (false); });
    commands.add (command::wireframeMode, [=] { themes()->setWireframeMode (! themes()->isWireframeMode()); });

    commands.addRange ({ themeMenu::firstApplyPreset, themeMenu::maxPresets },
                       [=] (int preset) { themes()->applyThemePreset (preset); });
    commands.addRange ({ themeMenu::firstDeletePreset, themeMenu::maxPresets },
                       [=] (int preset) { themes()->deleteThemePreset (preset); });
}

void ViewCommands::flip (FaceOption option)
{
    editor.setOption (option, ! editor.getOption (option));
}

void ViewCommands::flipDustCover (FaceOption option)
{
    if (! editor.getOption (FaceOption::minimalInterface))
        flip (option);
}

void ViewCommands::setTextScale (float scale)
{
    // Set before storeAndShow(), whose refresh would otherwise draw with the old scale.
    processor.view.mainUiTextScale = scale;
    storeAndShow ("mainUiTextScale", scale);
}

void ViewCommands::setClipHoldMode (ClipHoldMode mode)
{
    processor.view.clipHoldMode = mode;

    // A lamp that is lit now is put out when the new mode is one that doesn't hold it. Changing to
    // untilCleared leaves it lit.
    if (mode != ClipHoldMode::untilCleared)
        engine.masterMeters.clipLit = false;

    // The mode is stored as its number, so the numbers of ClipHoldMode must keep their meaning for
    // settings stored earlier.
    storeAndShow ("clipHoldMode", (int) mode);
}

void ViewCommands::setZoom (float zoom)
{
    // Steps past either end are held at the limit: from 2.48, zooming in asks for 2.53 and gets
    // 2.5, and from 1.0, zooming out asks for 0.95 and stays at 1.0.
    processor.view.mainUiZoom = juce::jlimit (smallestZoom, largestZoom, zoom);
    // Reads the value back, so that the limited zoom is stored and not the one asked for.
    storeAndShow ("mainUiZoom", processor.view.mainUiZoom.get());
}

void ViewCommands::storeAndShow (const juce::Identifier& setting, const juce::var& value)
{
    storeThemeSetting (setting, value);
    editor.refreshFace();
    // The tool windows are repainted as well, since a change of these settings isn't confined to
    // the face.
    forEachToolWindow ([] (ToolWindow& window) { window.repaint(); });
}
} // namespace corvan
