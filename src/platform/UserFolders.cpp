#include "platform/UserFolders.h"

#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace corvan
{
namespace
{
juce::File programFolderIn (juce::File::SpecialLocationType location)
{
    return juce::File::getSpecialLocation (location).getChildFile ("QVZ").getChildFile ("Corvan");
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
    return programFolderIn (juce::File::userApplicationDataDirectory);
}

juce::File defaultLibraryFolder()
{
    return programFolderIn (juce::File::userMusicDirectory).getChildFile ("Reels");
}

juce::File desktopFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDesktopDirectory);
}

juce::File documentsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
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
