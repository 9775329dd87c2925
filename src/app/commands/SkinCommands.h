#pragma once

#include "app/commands/CommandFamily.h"
#include "appearance/skins/SkinManager.h"

namespace corvan
{
/** Choosing, importing and deleting skins. The face follows the skin manager by itself. */
class SkinCommands : public CommandFamily
{
public:
    explicit SkinCommands (const CommandContext&);

private:
    void useStockSkin();
    void useSkin (int index);
    void importSkin();
    void askToDeleteSkin (int index);
    void deleteSkin (const juce::String& name);
    void leaveMinimalInterface();

    const std::shared_ptr<SkinManager> skins = getSkinManager();
    FilePicker picker;
};
} // namespace corvan
