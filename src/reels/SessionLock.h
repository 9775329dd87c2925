#pragma once

#include "platform/UserFolders.h"

namespace corvan
{
/** An empty file that exists while the program runs, so that one left behind tells of a run that never ended.
    Whether recovery is offered rests on the recovery copy alone.
*/
class SessionLock
{
public:
    SessionLock() { file.create(); }
    ~SessionLock() { file.deleteFile(); }

private:
    const juce::File file = settingsFolder().getChildFile ("session.lock");

    JUCE_DECLARE_NON_COPYABLE (SessionLock)
};
} // namespace corvan
