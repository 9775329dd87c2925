/*
 * Writes a bench's loop out as a WAV or as a loop file with its settings, either into the
 * Bounces/Loops folder or to a place that the user picks. In the folder, the target gets a free
 * name and is written through the folder as it was opened. For a picked place, the whole file is
 * first made in the temporary folder, and chooseExportLocation() then copies it and deletes the
 * temporary one. A WAV is finished in a callback from startLoopRender(), so exportWav() itself
 * reports only what stops the render from starting. Outcomes reach the user through the notice
 * callback.
 */
#include "loopbench/LoopExporter.h"

#include "loopbench/LoopBin.h"
#include "loopbench/LoopLengths.h"
#include "loopbench/LoopPreset.h"
#include "loopbench/LoopRender.h"
#include "platform/PlainFiles.h"
#include "platform/UserFolders.h"
#include "reels/ReelFolder.h"
#include "support/AtomicFile.h"
#include "support/Cancelling.h"
#include "support/SafeNames.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
constexpr auto fallbackName = "Loop";
constexpr auto wavExtension = ".wav", loopFileExtension = ".xml";

juce::File temporaryFileFor (const juce::String& name, const juce::String& extension)
{
    // Gives an empty File when childNamed() yields no path.
    return childNamed (temporaryFolder(), name + extension).value_or (juce::File());
}

/** The reel's, or the library's while the reel has no name, opened as it is checked: all that is written there
    afterwards lands in that very folder.
*/
OwnFolder openLoopFolder (const SpoolvaneDelayAudioProcessor& processor)
{
    const auto loops = loopExportFolder (processor);
    const auto& session = processor.session;
    // The loops folder lies two levels down, so two steps up from Bounces/Loops lead back to the
    // reel's or library's own folder. The held identity belongs to the reel, so none is passed
    // when the library's folder is used.
    return openOwnFolder (loops.getParentDirectory().getParentDirectory(), loops,
                          session.isUntitled() ? std::nullopt : session.getHeldIdentity());
}

/** As uniqueLoopFileName() does, among the names in an open folder. */
juce::File uniqueLoopFileIn (const OpenFolder& folder, const juce::String& name, const juce::String& extension)
{
    // An empty File counts as free. Without that, a name for which childNamed() yields nothing
    // would keep the search below going for ever. The open folder is asked, not its path, so the
    // answer is about the folder that will be written to.
    const auto free = [&] (const juce::File& file)
    { return file == juce::File() || folder.lookAt (file.getFileName()).kind == FileKind::missing; };

    auto file = childNamed (folder.getPath(), name + extension).value_or (juce::File());

    // With "Beat.wav" and "Beat 2.wav" there, the result is "Beat 3.wav".
    for (auto number = 2; ! free (file); ++number)
        file = childNamed (folder.getPath(), name + " " + juce::String (number) + extension).value_or (juce::File());

    return file;
}

/** Where the folder really is by now, which somebody may have moved since it was opened. */
juce::String placeOf (const OpenFolder& folder)
{
    const auto where = folder.whereNow();
    return where ? where->getFullPathName() : "a folder that is no longer there";
}

/** Copies the finished file to the place that the user chose, opening that place's folder once. */
juce::Result copyToChosen (const juce::File& temporary, const juce::File& chosen)
{
    const auto in = openOrdinaryFile (temporary, Links::refuse);
    const auto folder = openFolderOf (chosen);

    if (in == nullptr || ! folder->isOpen())
        return juce::Result::fail ("Couldn't write " + chosen.getFullPathName());

    // The size is taken once, and a copy that comes up short gives false instead of passing for a
    // whole file.
    const auto size = in->getTotalLength();
    return writeFile (*folder, chosen.getFileName(),
                      [&] (juce::OutputStream& out) { return out.writeFromInputStream (*in, size) == size; });
}
} // namespace

juce::File loopExportFolder (const SpoolvaneDelayAudioProcessor& processor)
{
    const auto& session = processor.session;
    // This only puts a path together and creates nothing, so the folder need not exist yet.
    const auto reelFolder = session.isUntitled() ? processor.library.getLibraryFolder() : session.getReelFolder();
    return reelFolder.getChildFile ("Bounces").getChildFile ("Loops");
}

juce::File uniqueLoopFileName (const juce::File& folder, const juce::String& name, const juce::String& extension)
{
    auto file = childNamed (folder, name + extension).value_or (juce::File());

    // An empty File does not exist, so the search also ends when childNamed() yields nothing, and
    // the caller then gets that empty File.
    for (auto number = 2; file.exists(); ++number)
        file = childNamed (folder, name + " " + juce::String (number) + extension).value_or (juce::File());

    return file;
}

bool isNamedLoop (const juce::String& loopName)
{
    // "Default" counts as a name here, so an export may carry it. LoopBin::getSuggestedName() has
    // to rule it out for itself.
    return loopName.isNotEmpty() && loopName != LoopBin::unnamed;
}

juce::String defaultLoopExportName (const juce::String& loopName, const ReelSession& session)
{
    if (isNamedLoop (loopName))
        return cleanName (loopName, fallbackName);

    // A reel in the folder "Dub" gives "Dub Loop". The loop's own name comes before this, and the
    // bare fallback is left for an unnamed loop in an untitled session.
    if (! session.isUntitled())
        return cleanName (session.getReelFolder().getFileName() + " Loop", fallbackName);

    return fallbackName;
}

