#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** What one of a bench's file jobs has to tell the user, in a message box of its own. */
struct LoopNotice
{
    bool isWarning = false;
    juce::String title, message;

    static LoopNotice information (const juce::String& title, const juce::String& message)
    {
        return { false, title, message };
    }

    static LoopNotice warning (const juce::String& title, const juce::String& message)
    {
        return { true, title, message };
    }
};

using LoopNoticeCallback = std::function<void (const LoopNotice&)>;

/** Message thread. With an OK button. */
void showLoopNotice (const LoopNotice&);

/** The title of a bench's warnings about its exports. */
inline constexpr auto exportLoopTitle = "Export Loop";
} // namespace corvan
