#include "reels/ReelHold.h"

namespace corvan
{
namespace
{
juce::Result statusOf (const FolderHold& hold, const juce::String& name)
{
    using enum FolderHold::Refusal;

    switch (hold.getRefusal())
    {
        case none: return juce::Result::ok();
        case heldAlone: return juce::Result::fail ("'" + name + "' is open in another copy of Corvan.");
        case inUse: return juce::Result::fail ("'" + name + "' is being read or copied by another copy of Corvan.");
        case notPlain: break;
    }

    return juce::Result::fail ("'" + name + "' cannot be kept from other copies of Corvan, because "
                               + juce::String (FolderHold::fileName).quoted ('\'')
                               + " in its folder is not a plain file.");
}
} // namespace

ReelHold::ReelHold (const juce::File& folder, FolderHold::Use use, bool mayCreate)
    : hold (folder, use, mayCreate),
      status (statusOf (hold, folder.getFileName()))
{
}
} // namespace corvan
