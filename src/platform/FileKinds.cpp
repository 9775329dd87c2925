#include "platform/FileKinds.h"

#include <sys/stat.h>

namespace corvan
{
FileKind kindOf (const juce::File& file)
{
    struct stat status;

    // A link that leads nowhere is as good as missing.
    if (file == juce::File() || stat (file.getFullPathName().toRawUTF8(), &status) != 0)
        return FileKind::missing;

    if (S_ISREG (status.st_mode))
        return FileKind::ordinary;

    return S_ISDIR (status.st_mode) ? FileKind::folder : FileKind::special;
}
} // namespace corvan
