#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The field in which the library is searched. As long as the framework's text editor lives, it has the pointer
    polled on a timer, which wakes the program however still it lies; so the field holds an editor only while its
    page is shown, and keeps the text meanwhile. Message thread.
*/
class SearchField : public juce::Component
{
public:
    /** It starts with its editor. */
    explicit SearchField (const juce::String& hint);

    /** After any edit by the user. */
    std::function<void()> onTextChange;

    juce::String getText() const { return editor != nullptr ? editor->getText() : text; }

    /** Tells nobody. */
    void setText (const juce::String&);

    /** Makes the editor afresh, or lets it go. */
    void setLive (bool);

    bool isLive() const noexcept { return editor != nullptr; }

    void resized() override;

private:
    const juce::String hint;
    juce::String text;
    std::unique_ptr<juce::TextEditor> editor;
};
} // namespace corvan
