#pragma once

#include "app/flows/ReelSaving.h"

namespace corvan
{
/** Ejecting and quitting. Nothing is closed until it is certain that the reel is left. */
class ReelLeaving : public CommandFamily
{
public:
    ReelLeaving (const CommandContext&, ReelSaving&);

    void requestQuit (std::function<void()> onMayQuit);

private:
    void askBeforeQuitting (std::function<void()> onMayQuit);
    void onEjectClicked();
    void askBeforeEjecting();
    void eject();
    std::function<void()> discardingFirst (std::function<void()> leave);

    ReelSaving& saving;
};
} // namespace corvan
