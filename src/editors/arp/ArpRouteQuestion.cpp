/*
 * Asks in an alert where the arpeggiator's MIDI should go, and answers later through the callback,
 * since the function returns before the user has chosen.
 */
#include "editors/arp/ArpRouteQuestion.h"

#include "appearance/widgets/Alerts.h"

namespace corvan
{
void askWhereArpNotesGo (std::vector<RouteTarget> targets, std::function<void (int slot)> onChosen)
{
    constexpr auto title = "Route Arp / Sequencer";

    if (targets.empty())
    {
        auto notice = showSafeMessageBox (
            title, "No instrument to route to yet - add one to a rack slot, then pick it in the SEND TO box.");
        notice->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));
        showAlert (std::move (notice));
        return;
    }

    auto question = showSafeMessageBox (title, "Send the generated MIDI to which instrument?");
    juce::StringArray names;

    for (const auto& target : targets)
        names.add (target.name);

    // Added after the targets, so that each target's index in the box is also its index in the
    // vector. With two targets, 0 and 1 are instruments and 2 is the MIDI output.
    names.add (arpMidiOutName);
    question->addComboBox ("dest", names, "Destination:");
    question->getComboBoxComponent ("dest")->setSelectedItemIndex (0, juce::dontSendNotification);
    question->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));

    // Fetched before the move leaves `question` empty. The callback reads the box through it, so
    // the window must still exist when the answer arrives.
    auto* window = question.get();
    showAlert (std::move (question),
               [window, targets = std::move (targets), onChosen = std::move (onChosen)] (int answer)
               {
                   // Closed without OK: the notes stay where they were.
                   if (answer == 0)
                       return;

                   const auto chosen = window->getComboBoxComponent ("dest")->getSelectedItemIndex();

                   // The index is negative when nothing is selected, and then the route stays as
                   // it is.
                   if (chosen >= 0)
                       onChosen (chosen < (int) targets.size() ? targets[(size_t) chosen].slot
                                                               : InstrumentPlugin::noRoute);
               });
}
} // namespace corvan
