/*
 * Carries loops in and out of the bench: printing, exporting, saving to the loop bin and
 * importing. Exports run in stages, from a check that a loop exists, through a dialog, to work
 * posted with later for after the dialog's callback. Imports split in loadLoopFile between loop
 * files, which go to the bin, and audio, which opens an import window. Most callbacks that can
 * fire late hold a weak reference and do nothing once this object is gone. The face is told of new
 * loops and captions through its links.
 */
#include "loopbench/files/BenchFiles.h"

#include "appearance/widgets/Alerts.h"
#include "loopbench/LoopAudioFile.h"
#include "loopbench/LoopPreset.h"
#include "loopbench/files/ExportDialogs.h"
#include "platform/UserFolders.h"

namespace corvan
{
namespace
{
constexpr auto importPatterns = "*.xml;*.wav;*.aif;*.aiff;*.mp3;*.flac;*.ogg";
constexpr auto saveLoopTitle = "Save Loop";
} // namespace

// Members are built in the order the class declares them, whatever the order here. The bin must
// come before the exporter, which asks it for the loop's name, and the host before both users of
// its state.
BenchFiles::BenchFiles (SpoolvaneDelayAudioProcessor& processorToUse, LoopBenchHost& bench, BenchFaceLinks links)
    : processor (processorToUse),
      host (bench),
      face (std::move (links)),
      exporter (processor, host.state, bin.getLoopName(), picker, showLoopNotice),
      printer (processor.engine, host.state, showLoopNotice)
{
}

BenchFiles::~BenchFiles() = default;

// Shows the warning itself, so callers just stop on false. A loop passes if it has at least
// minLoopFrames and the state says it holds one.
bool BenchFiles::checkLoopToBounce() const
{
    if (host.state.loopLength >= minLoopFrames && host.state.hasLoop())
        return true;

    showLoopNotice (LoopNotice::warning (exportLoopTitle, "There is no loop recorded yet. Record one first."));
    return false;
}

// Frames divided by frames per second: 96000 frames at 48000 Hz give 2 seconds.
double BenchFiles::getLoopSeconds() const
{
    return host.state.loopLength / host.state.getSampleRate();
}

// Posts the action to the message queue and returns before it runs. The object is checked when the
// message arrives, and the action receives it as an argument, so it need not capture this.
void BenchFiles::later (std::function<void (BenchFiles&)> action)
{
    juce::MessageManager::callAsync (
        [self = juce::WeakReference (this), action]
        {
            if (self != nullptr)
                action (*self);
        });
}

void BenchFiles::loopArrived (LoopArrival arrival)
{
    face.showLoopBinCaption (bin.getKeyCaption());
    face.onLoopArrived (arrival);
}

juce::PopupMenu BenchFiles::makeExportMenu()
{
    // A menu answer arrives after this function has returned, so each item checks that the object
    // still exists before it calls its member function.
    const auto whileOpen = [self = juce::WeakReference (this)] (void (BenchFiles::*ask)())
    {
        return [self, ask]
        {
            if (self != nullptr)
                (self.get()->*ask)();
        };
    };

    juce::PopupMenu menu;
    menu.addSectionHeader ("Bounce this loop");
    menu.addItem ("Print onto a tape track...", whileOpen (&BenchFiles::askForPrint));
    menu.addItem ("Export audio file (WAV)...", whileOpen (&BenchFiles::askForWavExport));
    menu.addItem ("Export loop file (.xml)...", whileOpen (&BenchFiles::askForLoopFileExport));
    return menu;
}

void BenchFiles::showExportMenu (juce::Component& key)
{
    // The check comes before the menu opens, because the askFor functions behind its items do not
    // repeat it. printToTape leads to askForPrint without the menu and so makes the check itself.
    if (checkLoopToBounce())
        makeExportMenu().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&key));
}

void BenchFiles::printToTape()
{
    if (checkLoopToBounce())
        askForPrint();
}

void BenchFiles::askForPrint()
{
    askWhereToPrint (printer, getLoopSeconds(),
                     [self = juce::WeakReference (this)] (int trackChoice, double seconds)
                     {
                         if (self != nullptr)
                             self->later ([=] (BenchFiles& files) { files.printer.print (trackChoice, seconds); });
                     });
}

void BenchFiles::askForWavExport()
{
    askHowToExportWav (
        exporter.getDefaultName(), host.state.mono, getLoopSeconds(),
        [self = juce::WeakReference (this)] (const WavExportAnswer& answer)
        {
            // The answer is a reference owned by the caller, and the inner lambda copies it, so
            // the export can read it after the dialog's callback has ended.
            if (self != nullptr)
                self->later (
                    [=] (BenchFiles& files)
                    { files.exporter.exportWav (answer.name, answer.stereo, answer.seconds, answer.chooseLocation); });
        });
}

void BenchFiles::askForLoopFileExport()
{
    askHowToExportLoopFile (exporter.getDefaultName(),
                            [self = juce::WeakReference (this)] (const juce::String& name, bool chooseLocation)
                            {
                                if (self != nullptr)
                                    self->later ([=] (BenchFiles& files)
                                                 { files.exporter.writeLoopFile (name, chooseLocation); });
                            });
}

