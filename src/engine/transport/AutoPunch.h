#pragma once

#include "engine/transport/Transport.h"

namespace corvan
{
/** Punches in and out at the loop points, stops after the post-roll, and takes a looped punch round again. */
class AutoPunch
{
public:
    AutoPunch (Transport&, TransportStatus&, Reel&, const Parameters&);

    /** Audio thread, once in each block before the tape moves. */
    void process() noexcept;

private:
    void punchOut (double tapeSeconds) noexcept;
    void endPass() noexcept;
    double secondsToClearTheHead() const noexcept;

    Transport& transport;
    TransportStatus& status;
    Reel& reel;
    const Parameters& parameters;
};
} // namespace corvan
