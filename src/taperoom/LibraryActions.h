#pragma once

#include "appearance/widgets/Choosers.h"
#include "reels/ReelLibrary.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace corvan
{
/** What the tape room does to the library: it asks, acts, and tells the user when that failed. A dialog or a job that
    outlasts this object does nothing more.
*/
class LibraryActions
{
public:
    /** The page that shows the library. */
    struct Page
    {
        virtual ~Page() = default;

        virtual void buildReelInfoCards() = 0;
        virtual void openReel (const juce::File& reelFolder) = 0;

        /** A reel has been given another name, and so another folder. */
        virtual void followReel (const juce::File& from, const juce::File& to) = 0;

        /** Runs the function once the user has finished with the device's window. */
        virtual void showAudioSetup (std::function<void()> onClosed) = 0;
        virtual juce::AudioIODevice* getOpenDevice() const = 0;
    };

    LibraryActions (ReelLibrary&, Page&);

    void doNew();
    void showRenameDialog (const juce::String& reelName);
    void showDuplicateDialog (const juce::String& reelName);
    void confirmDeleteTape (const juce::String& reelName);

    void chooseBackupTarget (const juce::String& reelName);
    void backUp (const juce::String& reelName, const juce::File& target);

    void chooseTapeFile();

    /** A reel's folder, its pointer file, or an archive, which is imported first. */
    void openTapeFile (const juce::File&);

    /** A pointer opens its reel; archives are imported, and stay on the shelf. */
    void takeDroppedFiles (const juce::StringArray& paths);

    void chooseLibraryFolder();

    /** By its name alone. */
    static bool isTapeFile (const juce::String& path);

    /** The title of the notice that refuses a name for a reel: whether another reel has it, or no reel may. */
    static juce::String titleOfRefusal (const ReelLibrary&, const juce::String& name);

private:
    using NameCallback = std::function<void (const juce::String&)>;

    /** Wraps a callback that may come after this object has gone. */
    template <typename Callback>
    auto whileAlive (Callback callback)
    {
        return [self = juce::WeakReference (this), callback] (const auto&... arguments)
        {
            if (self != nullptr)
                callback (arguments...);
        };
    }

    void createTape (const juce::String& name, const ReelFormat&);
    void rename (const juce::String& reelName, const juce::String& newName);
    void duplicate (const juce::String& reelName, const juce::String& newName);
    void importArchives (const juce::Array<juce::File>&, NameCallback onImported);

    /** False, after a notice, while a job that is under way uses the reel, or the folder of its new name. */
    bool isFree (const juce::String& title, const juce::String& reelName, const juce::String& notDone,
                 const juce::String& newName = {});

    /** False, after a notice, for a name that no new reel may have. */
    bool acceptName (const juce::String&) const;

    /** Lists the library afresh, and shows the failure if there was one. */
    bool conclude (const juce::String& failureTitle, const juce::Result&);

    ReelLibrary& library;
    Page& page;
    FilePicker fileChooser;

    JUCE_DECLARE_WEAK_REFERENCEABLE (LibraryActions)
};
} // namespace corvan
