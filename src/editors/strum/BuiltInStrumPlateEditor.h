#pragma once

#include "editors/instruments/InstrumentEditor.h"
#include "editors/instruments/RouteList.h"

namespace corvan
{
class StrumPlateEngine;

/** The strum plate: hold a chord and sweep the plate to strum it across octaves. Drawn over its face artwork, which
    scales with the editor, or flat in the Minimal UI. A sweep is playing, not editing, and leaves the reel unchanged.
*/
class BuiltInStrumPlateEditor : public InstrumentEditor
{
public:
    BuiltInStrumPlateEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);
    ~BuiltInStrumPlateEditor() override;

    /** The plate in the editor's pixels. */
    juce::Rectangle<int> getPlateArea() const noexcept { return plateArea; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void lookAndFeelChanged() override;

private:
    /** A switch drawn with the face's pictures, or flat in the Minimal UI. */
    struct SwitchLook : juce::LookAndFeel_V4
    {
        void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted,
                                   bool down) override;
        void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

        juce::Image up, down;
    };

    /** A knob drawn from the frames of a film strip. */
    struct KnobLook : juce::LookAndFeel_V4
    {
        void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float start,
                               float end, juce::Slider&) override;

        juce::Image strip;
    };

    /** The power key is the lamp that the editor draws. */
    struct HiddenLook : juce::LookAndFeel_V4
    {
        void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
        void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
    };

    void layOut() override;
    void followEngine() override;

    StrumPlateEngine* engine() const;
    juce::Rectangle<int> artwork (float x0, float y0, float x1, float y1) const;
    juce::Point<int> artworkPoint (float x, float y) const;
    float scaleX() const noexcept;
    float scaleY() const noexcept;
    int faceHeight() const noexcept;

    void setStrumPosition (float x);
    void showHelp();

    SwitchLook switchLook;
    KnobLook knobLook;
    HiddenLook hiddenLook;
    juce::Image faceImage;

    juce::Slider *noteLength = nullptr, *octaveRange = nullptr;
    juce::TextButton *strumOnly = nullptr, *power = nullptr;
    juce::ComboBox* sound = nullptr;
    juce::TextButton helpButton { "?" };
    RouteList midiOut { "MIDI OUT", processor.engine.rack, entry, "None (Disconnected)",
                        "(no other instruments loaded)" };

    juce::Rectangle<int> plateArea;
    std::optional<float> shownPlate;
    bool sweeping = false, isBeingDeleted = false;
};
} // namespace corvan
