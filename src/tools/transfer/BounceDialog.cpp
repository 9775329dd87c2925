/*
 * Asks for the destination of a bounce and turns the answer into a request. The list of choices
 * and the reading of the answer depend on one shared order, in which mono and stereo entries
 * alternate track by track.
 */
#include "tools/transfer/BounceDialog.h"

#include "tools/transfer/TrackTitles.h"

namespace corvan
{
namespace
{
constexpr auto destinationBox = "dest";

/** Each track alone, and then with the next. */
juce::StringArray destinationChoices (const Engine& engine)
{
    juce::StringArray choices;

    for (int track = 0; engine.reel.hasTrack (track); ++track)
    {
        choices.add (trackTitle (engine.parameters, track) + " (Mono Mixdown)");

        // Only the last track lacks a pair, so the gap falls at the end of the list and upsets no
        // earlier index. Four tracks give seven choices.
        if (engine.reel.hasTrack (track + 1))
            choices.add (trackPairTitle (engine.parameters, track) + " (Stereo)");
    }

    return choices;
}
} // namespace

BounceDialog::BounceDialog (const Engine& engine, bool includeAuxReturns)
    : SafeAlertWindow ("Bounce to Tape",
                       "Select destination track(s):\n(These tracks will be automatically excluded from the mixdown)",
                       juce::MessageBoxIconType::InfoIcon)
{
    // Not as its name, which the window would write above it a second time.
    includeAux.setButtonText ("Include Aux Returns (reverb / echo tails)");
    includeAux.setToggleState (includeAuxReturns, juce::dontSendNotification);
    includeAux.setWantsKeyboardFocus (false);
    includeAux.setSize (320, 26);

    addComboBox (destinationBox, destinationChoices (engine), "Destination:");
    addCustomComponent (&includeAux);
    addConfirmAndCancel ("BOUNCE");
}

BounceRequest BounceDialog::getRequest (juce::Range<double> range) const
{
    // Even indices are mono and odd ones stereo: 4 is track 2 alone, and 5 is track 2 with track
    // 3. Any change to the order in destinationChoices must be matched here.
    const auto choice = getComboBoxComponent (destinationBox)->getSelectedItemIndex();
    return { range, choice / 2, choice % 2 == 1, includeAux.getToggleState() };
}
} // namespace corvan
