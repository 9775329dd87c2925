#pragma once

#include "support/EmbeddedFile.h"

#include <juce_core/juce_core.h>

namespace corvan
{
/** Unpacks a factory skin or kit over `folder` and marks it with its version, unless the folder already holds
    `mainFileName` and that version or a later one. Other files in the folder stay.

    True when it installed. A failure leaves no new mark, so the next start tries again.
*/
bool installFactoryContent (const EmbeddedFile& archive, const juce::File& folder, const juce::String& mainFileName,
                            int version);

/** The mark itself, which an import or a copy must not carry along. */
juce::File factoryMarkerIn (const juce::File& folder);

bool isFactoryContent (const juce::File& folder);
} // namespace corvan
