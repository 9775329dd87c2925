/*
 * Opens a built-in instrument's window and keeps its editor in proportion. `show` raises the
 * window already open for an entry, or finds the editor's maker by instrument type and moves the
 * new editor through the window into the scaling wrapper, which owns it. The editor keeps its own
 * size throughout: the wrapper fits it by changing its transform, while the window's limits hold
 * the aspect ratio. When the editor reports a keyboard toggle, the window measures it again and
 * refits.
 */
#include "editors/instruments/InternalInstrumentWindow.h"

#include "editors/arp/BuiltInArpSeqEditor.h"
#include "editors/rhythm/BuiltInRhythmEditor.h"
#include "editors/sampler/BuiltInSamplerEditor.h"
#include "editors/strum/BuiltInStrumPlateEditor.h"
#include "editors/synths/BuiltInInstrumentEditor.h"
#include "editors/synths/BuiltInKeyboardEditor.h"
#include "editors/synths/BuiltInPolySynthEditor.h"
#include "editors/synths/BuiltInTannerinEditor.h"
#include "editors/synths/ElectricPianoEditors.h"

namespace corvan
{
namespace
{
using Maker = std::unique_ptr<InstrumentEditor> (*) (SpoolvaneDelayAudioProcessor&,
                                                     const std::shared_ptr<InstrumentPlugin>&);

// Each instantiation has the same signature whatever the editor's type, so its address can stand
// in the table as a `Maker`.
template <typename Editor>
std::unique_ptr<InstrumentEditor> make (SpoolvaneDelayAudioProcessor& processor,
                                        const std::shared_ptr<InstrumentPlugin>& entry)
{
    return std::make_unique<Editor> (processor, entry);
}

/** The editor of each instrument. One that is not listed opens no window. */
const std::map<InstrumentType, Maker>& editorMakers()
{
    static const std::map<InstrumentType, Maker> makers {
        { InstrumentType::monoSynth, make<BuiltInInstrumentEditor> },
        { InstrumentType::rhythmMachine, make<BuiltInRhythmEditor> },
        { InstrumentType::polySynth, make<BuiltInPolySynthEditor> },
        { InstrumentType::slideSynth, make<BuiltInTannerinEditor> },
        { InstrumentType::stageKeyboard, make<BuiltInKeyboardEditor> },
        { InstrumentType::padSampler, make<BuiltInSamplerEditor> },
        { InstrumentType::reedPiano, make<BuiltInWurlitzerEditor> },
        { InstrumentType::tinePiano, make<BuiltInRhodesEditor> },
        { InstrumentType::arpSeq, make<BuiltInArpSeqEditor> },
        { InstrumentType::strumPlate, make<BuiltInStrumPlateEditor> },
    };
    return makers;
}

/** The window of these is always called so; the others take their entry's name. */
juce::String fixedTitleOf (InstrumentType type)
{
    static const std::map<InstrumentType, const char*> titles {
        { InstrumentType::rhythmMachine, "QVZ Velloran Rhythm Machine" },
        { InstrumentType::slideSynth, "QVZ Sorvella" },
        { InstrumentType::stageKeyboard, "QVZ Stage Keyboard" },
        { InstrumentType::reedPiano, "QVZ Brindle Piano" },
        { InstrumentType::tinePiano, "QVZ Tessit Piano" },
    };

    // An empty result tells the constructor that this type has no fixed title.
    const auto found = titles.find (type);
    return found != titles.end() ? found->second : "";
}

constexpr float largestShareOfScreen = 0.9f;
} // namespace

// The editor must have its size by now: the wrapper copies it, and `resized` divides by it.
InstrumentScalingWrapper::InstrumentScalingWrapper (std::unique_ptr<InstrumentEditor> editorToShow)
    : editor (std::move (editorToShow))
{
    addAndMakeVisible (*editor);
    setSize (editor->getWidth(), editor->getHeight());
}

void InstrumentScalingWrapper::resized()
{
    // The smaller ratio lets the whole editor fit. An editor of 1350 by 480 in a space of 675 by
    // 300 gives 0.5 and 0.625, so it is drawn at 675 by 240 with 30 pixels free above and below.
    const auto scale =
        std::min ((float) getWidth() / (float) editor->getWidth(), (float) getHeight() / (float) editor->getHeight());
    const auto left = ((float) getWidth() - scale * (float) editor->getWidth()) / 2.0f;
    const auto top = ((float) getHeight() - scale * (float) editor->getHeight()) / 2.0f;

    // A transform leaves the editor's own width and height as they were, so repeated calls start
    // from the design size and the scale does not build up. The offset is applied after scaling,
    // hence in the wrapper's pixels.
    editor->setTransform (juce::AffineTransform::scale (scale).translated (left, top));
}

std::unique_ptr<InstrumentEditor> InternalInstrumentWindow::makeEditor (SpoolvaneDelayAudioProcessor& processor,
                                                                        const std::shared_ptr<InstrumentPlugin>& entry)
{
    if (entry == nullptr || entry->engine == nullptr)
        return nullptr;

    const auto found = editorMakers().find (entry->type);
    return found != editorMakers().end() ? found->second (processor, entry) : nullptr;
}

EntryWindow* InternalInstrumentWindow::show (SpoolvaneDelayAudioProcessor& processor,
                                             const std::shared_ptr<InstrumentPlugin>& entry)
{
    if (entry == nullptr)
        return nullptr;

    // Looked for before an editor is made, so an entry whose window is open does not get a second
    // editor.
    if (auto* open = raiseFor (*entry))
        return open;

    auto editor = makeEditor (processor, entry);
    return editor != nullptr ? openToolWindow<InternalInstrumentWindow> (processor, entry, std::move (editor))
                             : nullptr;
}

InternalInstrumentWindow::InternalInstrumentWindow (SpoolvaneDelayAudioProcessor& processor,
                                                    const std::shared_ptr<InstrumentPlugin>& entry,
                                                    std::unique_ptr<InstrumentEditor> editor)
    : EntryWindow (processor, *entry)
{
    // A fixed title wins; the design's title serves an entry without a name; otherwise the name
    // set by the base class stays. The editor is read here because it is moved away below.
    if (const auto fixed = fixedTitleOf (entry->type); fixed.isNotEmpty())
        setName (fixed);
    else if (editor->design.title.isNotEmpty() && entry->name.isEmpty())
        setName (editor->design.title);

    editor->onKeyboardToggled = [this] { fitToEditor(); };

    wrapper = new InstrumentScalingWrapper (std::move (editor));
    // The window owns the wrapper from here on, and the `wrapper` member is a plain pointer for
    // reaching it.
    setContentOwned (wrapper, true);

    // Whenever the window gets the keys, the editor takes them, so that they play it from the moment it opens.
    setWantsKeyboardFocus (false);
    setResizable (true, false);
    fitToEditor();
    centreWindowOnMainDisplay (*this);
}

InternalInstrumentWindow::~InternalInstrumentWindow()
{
    // Destroys the wrapper and its editor while this class is still whole, since the editor holds
    // a callback that captures this window.
    clearContentComponent();
}

void InternalInstrumentWindow::fitToEditor()
{
    const auto& editor = getEditor();
    const auto designWidth = editor.getWidth(), designHeight = editor.getHeight();
    const auto screen = mainDisplayArea();

    // At most 1, so the window is not opened enlarged. A design of 1350 by 480 on a screen of 1280
    // by 800 gives 0.853 by width and 1.5 by height, so the content becomes 1152 by 410.
    const auto scale = std::min ({ 1.0f, largestShareOfScreen * (float) screen.getWidth() / (float) designWidth,
                                   largestShareOfScreen * (float) screen.getHeight() / (float) designHeight });
    const auto width = juce::roundToInt (scale * (float) designWidth);
    const auto height = juce::roundToInt (scale * (float) designHeight);

    // Set anew each time, because showing the keyboard changes the editor's height and with it the
    // ratio.
    limits.setFixedAspectRatio ((double) designWidth / (double) designHeight);
    limits.setSizeLimits (designWidth / 3, designHeight / 3, designWidth * 2, designHeight * 2);
    setContentComponentSize (width, height);
    // JUCE calls `resized` when a size changes. Were the wrapper's size to come out the same, the
    // transform would still be that of the editor's former height.
    wrapper->resized();
}
} // namespace corvan
