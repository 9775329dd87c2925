#pragma once

#include "appearance/widgets/HelpPage.h"

namespace corvan
{
/** "Tape Loop Bench - How it works": every control of a bench, the right-click menus included. */
class LoopBenchHelpWindow : public HelpWindow
{
public:
    LoopBenchHelpWindow();

    static void writePage (HelpPage&);
};
} // namespace corvan
