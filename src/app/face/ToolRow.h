/*
 * Holds the keys of the tool row, the parameter attachments that tie some of them to the project,
 * and the tempo call-out. The order of the members matters: the keys are built from the references
 * at the top, and the attachments from the keys. Presses run through the private switch methods,
 * while layOut() and follow() are called from outside to place and light the row.
 */
#pragma once

#include "app/face/FaceButton.h"
#include "app/face/FacePlan.h"
#include "app/face/TempoPopup.h"
#include "engine/Engine.h"

namespace corvan
{
/** The switches and the loop keys in the row above the tape strip. */
class ToolRow
{
    // These three come first because members are initialised in the order of declaration, and the
    // keys below read both the face and the parameters' ids.
    const FaceContext face;
    Engine& engine = face.engine;
    Parameters& parameters = engine.parameters;

public:
    explicit ToolRow (const FaceContext&);

    void layOut (const FacePlan&);
    void follow();

    /** The keys that a menu or a shortcut can press too. */
    FaceButton click { face,
                       { "CLICK", "Toggle Metronome  -  right-click to change tempo / BPM", "click_toggle", true } };
    FaceButton monitor { face, { "MON", "Toggle Input Monitor Mute", parameters.directMonitor.getId(), true } };
    FaceButton wave { face, { "WAVE", "Show Waveform Visualization", parameters.showWave.getId(), true } };
    FaceButton wear {
        face, { "WEAR", "Auto-Wear: Simulates physical tape degradation over time.", parameters.autoWear.getId(), true }
    };
    FaceButton soundOnSound { face,
                              { "S.O.S.", "Sound On Sound: Disables the erase head for infinite overdubbing.",
                                parameters.soundOnSound.getId(), true } };
    FaceButton loop { face, { .caption = "LOOP", .id = "loop_toggle", .toggles = true } };

private:
    void switchSoundOnSound (bool on);
    void switchPunch (bool on);
    void toggleLoop();

    // Has no attachment below, although it carries a parameter's id: a press may have to change
    // two parameters, so switchPunch() sets them and follow() lights the key.
    FaceButton punch { face,
                       { "PUNCH",
                         "Auto-Punch Mode: Uses the Loop In/Out flags to automatically start and stop recording.",
                         parameters.autoPunch.getId(), true } };
    FaceButton clearDefects {
        face,
        { .caption = "CLR", .id = "clear_defects", .face = juce::Colour (0xffc0392b), .ink = juce::Colours::white }
    };
    FaceButton loopClear { face, { .caption = "CLR", .id = "loop_clear" } };
    FaceButton loopIn { face, { .caption = "IN", .id = "loop_in" } };
    FaceButton loopOut { face, { .caption = "OUT", .id = "loop_out" } };
    FaceButton loopCut { face,
                         { .caption = "CUT", .id = "loop_cut", .hidden = true, .face = juce::Colour (0xffe74c3c) } };

    // Declared after the keys, so they are destroyed first and detach from buttons that still
    // exist.
    juce::ButtonParameterAttachment monitorAttachment { parameters.directMonitor.ranged, monitor };
    juce::ButtonParameterAttachment waveAttachment { parameters.showWave.ranged, wave };
    juce::ButtonParameterAttachment wearAttachment { parameters.autoWear.ranged, wear };
    juce::ButtonParameterAttachment soundOnSoundAttachment { parameters.soundOnSound.ranged, soundOnSound };

    // Last, so it goes before the click key that it points at and before the engine reference.
    std::optional<TempoCallOut> tempoCallOut;
};
} // namespace corvan
