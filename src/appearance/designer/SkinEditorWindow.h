#pragma once

#include "appearance/widgets/ToolWindow.h"

namespace corvan
{
/** The skinned look draws plain buttons, not pictures, in the window of this name. */
inline constexpr auto skinEditorTitle = "Custom Skin";

/** Where the user builds a skin. It keeps nothing itself: every control edits the shared `SkinManager`, and shows what
    that holds.
*/
class SkinEditorWindow : public ToolWindow
{
public:
    /** The maker's site, for the link to the templates; empty for none. */
    explicit SkinEditorWindow (const juce::String& siteAddress);
};
} // namespace corvan
