#pragma once

#include <functional>

namespace corvan
{
/** Told how far a long job has come, from 0 to 1. Returning false cancels the job, which then fails. */
using ProgressCallback = std::function<bool (double)>;

/** Why a check that the user cancelled did nothing, in the same words wherever it was cancelled. */
inline constexpr auto cancelledCheckText = "The check of its files was cancelled.";
} // namespace corvan
