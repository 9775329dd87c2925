/*
 * Builds the face of the glide synthesizer, keeps its keyboard picture in step with the engine and
 * passes gate actions on. The constructor creates the controls; layOut() places them by attribute
 * name and fills the sections list, in which paint() and followEngine() find the keyboard's panel
 * by index. The GATE button, the space bar and the slide work through the shared gate member,
 * while LATCH writes to the engine itself. Without an engine no knobs or toggles are made, so the
 * pointers to them stay null.
 */
#include "editors/synths/BuiltInTannerinEditor.h"

#include "editors/synths/TannerinBreakoutWindow.h"
#include "instruments/presets/PresetStore.h"
#include "instruments/synths/SlideSynthEngine.h"

namespace corvan
{
namespace
{
// A name here only creates the knob. layOut() has to name it again in one of its rows, so a new
// knob needs both.
const juce::StringArray knobs { "masterVol",   "globalOctave", "lfoRate",  "lfoAmt",  "lfoDelay",    "lfoAttack",
                                "osc1Mix",     "osc2Tune",     "osc2Fine", "osc2Mix", "synthCutoff", "synthRes",
                                "synthEnvMod", "fEnvA",        "fEnvD",    "fEnvS",   "fEnvR",       "aEnvA",
                                "aEnvD",       "aEnvS",        "aEnvR" };

constexpr juce::uint32 keyFace = 0xffd8ccb8, keyText = 0xff1a1a1a;
// slideSection is the place of SLIDE CONTROL, counted from 0, in the order in which layOut()
// pushes the sections. Reordering them there without changing it would put the keyboard picture
// into another panel.
constexpr int slideSection = 1, valueWidth = 62, listWidth = 100;

// Without `text` the key keeps the text colour it has; with it, only the text of the off state
// changes.
void colour (juce::TextButton& key, juce::uint32 on, std::optional<juce::uint32> text = std::nullopt)
{
    key.setColour (juce::TextButton::buttonColourId, juce::Colour (keyFace));
    key.setColour (juce::TextButton::buttonOnColourId, juce::Colour (on));

    if (text)
        key.setColour (juce::TextButton::textColourOffId, juce::Colour (*text));
}

InstrumentEditor::Design tannerinDesign()
{
    // The shares are one twelfth and ten twelfths, so two margins and the content fill the width:
    // 112.5 + 1125 + 112.5 = 1350.
    return { .title = "QVZ SORVELLA",
             .presetKey = presetKeys::slideSynth,
             .width = 1350,
             .height = 500,
             .marginShare = 0.083333336f,
             .contentShare = 0.8333333f,
             .refreshMs = 33,
             .captionHeight = 10.0f,
             .hasKeyboard = false,
             .barY = 46,
             .titleY = 38,
             .learnButtonX = 18 };
}
} // namespace

BuiltInTannerinEditor::BuiltInTannerinEditor (SpoolvaneDelayAudioProcessor& processor,
                                              std::shared_ptr<InstrumentPlugin> entry)
    : InstrumentEditor (processor, std::move (entry), tannerinDesign())
{
    // engine() asks the gate member, which was built from the base class's entry; the parameter of
    // the same name has already been moved from.
    if (engine() == nullptr)
        return;

    auto& params = engine()->params;

    if ((slide = addKnob ("slidePitch")) != nullptr)
    {
        slide->setSliderStyle (juce::Slider::LinearHorizontal);
        // With no text box the rail gets the slider's whole width, which the keyboard picture
        // relies on to line up with the thumb.
        slide->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        slide->setLookAndFeel (&slideLook);
        // TOUCH is read at each grab and release, so switching it takes effect without rewiring
        // the slide.
        slide->onDragStart = [this] { gate.slideGrabbed (isTouching()); };
        slide->onDragEnd = [this] { gate.slideReleased (isTouching()); };
        captionOf ("slidePitch")->setVisible (false);
    }

    addChoice ("waveShape");
    addChoice ("osc2Wave");
    addChoice ("filterType");

    for (const auto& attribute : knobs)
        addKnob (attribute);

    // Makes the reader and writer of one on/off parameter. The pointer to member picks the field,
    // so one helper serves both toggles, and the engine arrives as an argument on each access
    // instead of being captured.
    const auto flag = [this] (Control SlideSynthParams::*field, bool marksChanged)
    {
        return accessOf<SlideSynthEngine> (
            [field] (const SlideSynthEngine& synth) { return (synth.params.*field).get(); },
            [field] (SlideSynthEngine& synth, float on) { (synth.params.*field).set (on); }, marksChanged);
    };

    // LATCH opens the gate at once, and closing it leaves a gate that is still held open.
    latchButton = addToggle ("gateLatch");
    const auto setLatch = [this] (float on)
    {
        if (auto* synth = engine())
        {
            synth->params.gateLatch.set (on);

            // Held means by the GATE key or the space bar. If LATCH goes off while one of them is
            // down, the gate stays open and letting go closes it through SlideGate. A dragged
            // slide does not count as held.
            if (on > 0.5f)
                synth->gateOn();
            else if (! gate.isHeld())
                synth->gateOff();
        }
    };
    // Assigning onClick replaces any handler the button had, so this one must both write the value
    // and report the change.
    latchButton->onClick = [this, setLatch]
    {
        setLatch (latchButton->getToggleState() ? 1.0f : 0.0f);
        markChanged();
    };

    touchButton = addToggle (params.autoGate.spec, flag (&SlideSynthParams::autoGate, true));
    lightsButton = addToggle (params.lightsOn.spec, flag (&SlideSynthParams::lightsOn, false));

    for (auto* key : { &gateButton, &kbdButton })
    {
        key->setLookAndFeel (&keyLook);
        key->setWantsKeyboardFocus (false);
        key->setMouseClickGrabsKeyboardFocus (false);
        addAndMakeVisible (key);
    }

    colour (gateButton, 0xffff0000);
    colour (kbdButton, keyFace, keyText);
    kbdButton.onClick = [this] { openPerformanceWindow(); };

    // Called by hand because the toggles exist only now and still need their colours.
    lookAndFeelChanged();
    takeDesignSize();
}

BuiltInTannerinEditor::~BuiltInTannerinEditor()
{
    // The window was handed touchButton, which belongs to this editor, so it is closed before the
    // editor's parts go.
    if (auto* window = breakoutWindow.getComponent())
        window->closeToolWindow();

    // slideLook is a member of this class and dies before the base class does, so the slider must
    // let go of it first.
    if (slide != nullptr)
        slide->setLookAndFeel (nullptr);

    for (auto* key : { &gateButton, &kbdButton })
        key->setLookAndFeel (nullptr);
}

void BuiltInTannerinEditor::lookAndFeelChanged()
{
    // The base class goes first, so that the colours set below are the ones that remain.
    InstrumentEditor::lookAndFeelChanged();

    // These three keep their own colours in either look.
    if (latchButton != nullptr)
        colour (*latchButton, 0xffa2937e);

    for (auto [key, on] : { std::pair { touchButton, 0xffc0392bu }, { lightsButton, 0xff00b386u } })
        if (key != nullptr)
        {
            colour (*key, on, keyText);
            key->setColour (juce::TextButton::textColourOnId, juce::Colour (keyText));
        }
}

bool BuiltInTannerinEditor::isTouching() const
{
    return touchButton != nullptr && touchButton->getToggleState();
}

TannerinBreakoutWindow* BuiltInTannerinEditor::getPerformanceWindow() const
{
    return breakoutWindow.getComponent();
}

bool BuiltInTannerinEditor::keyPressed (const juce::KeyPress& key)
{
    return gate.keyPressed (key);
}

bool BuiltInTannerinEditor::keyStateChanged (bool)
{
    gate.keyStateChanged();
    return false;
}

void BuiltInTannerinEditor::openPerformanceWindow()
{
    // There is at most one window for each editor: an open one comes to the front. The SafePointer
    // turns null when the window is deleted, and the next click then opens a new one.
    if (auto* open = breakoutWindow.getComponent())
        return open->toFront (true);

    breakoutWindow = openToolWindow<TannerinBreakoutWindow> (processor, entry, touchButton);
}

void BuiltInTannerinEditor::followEngine()
{
    const auto now = gate.getLights();

    // The exchange stores the new state even when nothing is repainted. On the first call
    // shownSlide is empty and so differs from any state, which forces one repaint; after that only
    // a changed pitch or LIGHTS costs a redraw, and only of this panel.
    if (std::exchange (shownSlide, now) != now && sections.size() > slideSection)
        repaint (sections[slideSection].area);
}

void BuiltInTannerinEditor::paint (juce::Graphics& g)
{
    InstrumentEditor::paint (g);

    if (sections.size() <= slideSection)
        return;

    const auto area = sections[slideSection].area;
    // Left edge and width match those layOut() gives the slide, 20 in on each side, so notes and
    // thumb share one scale. Change both together.
    const auto keys = juce::Rectangle (area.getX() + 20, area.getY() + 40, std::max (0, area.getWidth() - 40),
                                       std::max (0, area.getHeight() - 125))
                          .toFloat();
    // Until followEngine() has run once there is no stored state, so the gate is asked directly.
    const auto [pitch, lights] = shownSlide.value_or (gate.getLights());

    g.setColour (juce::Colour (0xfff5f5f0));
    g.fillRect (keys);
    paintSlideKeyboard (g, keys, pitch, lights, { 16.0f, 10.0f, 6.0f, 2.0f, 1.0f });
}

void BuiltInTannerinEditor::layOut()
{
    const auto m = leftMargin(), c = contentWidth(), t = 38;
    // The lower four panels share c - 30 less three gaps of 15, in the ratio 4:3:3:3. With c =
    // 1125, o is 4200 / 13 = 323 and f is 3150 / 13 = 242; the panels and gaps come to 1094 of the
    // 1095 available, the rest being lost to whole-number division.
    const auto o = (4 * c - 300) / 13, f = (3 * c - 225) / 13;

    const juce::Rectangle global (m + 15, t + 45, 430, 180), slideArea (m + 15 + 445, t + 45, c - 475, 180),
        oscillators (m + 15, t + 240, o, 150), filter (oscillators.getX() + o + 15, t + 240, f, 150),
        filterEnvelope (filter.getX() + f + 15, t + 240, f, 150),
        ampEnvelope (filterEnvelope.getX() + f + 15, t + 240, f, 150);

    for (const auto& [title, area] : { std::pair { "GLOBAL", global },
                                       { "SLIDE CONTROL", slideArea },
                                       { "OSCILLATORS", oscillators },
                                       { "FILTER", filter },
                                       { "FILTER ENVELOPE", filterEnvelope },
                                       { "AMP ENVELOPE", ampEnvelope } })
        sections.push_back ({ .title = title, .area = area });

    place ("slidePitch", { slideArea.getX() + 20, slideArea.getY() + 105, slideArea.getWidth() - 40, 40 });

    const auto right = slideArea.getRight();
    place (touchButton != nullptr ? touchButton->getName() : "", { right - 215, slideArea.getY() + 8, 65, 24 });
    place (lightsButton != nullptr ? lightsButton->getName() : "", { right - 145, slideArea.getY() + 8, 65, 24 });
    kbdButton.setBounds (right - 75, slideArea.getY() + 8, 65, 24);

    gateButton.setBounds (global.getX() + global.getWidth() / 2 - 100, global.getY() + 45, 120, 24);
    place ("gateLatch", { global.getX() + global.getWidth() / 2 + 30, global.getY() + 45, 70, 24 });

    // Splits the area into equal cells and centres a control in each, its caption 18 higher. In
    // GLOBAL, 430 wide with six knobs, a cell is 71.67, so the first two centres lie 35 and 71 +
    // 35 = 106 from the left edge.
    const auto row = [this] (std::initializer_list<juce::String> attributes, juce::Rectangle<int> area, int drop)
    {
        const auto cell = (float) area.getWidth() / (float) attributes.size();

        for (int i = 0; const auto& attribute : attributes)
        {
            const auto centre = area.getX() + (int) ((float) i++ * cell) + (int) (cell / 2.0f);
            // Wider than the dial, which keeps its size, so that the value under it is not cut off.
            place (attribute, { centre - valueWidth / 2, area.getY() + drop, valueWidth, 56 },
                   { centre - 35, area.getY() + drop - 18, 70, 20 });
        }
    };

    row ({ "masterVol", "globalOctave", "lfoRate", "lfoAmt", "lfoDelay", "lfoAttack" }, global, 100);
    row ({ "osc1Mix", "osc2Tune", "osc2Fine", "osc2Mix" }, oscillators, 86);
    row ({ "synthCutoff", "synthRes", "synthEnvMod" }, filter, 86);
    row ({ "fEnvA", "fEnvD", "fEnvS", "fEnvR" }, filterEnvelope, 86);
    row ({ "aEnvA", "aEnvD", "aEnvS", "aEnvR" }, ampEnvelope, 86);

    // Wider than the caption's cell, so that "Band Pass" fits in either look.
    const auto list = [this] (const juce::String& attribute, int left, juce::Rectangle<int> section)
    {
        const auto box = juce::Rectangle (left, section.getY() + 45, 80, 22);
        // Widening moves the box 10 to the left, which at a panel's edge would push it outside.
        // The first oscillator list starts at offset 0, would move to -10, and is brought back to
        // 6.
        const auto wide =
            box.withSizeKeepingCentre (listWidth, box.getHeight()).constrainedWithin (section.reduced (6, 0));
        place (attribute, wide, { left, section.getY() + 27, 80, 20 });
    };

    // Half a cell in is the middle of the first column and 3.5 cells in that of the fourth, so the
    // lists stand above osc1Mix and osc2Mix; filterType stands above synthRes.
    const auto oscCell = (float) o / 4.0f, filterCell = (float) f / 3.0f;
    list ("waveShape", oscillators.getX() + (int) (oscCell * 0.5f) - 40, oscillators);
    list ("osc2Wave", oscillators.getX() + (int) (oscCell * 3.5f) - 40, oscillators);
    list ("filterType", filter.getX() + (int) (filterCell * 1.5f) - 40, filter);
}
} // namespace corvan
