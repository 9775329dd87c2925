#pragma once

#include "editors/EntryWindow.h"

namespace corvan
{
/** The window of a built-in effect. */
class InternalEffectWindow : public EntryWindow
{
public:
    /** Opens the entry's window, or raises it. Nullptr for an entry that holds no built-in effect. */
    static EntryWindow* show (SpoolvaneDelayAudioProcessor&, const std::shared_ptr<InsertPlugin>&);

    InternalEffectWindow (SpoolvaneDelayAudioProcessor&, const std::shared_ptr<InsertPlugin>&);
};
} // namespace corvan
