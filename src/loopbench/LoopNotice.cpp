/*
 * Shows a notice in a message box, with the icon that its warning flag selects.
 */
#include "loopbench/LoopNotice.h"

#include "appearance/widgets/Alerts.h"

namespace corvan
{
void showLoopNotice (const LoopNotice& notice)
{
    showNotice (notice.title, notice.message,
                notice.isWarning ? juce::MessageBoxIconType::WarningIcon : juce::MessageBoxIconType::InfoIcon);
}
} // namespace corvan
