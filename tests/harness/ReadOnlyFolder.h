#pragma once

#include <juce_core/juce_core.h>

#include <linux/capability.h>

namespace corvan::test
{
/** While it lives, nothing can be made or replaced in the folder, even by root: the thread that makes it, and the threads
    that it starts meanwhile, lose the power to override permissions.
*/
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder (const juce::File&);
    ~ReadOnlyFolder();

    ReadOnlyFolder (const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator= (const ReadOnlyFolder&) = delete;

private:
    const juce::File folder;
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct formerPowers[_LINUX_CAPABILITY_U32S_3] {};
};
} // namespace corvan::test
