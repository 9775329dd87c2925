#include "platform/UserFolders.h"

#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace corvan
{
namespace
{
juce::File programFolderIn (const juce::File& parent)
{
    return parent.getChildFile ("QVZ").getChildFile ("Corvan");
}

/** Where the reels go. A system may know of no music folder, or of no folder for the user at all. */
juce::File baseFolder()
{
    for (const auto location : { juce::File::userMusicDirectory, juce::File::userDocumentsDirectory })
        if (const auto folder = juce::File::getSpecialLocation (location); folder != juce::File())
            return folder;

    if (const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory); home != juce::File())
        return home.getChildFile ("Music");

    return juce::File::getCurrentWorkingDirectory();
}

class RunFolder
{
public:
    ~RunFolder()
    {
        // A forked child inherits the list, but the folders are still its parent's.
        if (getpid() == owner)
            for (const auto& folder : made)
                folder.deleteRecursively();
    }

    juce::File get()
    {
        const std::scoped_lock lock (mutex);
        const auto wanted = juce::File::getSpecialLocation (juce::File::tempDirectory);

        if (wanted == systemFolder && made.getLast().isDirectory())
            return made.getLast();

        systemFolder = wanted;

        if (makeIn (systemFolder) || (settingsFolder().createDirectory() && makeIn (settingsFolder())))
            return made.getLast();

        // Nothing can be written anywhere, which the caller finds out when it tries.
        return settingsFolder().getChildFile ("Temporary");
    }

private:
    bool makeIn (const juce::File& parent)
    {
        auto path = parent.getChildFile ("QVZCorvan-XXXXXX").getFullPathName().toStdString();

        if (mkdtemp (path.data()) == nullptr)
            return false;

        made.add (juce::File (juce::String (path)));
        return true;
    }

    const pid_t owner = getpid();
    std::mutex mutex;
    juce::File systemFolder;
    juce::Array<juce::File> made;
};
} // namespace

juce::File settingsFolder()
{
    const auto applicationData = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    return programFolderIn (applicationData != juce::File() ? applicationData : baseFolder());
}

juce::File defaultLibraryFolder()
{
    return programFolderIn (baseFolder()).getChildFile ("Reels");
}

juce::File desktopFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDesktopDirectory);
}

juce::File musicFolder()
{
    return juce::File::getSpecialLocation (juce::File::userMusicDirectory);
}

juce::File temporaryFolder()
{
    static RunFolder folder;
    return folder.get();
}
} // namespace corvan
