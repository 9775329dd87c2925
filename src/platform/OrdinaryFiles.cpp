/*
 * Asks stat() about the path's target, so nothing is opened or waited on.
 */
#include "platform/OrdinaryFiles.h"

#include <sys/stat.h>

namespace corvan
{
bool isOrdinaryFile (const juce::File& file)
{
    struct stat status;
    return file != juce::File() && stat (file.getFullPathName().toRawUTF8(), &status) == 0 && S_ISREG (status.st_mode);
}
} // namespace corvan
