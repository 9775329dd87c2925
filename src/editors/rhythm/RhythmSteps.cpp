/*
 * Keeps a grid of toggle keys and the rhythm engine's customSteps equal in both directions. A
 * click writes its step through setStep() and reports the edit; follow() copies steps back without
 * notification, so a copied change never comes back as a click. An empty key list means that no
 * rhythm engine was found at construction, and the methods that use at() check for it first.
 * follow() also stores the playing column that paintPlayingStep() draws.
 */
#include "editors/rhythm/RhythmSteps.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "engine/rack/InstrumentPlugin.h"

namespace corvan
{
namespace
{
constexpr juce::uint32 stepFace = 0xff333333, stepLit = 0xffe8dfd5, playingInk = 0xffadbdab;
constexpr float stepCaptionHeight = 8.0f;
} // namespace

RhythmMachineEngine* rhythmEngineOf (const std::shared_ptr<InstrumentPlugin>& entry)
{
    return entry != nullptr ? dynamic_cast<RhythmMachineEngine*> (entry->engine.get()) : nullptr;
}

void RhythmButtonLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool down)
{
    const auto lit = button.getToggleState();
    // The caption sits four pixels lower while the key is held or lit, so a set step looks pressed
    // in.
    const auto top = down || lit ? 5 : 1;

    g.setFont (boldFont (stepCaptionHeight));
    g.setColour (button.findColour (lit ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId));
    g.drawFittedText (button.getButtonText(), 2, top, std::max (0, button.getWidth() - 4),
                      std::max (0, button.getHeight() - 4), juce::Justification::centred, 2);
}

RhythmSteps::RhythmSteps (juce::Component& parent, juce::LookAndFeel& look,
                          std::shared_ptr<InstrumentPlugin> entryToEdit, std::function<void()> edited)
    : entry (std::move (entryToEdit))
{
    auto* machine = rhythmEngineOf (entry);

    if (machine == nullptr)
        return;

    // Row by row, because at() finds a key at voice * numRhythmSteps + step: voice 2, step 3 is
    // key 35.
    for (int voice = 0; voice < numDrums; ++voice)
    {
        for (int step = 0; step < numRhythmSteps; ++step)
        {
            auto& key = *buttons.emplace_back (std::make_unique<juce::TextButton>());
            key.setClickingTogglesState (true);
            key.setLookAndFeel (&look);
            key.setWantsKeyboardFocus (false);
            key.setMouseClickGrabsKeyboardFocus (false);
            key.setToggleState (machine->params.customSteps[(size_t) voice][(size_t) step], juce::dontSendNotification);
            // The key has already toggled when this runs. Capturing &key is sound because the
            // button lives on the heap and stays put as the vector grows.
            key.onClick = [this, &key, voice, step, edited]
            {
                if (auto* rhythm = rhythmEngineOf (entry))
                {
                    rhythm->params.setStep (voice, step, key.getToggleState());
                    edited();
                }
            };
            parent.addAndMakeVisible (key);
        }
    }

    colour (nullptr);
}

RhythmSteps::~RhythmSteps()
{
    // The look is borrowed and must live until here; RhythmBreakoutComponent ensures that by
    // declaring keyLook before steps.
    for (auto& key : buttons)
        key->setLookAndFeel (nullptr);
}

bool RhythmSteps::follow()
{
    const auto* machine = rhythmEngineOf (entry);

    if (machine == nullptr || buttons.empty())
        return false;

    for (int voice = 0; voice < numDrums; ++voice)
    {
        for (int step = 0; step < numRhythmSteps; ++step)
        {
            const bool isOn = machine->params.customSteps[(size_t) voice][(size_t) step];

            // A key under the mouse is left alone: its release toggles whatever state it has, so a
            // change in mid-press would reverse the click.
            if (auto& key = at (voice, step); key.getToggleState() != isOn && ! key.isMouseButtonDown())
                key.setToggleState (isOn, juce::dontSendNotification);
        }
    }

    const auto now =
        machine->params.playing.isOn() ? juce::jlimit (0, numRhythmSteps - 1, machine->currentStep.get()) : -1;
    // Stores the new column and compares the old one: 3 then 4 gives true, 4 again gives false.
    // Starting and stopping count as moves, to and from -1.
    return std::exchange (playingStep, now) != now;
}

void RhythmSteps::colour (const ModernLookAndFeel* minimal)
{
    for (auto& key : buttons)
    {
        key->setColour (juce::TextButton::buttonColourId,
                        minimal != nullptr ? minimal->palette.cChassis1 : juce::Colour (stepFace));
        key->setColour (juce::TextButton::buttonOnColourId,
                        minimal != nullptr ? minimal->palette.cAccent : juce::Colour (stepLit));
        key->setColour (juce::TextButton::textColourOnId,
                        minimal != nullptr ? juce::Colours::white : juce::Colours::black);
    }
}

juce::Rectangle<int> RhythmSteps::areaOf (int first, int last) const
{
    if (buttons.empty())
        return {};

    // The first column's top key and the last column's bottom key span the block, so `first` must
    // not exceed `last`.
    return at (0, first).getBounds().getUnion (at (numDrums - 1, last).getBounds());
}

void RhythmSteps::paintPlayingStep (juce::Graphics& g, const ModernLookAndFeel* minimal) const
{
    if (playingStep < 0 || buttons.empty())
        return;

    const auto column = areaOf (playingStep, playingStep).expanded (3, 5).toFloat();
    const auto ink = minimal != nullptr ? minimal->palette.cAccent : juce::Colour (playingInk);

    g.setColour (ink.withAlpha ((juce::uint8) 0x40));
    g.fillRoundedRectangle (column, 6.0f);
    g.setColour (ink.withAlpha ((juce::uint8) 0xb2));
    g.drawRoundedRectangle (column, 6.0f, 1.5f);
}
} // namespace corvan
