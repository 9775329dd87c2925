/*
 * Builds the alerts that ask how a loop is printed or exported, and turns a confirmed answer into
 * a call of onAnswer. Controls are added under short names such as "len" and "where" and fetched
 * by the same names later, so both ends must agree. Questions with a length go through
 * askWithLength, which passes the answer on only once readLength has found usable seconds; the
 * loop file question has no length and shows its alert directly. An answer can come after the
 * asking function has returned, so the callbacks hold copies and a weak pointer to the alert.
 */
#include "loopbench/files/ExportDialogs.h"

#include "appearance/widgets/Alerts.h"
#include "loopbench/LoopLengths.h"

namespace corvan
{
namespace
{
// These texts are both what the user sees and what choosesPlace compares with, so the menu and the
// test share one constant.
constexpr auto projectFolder = "Project folder (Bounces/Loops)", chosenPlace = "Choose a location...";
constexpr auto defaultCustomLength = "5:00", customLabel = "Custom length (m:ss or seconds):";
constexpr float unusedFieldAlpha = 0.4f;

using Alert = juce::Component::SafePointer<SafeAlertWindow>;

// Adds the "len" and "custom" controls that readLength later reads back by name.
void addLengthChoices (SafeAlertWindow& alert, const ExportLengths& lengths)
{
    alert.addComboBox ("len", lengths.texts, "Length:");
    alert.addTextEditor ("custom", defaultCustomLength, customLabel);

    // The typed length counts only while "Custom" is chosen.
    auto& choice = *alert.getComboBoxComponent ("len");
    auto& custom = *alert.getTextEditor ("custom");
    // Both references are to controls of the same alert, so they last as long as the handler can
    // be called. The index is copied because the caller's lengths may be gone by then.
    choice.onChange = [&choice, &custom, customIndex = lengths.customIndex]
    {
        const auto isCustom = choice.getSelectedItemIndex() == customIndex;
        custom.setEnabled (isCustom);
        custom.setAlpha (isCustom ? 1.0f : unusedFieldAlpha);
    };
    // Run once by hand, so that the typed field already matches the preselected length when the
    // alert opens.
    choice.onChange();
}

/** The seconds of the chosen length, or nothing once the user has been told why it will not do. */
std::optional<double> readLength (const Alert& alert, const ExportLengths& lengths, double loopSeconds)
{
    if (alert == nullptr)
        return std::nullopt;

    // The typed text is passed along whatever the choice is; readExportLength gets the chosen
    // index to tell which of them counts.
    const auto length =
        readExportLength (lengths, loopSeconds, alert->getComboBoxComponent ("len")->getSelectedItemIndex(),
                          alert->getTextEditorContents ("custom"));

    if (const auto* notice = std::get_if<LoopNotice> (&length))
    {
        showLoopNotice (*notice);
        return std::nullopt;
    }

    return std::get<double> (length);
}

bool choosesPlace (const SafeAlertWindow& alert)
{
    return alert.getComboBoxComponent ("where")->getText() == chosenPlace;
}

void addPlaceChoice (SafeAlertWindow& alert)
{
    alert.addComboBox ("where", { projectFolder, chosenPlace }, "Save to:");
}

/** Shows a question with length choices, and passes the confirmed answer on with its length in seconds. */
void askWithLength (std::unique_ptr<SafeAlertWindow> alert, const ExportLengths& lengths, double loopSeconds,
                    std::function<void (const SafeAlertWindow&, double seconds)> onAnswer)
{
    // Taken before the move below, which leaves the unique_ptr empty. It turns null if the alert
    // is destroyed, and readLength tests for that.
    const Alert asked (alert.get());
    showAlert (std::move (alert),
               [asked, lengths, loopSeconds, onAnswer = std::move (onAnswer)] (int answer)
               {
                   if (answer != 1)
                       return;

                   // Seconds come back only when the alert still exists, so dereferencing it here
                   // needs no test of its own.
                   if (const auto seconds = readLength (asked, lengths, loopSeconds))
                       onAnswer (*asked, *seconds);
               });
}
} // namespace

void askWhereToPrint (const LoopPrinter& printer, double loopSeconds,
                      std::function<void (int trackChoice, double seconds)> onAnswer)
{
    const auto lengths = chooseExportLength (loopSeconds);

    auto alert = showSafeMessageBox ("Print To Tape", printer.describePlace());
    alert->addComboBox ("track", printer.getTrackChoices(), "Track:");
    addLengthChoices (*alert, lengths);
    alert->addConfirmAndCancel ("PRINT");

    // The combo box reports -1 when nothing is selected; the lower bound turns that into 0, the
    // first track choice.
    askWithLength (std::move (alert), lengths, loopSeconds,
                   [onAnswer] (const SafeAlertWindow& asked, double seconds)
                   { onAnswer (std::max (0, asked.getComboBoxComponent ("track")->getSelectedItemIndex()), seconds); });
}

void askHowToExportWav (const juce::String& defaultName, bool benchIsMono, double loopSeconds,
                        std::function<void (const WavExportAnswer&)> onAnswer)
{
    const auto lengths = chooseExportLength (loopSeconds);

    auto alert = showSafeMessageBox ("Export WAV", "24-bit WAV, rendered offline with the full bench sound.");
    alert->addTextEditor ("name", defaultName, "Name:");
    alert->addComboBox ("chan", { "Mono", "Stereo" }, "Channels:");
    // Index 0 is "Mono" and 1 is "Stereo", in the order of the list above. The answer is read by
    // text, so renaming "Stereo" means changing the comparison below too.
    alert->getComboBoxComponent ("chan")->setSelectedItemIndex (benchIsMono ? 0 : 1, juce::dontSendNotification);
    addLengthChoices (*alert, lengths);
    addPlaceChoice (*alert);
    alert->addConfirmAndCancel ("EXPORT");

    askWithLength (std::move (alert), lengths, loopSeconds,
                   [onAnswer] (const SafeAlertWindow& asked, double seconds)
                   {
                       onAnswer ({ .name = asked.getTextEditorContents ("name"),
                                   .stereo = asked.getComboBoxComponent ("chan")->getText() == "Stereo",
                                   .seconds = seconds,
                                   .chooseLocation = choosesPlace (asked) });
                   });
}

void askHowToExportLoopFile (const juce::String& defaultName,
                             std::function<void (const juce::String& name, bool chooseLocation)> onAnswer)
{
    auto alert = showSafeMessageBox ("Export Loop File", "One portable file: the loop audio plus every bench setting.");
    alert->addTextEditor ("name", defaultName, "Name:");
    addPlaceChoice (*alert);
    alert->addConfirmAndCancel ("EXPORT");

    // As in askWithLength, the weak pointer has to be taken while the unique_ptr still owns the
    // alert.
    const Alert asked (alert.get());
    showAlert (std::move (alert),
               [asked, onAnswer] (int answer)
               {
                   if (answer == 1 && asked != nullptr)
                       onAnswer (asked->getTextEditorContents ("name"), choosesPlace (*asked));
               });
}
} // namespace corvan
