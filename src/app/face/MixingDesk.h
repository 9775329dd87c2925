#pragma once

#include "app/face/TapeKnobs.h"
#include "console/page/StudioConsoleComponent.h"

namespace corvan
{
/** The console, and the face's own controls that stand on its master section. */
class MixingDesk
{
public:
    explicit MixingDesk (const FaceContext&);

    void layOut (const FacePlan&);
    void follow();

    /** The console shows eight tracks at a time. Past the reel's last track comes the first bank again. */
    void showBankFrom (int firstTrack);

    /** For any press on the face. It closes every insert window but the one whose own key it is on. */
    void closeInsertWindowsOnPress (const juce::MouseEvent&);

private:
    static constexpr int tracksPerBank = 8;

    void followMasterInserts();

    const FaceContext face;
    Engine& engine = face.engine;

    StudioConsoleComponent console { face.processor };
    FaceKnob<> masterFader { face, engine.parameters.masterVolume };
    LegacyBusBadge legacyBusBadge;
    FaceButton masterFxButton { face, { "MASTER FX", "Open Master Bus Inserts" } };
    ToolWindowSlot<InsertWindow> masterInsertWindow;
    int trackBankOffset = 0, numTracks = 0;

    /** Nothing while no insert is loaded, and the key wears its stock colours. */
    std::optional<juce::Colour> masterFxLit;

public:
    FaceButton trackBankButton { face, { "TRACKS 1-8" } };
};
} // namespace corvan
