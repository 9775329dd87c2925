/*
 * Gives the reel keys their commands and keeps their look in step with the session. A flash
 * caption holds the save key until its time is up, after which follow() restores the caption of
 * the active slot.
 */
#include "app/face/ReelKeys.h"

#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
namespace
{
constexpr int mixdownBlinkMs = 500;

juce::String saveCaption (ReelSaveSlot slot)
{
    if (slot == ReelSaveSlot::autoSave)
        return "SAVE (AUTO-SAVE)";

    return slot >= ReelSaveSlot::snapshot2 ? "SAVE (SLOT " + juce::String ((int) slot) + ")" : "SAVE REEL";
}
} // namespace

ReelKeys::ReelKeys (const FaceContext& context) : face (context)
{
    ejectButton.runs (command::ejectReel);
    mixdownButton.runs (command::bounceMix);
    saveReelButton.runs (command::saveReel);
    setupButton.runs (command::settings);
    feedbackButton.runs (command::sendFeedback);
}

void ReelKeys::layOut (const FacePlan& plan)
{
    ejectButton.setBounds (plan.controls.eject);
    mixdownButton.setBounds (plan.mixdownKey);
}

void ReelKeys::flashSaveKey (const juce::String& caption, juce::uint32 untilMs)
{
    saveReelButton.setButtonText (caption);
    flashEndsMs = untilMs;
    // Forgetting the slot makes follow() write the caption again after the flash, even if the slot
    // is still the same.
    shownSlot.reset();
}

void ReelKeys::follow (juce::uint32 nowMs)
{
    // The time is tested first: during a flash the slot must not be recorded as shown.
    if (const auto slot = face.processor.session.getActiveStateSlot();
        nowMs >= flashEndsMs && std::exchange (shownSlot, slot) != slot)
        saveReelButton.setButtonText (saveCaption (slot));

    mixdownButton.setVisible (face.processor.liveBounce.isBouncing());

    if (mixdownButton.isVisible())
    {
        // At 1200 ms the quotient is 2, so bright red; at 1700 ms it is 3, so dark.
        const juce::Colour red (nowMs / mixdownBlinkMs % 2 == 0 ? 0xffff0000 : 0xff330000);
        mixdownButton.setColours (red, red, juce::Colours::white);
    }
}
} // namespace corvan
