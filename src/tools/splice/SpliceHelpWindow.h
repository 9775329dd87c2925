/*
 * A help window whose title, text and style are fixed by its constructor.
 */
#pragma once

#include "appearance/widgets/HelpPage.h"

namespace corvan
{
class SpliceHelpWindow : public HelpWindow
{
public:
    SpliceHelpWindow();
};
} // namespace corvan