LoopExporter::LoopExporter (SpoolvaneDelayAudioProcessor& processorToUse, const LoopBenchState& benchToExport,
                            const juce::String& loopNameToUse, FilePicker& pickerToUse, LoopNoticeCallback tellUser)
    : processor (processorToUse),
      bench (benchToExport),
      loopName (loopNameToUse),
      picker (pickerToUse),
      tell (std::move (tellUser))
{
}

juce::String LoopExporter::nameFrom (const juce::String& typed) const
{
    return cleanName (typed.trim(), getDefaultName());
}

void LoopExporter::exportWav (const juce::String& typedName, bool stereo, double seconds, bool chooseLocation)
{
    const auto name = nameFrom (typedName);

    // The temporary file's folder is opened too, so that either way the render gets an open folder
    // and a target inside it.
    const auto own = chooseLocation ? OwnFolder { openFolderOf (temporaryFileFor (name, wavExtension)) }
                                    : openLoopFolder (processor);

    if (own.status.failed())
        return tell (
            LoopNotice::warning (exportLoopTitle, "The loop was not exported. " + own.status.getErrorMessage()));

    // This has to follow the status test, since the search for a free name uses the open folder.
    const auto target =
        chooseLocation ? temporaryFileFor (name, wavExtension) : uniqueLoopFileIn (*own.folder, name, wavExtension);

    // The render may end after the exporter has gone, so the callback has its own copies of what
    // it needs and holds the exporter weakly. The folder goes along so that placeOf() can tell
    // where the file is by then.
    const auto onRendered = [self = juce::WeakReference (this), tellUser = tell, target, name, seconds, chooseLocation,
                             folder = own.folder] (const juce::Result& rendered)
    {
        // A cancel also comes as a result with a message, so it is sorted out before the general
        // test, which would report it as a failed export.
        if (isCancel (rendered))
            return tellUser (LoopNotice::warning (cancelledTitle, rendered.getErrorMessage()));

        if (rendered.failed())
            return tellUser (
                LoopNotice::warning (exportLoopTitle, "The loop was not exported. " + rendered.getErrorMessage()));

        if (! chooseLocation)
            return tellUser (LoopNotice::information (
                "Loop Exported", target.getFileName() + "  (" + formatLoopTime (seconds)
                                     + ")\n\nSaved in the project's Bounces/Loops folder:\n" + placeOf (*folder)));

        // Only the exporter can ask for a place, as it has the picker. Once it is gone, nobody
        // would claim the temporary file, so it is deleted.
        if (self != nullptr)
            self->chooseExportLocation (target, name + wavExtension);
        else
            target.deleteFile();
    };

    // A cancelled bounce leaves nothing of its own: the file of a free name, or the temporary one, is not made.
    const auto whenCancelled = cancelled ("Exporting the loop '" + name + "'",
                                          chooseLocation ? "everything" : "the project's Bounces/Loops folder");

    // An error here means that the render did not start. What goes wrong later arrives in
    // onRendered.
    if (const auto started = startLoopRender (bench, target, seconds, stereo, whenCancelled, onRendered, own.folder);
        started.failed())
        tell (LoopNotice::warning (exportLoopTitle, started.getErrorMessage()));
}

void LoopExporter::writeLoopFile (const juce::String& typedName, bool chooseLocation)
{
    // The preset is made first, before any dialog opens, so the file holds the loop as it was at
    // the call, whatever is played while the user looks for a place.
    const auto preset = createLoopPresetXml (bench);
    const auto name = nameFrom (typedName);

    if (chooseLocation)
    {
        const auto temporary = temporaryFileFor (name, loopFileExtension);

        if (writeXmlFile (temporary, *preset).failed())
            return tell (LoopNotice::warning (exportLoopTitle, "Couldn't write the loop file."));

        // From here on the temporary file belongs to the dialog's callbacks, which delete it.
        return chooseExportLocation (temporary, name + loopFileExtension);
    }

    const auto own = openLoopFolder (processor);

    if (own.status.failed())
        return tell (
            LoopNotice::warning (exportLoopTitle, "The loop was not exported. " + own.status.getErrorMessage()));

    const auto target = uniqueLoopFileIn (*own.folder, name, loopFileExtension);
    const auto written = writeFile (*own.folder, target.getFileName(),
                                    [&] (juce::OutputStream& out)
                                    {
                                        preset->writeTo (out);
                                        return true;
                                    });

    if (written.failed())
        return tell (LoopNotice::warning (exportLoopTitle, "Couldn't write " + target.getFullPathName()));

    tell (LoopNotice::information ("Loop Exported", target.getFileName()
                                                        + "\n\nAudio + all bench settings, saved in the project's "
                                                          "Bounces/Loops folder. Load it again with the IMPORT key."));
}

void LoopExporter::chooseExportLocation (const juce::File& temporary, const juce::String& suggestedName)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    // If the name gives no path in the home folder, the dialog is offered the folder itself.
    const auto suggestion = childNamed (home, suggestedName).value_or (home);

    // Captures copies and not the exporter, so a place chosen after the exporter has gone still
    // gets its file and its notice.
    const auto onChosen = [tellUser = tell, temporary] (const juce::File& chosen)
    {
        if (const auto copied = copyToChosen (temporary, chosen); copied.failed())
            tellUser (LoopNotice::warning (exportLoopTitle, "Couldn't write " + chosen.getFullPathName()));

        // Deleted whether or not the copy worked, so after a failure the loop has to be exported
        // again.
        temporary.deleteFile();
    };

    // A name typed with an extension of its own keeps it.
    picker.chooseToSave (
        exportLoopTitle, suggestion, onChosen, [temporary] { temporary.deleteFile(); }, SaveExtension::whenMissing);
}
} // namespace corvan
