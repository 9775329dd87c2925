#pragma once

#include "appearance/themes/ThemeController.h"
#include "appearance/widgets/ToolWindow.h"

namespace corvan
{
/** A swatch for each colour of the minimal look, and the ways to keep and exchange the result. Opening it ends the CRT
    display mode. It must be closed before the controller and its look go.
*/
class ThemeEditorWindow : public ToolWindow
{
public:
    explicit ThemeEditorWindow (ThemeController&);
};
} // namespace corvan
