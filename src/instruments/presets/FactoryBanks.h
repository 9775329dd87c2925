#pragma once

/** Each writes the presets of its bank that are missing, and leaves alone what is there. A failure is silent, since the
    next start tries again.
*/
namespace corvan
{
void writeMonoBassPresets();
void writePolySynthPresets();
void writeSlideSynthPresets();
void writeStageKeyboardPresets();
} // namespace corvan
