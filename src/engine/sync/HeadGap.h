#pragma once

#include "engine/Parameters.h"
#include "engine/transport/TransportStatus.h"

namespace corvan
{
/** How far what is heard lags behind the counter. Recording and punching listen at the record head itself. */
inline double heardHeadGapSeconds (const TransportStatus& status, const Parameters& parameters) noexcept
{
    return status.isRecording() || parameters.isPunchMode() ? 0.0 : parameters.headGapMs.get() / 1000.0;
}
} // namespace corvan
