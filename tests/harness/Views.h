#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>

/** Finding and working the controls of a view as the user would. Windows and alerts need a display. */
namespace corvan::test
{
/** Every component of that type inside the parent, depth first. */
template <typename Type>
std::vector<Type*> descendantsOf (const juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        std::ranges::copy (descendantsOf<Type> (*child), std::back_inserter (found));
    }

    return found;
}

/** The first with that name, which for a button is the text it was made with. Throws when there is none. */
template <typename Type>
Type& controlNamed (const juce::Component& parent, const juce::String& name)
{
    for (auto* control : descendantsOf<Type> (parent))
        if (control->getName() == name)
            return *control;

    throw std::runtime_error ("No control is named " + name.toStdString());
}

/** Clicks the button of that name, and delivers the messages that follow. */
void click (const juce::Component& parent, const juce::String& buttonName);

/** The same for a button at hand. */
void click (juce::Button&);

/** The alert that waits for an answer, or nullptr. */
juce::AlertWindow* openAlert();

/** Clicks a button of the open alert. Throws when there is none. */
void answerAlert (const juce::String& buttonName);

juce::MouseEvent mouseEventOn (juce::Component&, juce::Point<float> position, juce::ModifierKeys,
                               juce::Time = juce::Time::getCurrentTime());

/** Waits until the window manager has framed the window and the window has stopped moving, and returns its bounds.
    Only then does a window learn the size of its frame, which its later changes of size have to leave out.
*/
juce::Rectangle<int> settledBounds (const juce::Component& window);

/** The colour that the component paints there. */
juce::Colour pixelOf (juce::Component&, int x, int y);
} // namespace corvan::test