PresetMenuOptions BenchFiles::makeLoopBinOptions()
{
    PresetMenuOptions options;
    options.folderKey = LoopBin::folderKey;
    options.save = [this] { return *createLoopPresetXml (host.state); };
    options.apply = [this] (const juce::XmlElement& preset)
    {
        // The preset goes into the host first, so the face finds the new loop when it is told. The
        // caption is left to onNameChanged.
        applyLoopPresetXml (host, preset);
        face.onLoopArrived (LoopArrival::preset);
    };
    options.onNameChanged = [this] { face.showLoopBinCaption (bin.getKeyCaption()); };
    options.share = [this] { exporter.shareCurrentLoop(); };
    options.confirmDelete = true;
    options.noun = "Loop";
    options.saveSubtitle = "(audio + settings)";
    return options;
}

// Does nothing for a component that is not a Button.
void BenchFiles::showLoopBinMenu (juce::Component& key)
{
    // Every answer of the menu checks first that the key still exists, and this lives as long as the key does.
    if (auto* button = dynamic_cast<juce::Button*> (&key))
        showPresetMenu (*button, bin.getNameForMenu(), makeLoopBinOptions());
}

// Reports through done exactly when the alert is answered. It passes true if the user confirmed
// and the save succeeded; cancelling, a failed save or a vanished object all give false.
void BenchFiles::saveLoopForClose (std::function<void (bool saved)> done)
{
    auto alert = showSafeMessageBox (saveLoopTitle, "Enter a name for this loop (audio + settings):");
    alert->addTextEditor ("name", bin.getSuggestedName());
    alert->addConfirmAndCancel ("Save");
    alert->getTextEditor ("name")->setExplicitFocusOrder (1);
    // Taken before the alert is moved away, because the callback needs the window to read the
    // typed name.
    auto* window = alert.get();

    showAlert (std::move (alert),
               [self = juce::WeakReference (this), window, done = std::move (done)] (int answer)
               {
                   // The order of the tests matters: the object must exist before saveUnder is
                   // called, and the name is read only after a confirming answer.
                   const auto saved =
                       self != nullptr && answer == 1 && self->saveUnder (window->getTextEditorContents ("name"));

                   if (done)
                       done (saved);
               });
}

// The caption changes only after a successful save. On failure the user sees the bin's own message
// and the caller gets false.
bool BenchFiles::saveUnder (const juce::String& typedName)
{
    if (const auto saved = bin.save (typedName); saved.failed())
    {
        showLoopNotice (LoopNotice::warning (saveLoopTitle, saved.getErrorMessage() + " The bench stays open."));
        return false;
    }

    face.showLoopBinCaption (bin.getKeyCaption());
    return true;
}

void BenchFiles::chooseImportFile()
{
    const auto loops = loopExportFolder (processor);

    // Opens in the export folder if that exists, otherwise in the music folder.
    picker.chooseToOpen ("Import Loop or Audio", loops.isDirectory() ? loops : musicFolder(), importPatterns,
                         [this] (const juce::File& file) { loadLoopFile (file); });
}

void BenchFiles::loadLoopFile (const juce::File& file)
{
    if (! LoopBin::isLoopFile (file))
        return openAudioImport (file);

    // Any other XML file is not a loop, and is left alone.
    if (const auto imported = bin.importLoopFile (file); imported.has_value())
    {
        if (imported->failed())
            showLoopNotice (LoopNotice::warning ("Import Loop", imported->getErrorMessage()));

        loopArrived (LoopArrival::preset);
    }
}

void BenchFiles::openAudioImport (const juce::File& file)
{
    // One rate serves both the reading of the file and the import section, so the two agree on how
    // long the audio lasts.
    const auto rate = processor.getSampleRate();
    auto audio = importLoopAudio (file, rate);

    if (! audio.has_value())
        return showLoopNotice (LoopNotice::warning ("Import Audio", "Couldn't read that audio file."));

    // The preview plays through an object in the engine, captured by reference, so the engine has
    // to outlive the import window. The buffer of the chosen section is moved into it.
    auto& audition = processor.engine.benches.audition;
    LoopImportLinks links { .onLoaded = [this] { loopArrived (LoopArrival::audioSection); },
                            .onPreviewStart = [&audition] (juce::AudioBuffer<float> section)
                            { audition.start (std::move (section)); },
                            .onPreviewStop = [&audition] { audition.stop(); },
                            .previewPosition = [&audition] { return audition.getPosition(); } };

    // A window still open from an earlier import is closed before the new one is raised with its
    // own audio and links.
    importWindow.close();
    importWindow.raise (host, LoopImportSection (std::move (*audio), rate, host.state.getCapacitySeconds()),
                        file.getFileName(), std::move (links));
}

void BenchFiles::showHelp()
{
    helpWindow.raise();
}
} // namespace corvan
