#pragma once

#include "app/commands/CommandFamily.h"

namespace corvan
{
/** The commands that flip a parameter or a preference, press a key of the face, or clear something in the engine. */
class SwitchCommands : public CommandFamily
{
public:
    explicit SwitchCommands (const CommandContext&);

private:
    void clearTapeDefects();
    void addKey (int commandId, FaceKey);
    void addParameter (int commandId, Parameter&);

    /** A parameter or a flag that is saved as a preference, on its own. */
    void addPreference (int commandId, Parameter&);
    void addPreference (int commandId, Relaxed<bool>&);

    /** A flag that is saved with the rest of GlobalSettings::saveGlobalSettings(). */
    void addGeneralPreference (int commandId, Relaxed<bool>&);

    void addFlag (int commandId, Relaxed<bool>&, std::function<void()> save);
};
} // namespace corvan
