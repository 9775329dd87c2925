/*
 * Puts the console on the canvas with the master section's own controls in front of it. The plan
 * places them in layOut(), and follow() then polls the engine for what they should show. The bank
 * offset and the track count it was based on are kept here, so a change in the reel's track count
 * brings the bank key and the console up to date together.
 */
#include "app/face/MixingDesk.h"

#include "console/controls/ValueTexts.h"

namespace corvan
{
MixingDesk::MixingDesk (const FaceContext& context) : face (context)
{
    masterFader.setSliderStyle (juce::Slider::LinearVertical);
    // A press beside the thumb must not make the master gain jump to the pointer.
    masterFader.setSliderSnapsToMousePosition (false);
    masterFader.textFromValueFunction = valueTexts::returnGain.toText;
    masterFader.valueFromTextFunction = valueTexts::returnGain.fromText;

    // Index 0 puts the console behind the canvas's other children. The fader joined the canvas
    // while the members were built, and would otherwise be covered.
    face.canvas.addAndMakeVisible (console, 0);
    face.canvas.addChildComponent (legacyBusBadge);
    legacyBusBadge.onClick = [this] { face.commands.handleMainMenuResult (command::explainLegacyMixBus); };

    masterFxButton.onClick = [this]
    { masterInsertWindow.raise (face.processor, SlotTarget { SlotKind::masterInsert }); };
    trackBankButton.onClick = [this] { showBankFrom (trackBankOffset + tracksPerBank); };
}

void MixingDesk::layOut (const FacePlan& plan)
{
    console.setWideLayout (plan.variant == FaceVariant::wide);
    console.setBounds (plan.controls.console);
    console.refreshConsole();

    masterFader.setBounds (plan.controls.masterFader);
    legacyBusBadge.setBounds (plan.controls.legacyBadge);
    masterFxButton.setBounds (plan.controls.masterFx);
    trackBankButton.setBounds (plan.controls.trackBank);
}

void MixingDesk::showBankFrom (int firstTrack)
{
    numTracks = engine.reel.getNumTracks();
    // With 12 tracks the key goes from offset 0 to 8, captioned "TRACKS 9-12". The next press asks
    // for 16, which is past the end, and gets 0.
    trackBankOffset = firstTrack < numTracks ? firstTrack : 0;
    trackBankButton.setButtonText ("TRACKS " + juce::String (trackBankOffset + 1) + "-"
                                   + juce::String (std::min (numTracks, trackBankOffset + tracksPerBank)));
    console.showTrackBank (trackBankOffset);
}

void MixingDesk::closeInsertWindowsOnPress (const juce::MouseEvent& press)
{
    console.closeTrackInsertWindowsOutside (press.getScreenPosition());

    // A press on the key itself is left to its onClick, which raises the window.
    if (press.originalComponent != &masterFxButton)
        masterInsertWindow.close();
}

void MixingDesk::follow()
{
    // If the reel has shrunk below the shown offset, this falls back to the first bank.
    if (numTracks != engine.reel.getNumTracks())
        showBankFrom (trackBankOffset);

    legacyBusBadge.setVisible (! engine.parameters.isUnityGain());
    followMasterInserts();
}

void MixingDesk::followMasterInserts()
{
    std::optional<juce::Colour> lit;

    if (std::ranges::any_of (engine.rack.effects.masterInserts, &InsertPlugin::isLoaded))
    {
        const auto* minimal = minimalLookOf (face.canvas);
        lit = minimal != nullptr ? minimal->palette.cAccent : juce::Colour (0xff849c82);
    }

    // Stores the new state and leaves early if it is the old one, so the key is recoloured only on
    // a change. A new accent colour counts as one.
    if (std::exchange (masterFxLit, lit) == lit)
        return;

    if (lit.has_value())
        masterFxButton.setColours (*lit, lit->darker (0.2f), juce::Colours::white);
    else
        masterFxButton.setColours (stockKeyFace, stockKeyFacePressed, juce::Colours::black);
}
} // namespace corvan
