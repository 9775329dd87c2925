/*
 * Reads and changes the View menu's switches through one pair of methods, get and set. Nothing is
 * cached here: get asks the settings, the parameters or the dust cover, and set compares with that
 * answer before it acts.
 */
#include "app/face/FaceOptions.h"

#include "appearance/widgets/ToolWindow.h"
#include "console/MaskingTape.h"

namespace corvan
{
FaceOptions::FaceOptions (InterfaceSettings& interfaceSettings, FaceLooks& faceLooks, Face& machineFace,
                          Parameters& engineParameters, std::function<void()> placeAgain,
                          std::function<void()> styleAgain)
    : settings (interfaceSettings),
      looks (faceLooks),
      face (machineFace),
      parameters (engineParameters),
      relayOut (std::move (placeAgain)),
      restyle (std::move (styleAgain))
{
}

bool FaceOptions::get (FaceOption option) const
{
    switch (option)
    {
        case FaceOption::minimalInterface: return settings.useModernUI.isOn();
        case FaceOption::wideLayout: return settings.minimalWideLayout.isOn();
        case FaceOption::maskingTape: return isMaskingTapeShown (parameters);
        case FaceOption::dustCoverDown: return face.dustCover.isDown();
        case FaceOption::dustCoverLocked: return face.dustCover.locked;
    }

    return false;
}

void FaceOptions::set (FaceOption option, bool on)
{
    // This test is needed, not just a shortcut: the masking tape can only be toggled, so a
    // repeated request would flip it the wrong way.
    if (on == get (option))
        return;

    switch (option)
    {
        case FaceOption::minimalInterface: return setMinimalInterface (on);
        case FaceOption::maskingTape: return toggleMaskingTape (parameters);
        case FaceOption::dustCoverDown: return on ? face.dustCover.lowerDustCover() : face.dustCover.liftDustCover();

        case FaceOption::wideLayout: settings.minimalWideLayout.set (on); return restyle();

        case FaceOption::dustCoverLocked:
            settings.lockDustCover.set (on);
            face.dustCover.locked = on;
            // Locking brings a raised cover down. Unlocking asks for the position the cover
            // already has, so the nested call returns at once and nothing moves.
            return set (FaceOption::dustCoverDown, on || face.dustCover.isDown());
    }
}

void FaceOptions::setMinimalInterface (bool on)
{
    // The switch comes first because InterfaceSettings::getVariant reads it when the face is
    // planned.
    settings.useModernUI.set (on);
    looks.wear (on);
    forEachToolWindow ([] (ToolWindow& window) { window.interfaceChanged(); });
    relayOut();
}
} // namespace corvan
