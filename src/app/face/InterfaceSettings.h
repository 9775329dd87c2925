#pragma once

#include "app/face/FacePlan.h"
#include "processor/ViewState.h"

namespace corvan
{
/** The user's choices for the face, which share the theme file with the colours. */
class InterfaceSettings
{
public:
    /** One attribute of the file. */
    class Switch
    {
    public:
        Switch (const juce::XmlElement& file, const char* attribute, bool initial);

        bool isOn() const noexcept { return on; }

        /** Stores it too. */
        void set (bool);

    private:
        const juce::Identifier name;
        bool on;
    };

    /** Reads the file, and passes on to the view state what every window needs. Make this before anything writes the
        file, or a first start goes unnoticed.
    */
    explicit InterfaceSettings (ViewState&);

    /** What a first start leaves in the file. */
    void storeDefaults (const ViewState&);

    /** Notes that this version has run, and tells whether another one ran before it. */
    static bool takeNewsOfUpdate();

    FaceVariant getVariant() const noexcept;

    const bool isFirstStart;
    Switch useModernUI, minimalWideLayout, showDustCover, lockDustCover;

private:
    InterfaceSettings (ViewState&, const juce::XmlElement& file);
};
} // namespace corvan
