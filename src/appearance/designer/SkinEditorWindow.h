#pragma once

#include "appearance/widgets/ToolWindow.h"

namespace corvan
{
/** Where the user builds a skin. It keeps nothing itself: every control edits the shared `SkinManager`, and shows what
    that holds. The skinned look knows the window by its title, and draws plain buttons in it.
*/
class SkinEditorWindow : public ToolWindow
{
public:
    /** The maker's site, for the link to the templates; empty for none. */
    explicit SkinEditorWindow (const juce::String& siteAddress);
};
} // namespace corvan
