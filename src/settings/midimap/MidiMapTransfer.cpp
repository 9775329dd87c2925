/*
 * Saves the MIDI map to a file and brings one back, asking the user before anything present is
 * replaced. An import runs as a chain in which each step starts the next: choose a file, read it,
 * ask whether to replace or merge, ask about conflicts if there are any, then apply and report.
 * The questions return at once and the chain goes on in their answers, so the entries travel along
 * as copies. Cancelling at a question leaves the map untouched.
 */
#include "settings/midimap/MidiMapTransfer.h"

#include "appearance/widgets/Alerts.h"
#include "platform/UserFolders.h"

namespace corvan
{
namespace
{
// The words carry their own leading space and full stop, so 1 gives "1 mapping." and 0 gives "0
// mappings.".
juce::String counted (int count, const juce::String& one, const juce::String& many)
{
    return juce::String (count) + (count == 1 ? one : many);
}
} // namespace

void showMidiMapNotice (const juce::String& title, const juce::String& message)
{
    showNotice (title, message, juce::MessageBoxIconType::InfoIcon);
}

MidiMapTransfer::MidiMapTransfer (MidiMap& mapToChange, std::function<int()> rowCounter)
    : map (mapToChange),
      countRows (std::move (rowCounter))
{
}

void MidiMapTransfer::exportMappings()
{
    const auto suggestion = desktopFolder().getChildFile (juce::String ("My Corvan MIDI Map") + midiMapExtension);

    picker.chooseToSave ("Export MIDI Map", suggestion,
                         [this] (const juce::File& target)
                         {
                             // Success is silent. A failure is reported with the file's name in
                             // place of the text in the result.
                             if (const auto written = exportMidiMap (map, target); written.failed())
                                 reportFailure ("Export Failed",
                                                juce::Result::fail ("The MIDI map could not be written to "
                                                                    + target.getFileName().quoted() + "."));
                         });
}

void MidiMapTransfer::importMappings()
{
    picker.chooseToOpen ("Import MIDI Map", desktopFolder(), juce::String ("*") + midiMapExtension + ";*.xml",
                         [this] (const juce::File& chosen) { loadImportedFile (chosen); });
}

void MidiMapTransfer::loadImportedFile (const juce::File& chosen)
{
    if (! chosen.existsAsFile())
        return;

    const auto entries = importMidiMap (chosen);

    if (entries.empty())
        return showMidiMapNotice ("Nothing to Import", "That file doesn't contain any Corvan MIDI mappings.");

    // With no rows there is nothing to lose, so the replace or merge question is skipped. The last
    // argument changes only the wording of the final notice.
    if (countRows() == 0)
        return apply (entries, MidiImportMode::replaceAll, true);

    askReplaceOrMerge (entries, chosen.getFileNameWithoutExtension());
}

void MidiMapTransfer::askReplaceOrMerge (const MidiBindings& entries, const juce::String& fileName)
{
    const auto rows = countRows();
    const auto message = "\"" + fileName + "\" contains " + counted ((int) entries.size(), " mapping.", " mappings.")
                         + "\n\nYou currently have " + counted (rows, " mapping.", " mappings.");

    auto question = showSafeMessageBox ("Import MIDI Map", message, juce::MessageBoxIconType::QuestionIcon);
    question->addButton ("Replace All", 1, juce::KeyPress (juce::KeyPress::returnKey));
    question->addButton ("Merge", 2);
    question->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    // The entries are copied into the answer because the reference leads back to a local of
    // loadImportedFile, which has returned by the time the user answers.
    showAlert (std::move (question),
               [self = juce::WeakReference (this), entries] (int answer)
               {
                   if (self == nullptr || answer == 0)
                       return;

                   if (answer == 1)
                       return self->apply (entries, MidiImportMode::replaceAll, false);

                   // Conflicts are counted when the answer comes, not when the question opens, so
                   // changes made to the map in between are included. With no conflicts there is
                   // no control to argue over, and keepBoth goes ahead without a second question.
                   if (const auto conflicts = countMidiMapConflicts (self->map, entries); conflicts > 0)
                       return self->askMergeConflicts (entries, conflicts);

                   self->apply (entries, MidiImportMode::keepBoth, false);
               });
}

void MidiMapTransfer::askMergeConflicts (const MidiBindings& entries, int conflicts)
{
    const auto message =
        juce::String (conflicts)
        + (conflicts == 1 ? " mapping in this file uses a control" : " mappings in this file use controls")
        + " that already drive something else.\n\nUse Theirs:  the file wins, your current mapping "
          "for those controls is dropped.\nKeep Both:   the control ends up doing two things at "
          "once.\nKeep Mine:   those entries are skipped, the rest still import.";

    auto question =
        showSafeMessageBox ("Some Controls Are Already Mapped", message, juce::MessageBoxIconType::QuestionIcon);
    question->addButton ("Use Theirs", 1, juce::KeyPress (juce::KeyPress::returnKey));
    question->addButton ("Keep Both", 2);
    question->addButton ("Keep Mine", 3);
    question->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    showAlert (std::move (question),
               [self = juce::WeakReference (this), entries] (int answer)
               {
                   using enum MidiImportMode;

                   // Cancel gives 0 and falls outside the range, as would any unexpected answer.
                   // Without the test it would end up as keepMine, the last branch of the choice.
                   if (self != nullptr && answer >= 1 && answer <= 3)
                       self->apply (entries, answer == 1 ? useTheirs : answer == 2 ? keepBoth : keepMine, false);
               });
}

void MidiMapTransfer::showImportResult (int added)
{
    showMidiMapNotice ("Imported", added == 0 ? "Nothing new was added -- those mappings were already here."
                                              : counted (added, " mapping added.", " mappings added."));
}

void MidiMapTransfer::apply (const MidiBindings& entries, MidiImportMode mode, bool intoEmptyMap)
{
    // The mode decides what happens to the map, and the count that comes back is what the notice
    // reports. Zero has a sentence of its own only when the map was not empty before.
    const auto added = applyImportedMidiMap (map, entries, mode);

    if (intoEmptyMap)
        showMidiMapNotice ("Imported", counted (added, " mapping loaded.", " mappings loaded."));
    else
        showImportResult (added);
}
} // namespace corvan
