#pragma once

#include "app/commands/CommandFamily.h"

namespace corvan
{
inline constexpr float smallestZoom = 1.0f, largestZoom = 2.5f;

/** How the face is shown: its interface and theme, the dust cover, the text size, the clip lamps and the zoom. */
class ViewCommands : public CommandFamily
{
public:
    explicit ViewCommands (const CommandContext&);

private:
    void addThemeCommands();
    void flip (FaceOption);
    void flipDustCover (FaceOption);
    void setTextScale (float);
    void setClipHoldMode (ClipHoldMode);
    void setZoom (float);
    void storeAndShow (const juce::Identifier& setting, const juce::var& value);
};
} // namespace corvan
