/*
 * Makes a folder read-only and drops the two capabilities that would let root write there
 * regardless, then undoes both.
 */
#include "harness/ReadOnlyFolder.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace corvan::test
{
ReadOnlyFolder::ReadOnlyFolder (const juce::File& folderToProtect) : folder (folderToProtect)
{
    folder.setReadOnly (true);
    syscall (SYS_capget, &header, formerPowers);

    auto lowered = std::to_array (formerPowers);

    // A capability's number picks a 32-bit word and a bit in it: 1 is bit 1 of word 0.
    for (const int power : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH })
        lowered[(std::size_t) (power / 32)].effective &= ~(1u << (power % 32));

    syscall (SYS_capset, &header, lowered.data());
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Capabilities belong to a thread, so this must run on the one that constructed the object.
    syscall (SYS_capset, &header, formerPowers);
    folder.setReadOnly (false);
}
} // namespace corvan::test
