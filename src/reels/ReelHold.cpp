/*
 * Takes a hold on a reel's folder and words its outcome for the user, once as the hold is taken
 * and again when a later check finds a different one.
 */
#include "reels/ReelHold.h"

#include <cstring>

namespace corvan
{
namespace
{
juce::Result statusOf (FolderHold::Refusal refusal, int error, const juce::String& name)
{
    using enum FolderHold::Refusal;

    switch (refusal)
    {
        case none: return juce::Result::ok();
        case heldAlone: return juce::Result::fail ("'" + name + "' is open in another copy of Corvan.");
        case inUse: return juce::Result::fail ("'" + name + "' is being read or copied by another copy of Corvan.");

        case elsewhere:
            return juce::Result::fail ("'" + name
                                       + "' is no longer the reel that was opened: its folder has been moved, replaced "
                                         "or deleted outside Corvan, so nothing was written there.");

        // Leaves the switch for the one text that needs `error`, the errno value behind the
        // failure.
        case unusable: break;
    }

    return juce::Result::fail ("'" + name
                               + "' cannot be kept from other copies of Corvan, because its folder cannot be "
                                 "opened or locked ("
                               + juce::String (std::strerror (error)) + ").");
}
} // namespace

// The members are initialised in the order of their declaration, so `hold` and `name` must stay
// declared before `status`, which is made from both.
ReelHold::ReelHold (const juce::File& folder, FolderHold::Use use)
    : hold (folder, use),
      name (folder.getFileName()),
      status (statusOf (hold.getRefusal(), hold.getError(), name))
{
}

// Without a key this gives nothing, and openOwnFolder() then skips its comparison of folders.
std::optional<OpenFolder::Identity> ReelHold::identity() const
{
    const auto& key = hold.getKey();
    return key ? std::optional (OpenFolder::Identity { key->device, key->inode }) : std::nullopt;
}

juce::Result ReelHold::check() const
{
    const auto refusal = hold.check();
    // An unchanged refusal keeps the sentence made at construction, with the error of that time.
    return refusal == hold.getRefusal() ? status : statusOf (refusal, hold.getError(), name);
}
} // namespace corvan
