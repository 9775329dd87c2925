#pragma once

#include <functional>

namespace corvan
{
/** Told how far a long job has come, from 0 to 1. Returning false cancels the job, which then fails. */
using ProgressCallback = std::function<bool (double)>;
} // namespace corvan
