/*
 * Holds the keys for whole-reel actions, together with the little state needed to caption the save
 * key. The owner lays them out and then calls follow() regularly with the current time, which
 * drives both the blinking and the end of a flash.
 */
#pragma once

#include "app/face/FaceButton.h"
#include "app/face/FacePlan.h"
#include "reels/ReelFolder.h"

namespace corvan
{
/** The keys that act on the reel as a whole. EJECT always shows, MIXDOWN while a live mixdown runs, the rest never:
    the menus have taken over from them.
*/
class ReelKeys
{
public:
    explicit ReelKeys (const FaceContext&);

    void layOut (const FacePlan&);
    // The time must come from the same millisecond clock as the one given to flashSaveKey(), since
    // the two are compared.
    void follow (juce::uint32 nowMs);

    // Shows the caption at least until the given time. A later call replaces both caption and end.
    void flashSaveKey (const juce::String& caption, juce::uint32 untilMs);

private:
    // Declared before the keys because their initialisers use it.
    const FaceContext face;

    FaceButton ejectButton { face, { "EJECT", "Eject Tape: Return to the Tape Room to manage reels." } };
    FaceButton mixdownButton { face,
                               { .caption = "STOP REC",
                                 .tooltip = "Mixdown: Bounce the tape mix to a WAV file (Live or Offline).",
                                 .hidden = true } };
    FaceButton saveReelButton { face,
                                { .caption = "SAVE REEL",
                                  .tooltip = "Save Reel: Persist current audio and settings to disk.",
                                  .hidden = true,
                                  .face = juce::Colour (0xffc0392b),
                                  .ink = juce::Colours::white } };
    FaceButton setupButton { face,
                             { .caption = "SETUP",
                               .tooltip = "Settings: Configure audio, latency, and calibration.",
                               .hidden = true,
                               .face = juce::Colour (0xff7f8c8d),
                               .ink = juce::Colours::white } };
    FaceButton feedbackButton { face,
                                { .caption = "BETA FEEDBACK",
                                  .tooltip = "Send Feedback: Opens email client with system specs included.",
                                  .hidden = true,
                                  .face = juce::Colour (0xff849c82) } };

    juce::uint32 flashEndsMs = 0;
    // Empty at the start and after a flash, which makes the next caption update go through
    // whatever the slot is.
    std::optional<ReelSaveSlot> shownSlot;
};
} // namespace corvan
