#pragma once

#include "appearance/DeferredWrite.h"
#include "appearance/skins/Skin.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The user's custom skin for the skinned look. Every change is stored and then broadcast. Message thread only.

    An operation that fails changes nothing, and its result holds the sentence to show.
*/
class SkinManager : public juce::ChangeBroadcaster
{
public:
    /** Reads the stored skin. Views share one manager through `getSkinManager`. */
    SkinManager();

    /** "Use Custom Skin". Switched off, the skin stays loaded and the stock look is drawn. */
    bool isActive() const noexcept { return active; }
    void setActive (bool);

    /** The saved skin that was last loaded, saved or imported; empty for none. */
    const juce::String& getPreset() const noexcept { return skin.name; }

    /** What painters use: the skin's options while it is on, else the stock ones with no zoom and no offsets. */
    const SkinOptions& optionsInForce() const noexcept { return active ? skin.options : stockOptions; }

    /** The skin's picture while it is on and has one, else the stock picture, which may be invalid. */
    juce::Image imageInForce (SkinImageSlot) const;

    /** True while the skin is on and has a picture for the slot. */
    bool replaces (SkinImageSlot slot) const noexcept { return active && hasImage (slot); }

    juce::Colour getColourOr (SkinColourSlot slot, juce::Colour fallback) const noexcept
    {
        return optionsInForce().colours[slot].value_or (fallback);
    }

    /** Gives the two stock key faces the skin's button colour, and leaves any other colour alone. */
    juce::Colour mapButtonFace (juce::Colour) const noexcept;
    juce::Colour buttonTextColour (const juce::Button&, juce::Colour fallback) const;
    bool hasBenchColours() const noexcept;
    juce::Colour benchTextColour (juce::Colour background, juce::Colour fallback) const noexcept;

    /** What is stored, whether the skin is on or not. */
    const SkinOptions& getOptions() const noexcept { return skin.options; }
    const juce::Image& getImage (SkinImageSlot slot) const noexcept { return skin.images[slot].image; }
    bool hasImage (SkinImageSlot slot) const noexcept { return skin.hasImage (slot); }
    int countLoadedImages() const noexcept { return skin.countImages(); }

    /** Holds the framing to its ranges. A changed framing ends auto framing, and switching that on imposes the
        standard framing. Options that turn out the same are neither written nor broadcast.
    */
    void setOptions (SkinOptions);

    template <typename Value>
    void setOption (Value SkinOptions::*option, const std::type_identity_t<Value>& value)
    {
        auto options = skin.options;
        options.*option = value;
        setOptions (options);
    }

    /** Text that is not six hexadecimal digits unsets the colour. */
    void setColour (SkinColourSlot, const juce::String& text);

    /** For a colour picker: shown at once, but written only when the drag pauses. */
    void dragColour (SkinColourSlot, juce::Colour);

    [[nodiscard]] juce::Result loadSlotImage (SkinImageSlot, const juce::File&);
    void clearSlotImage (SkinImageSlot);

    /** Drops every picture and option; the switch and the preset's name stay. */
    [[nodiscard]] juce::Result resetAll();

    /** Replaces a saved skin of that name, but never a factory skin: `getPreset` then has the numbered name. */
    [[nodiscard]] juce::Result saveSkin (const juce::String& name);
    [[nodiscard]] juce::Result loadSkin (const juce::String& name);
    [[nodiscard]] juce::Result deleteSkin (const juce::String& name);

    [[nodiscard]] juce::Result exportSkin (const juce::File& target, const juce::String& name) const;

    /** Makes the archive the live skin and switches it on, without saving it. */
    [[nodiscard]] juce::Result importSkin (const juce::File& archive);

    /** When only the saving fails, the imported skin stays live. */
    [[nodiscard]] juce::Result importAndSaveSkin (const juce::File& archive);

private:
    void loadSkinState();
    void writeSkinState() const;
    void storeAndBroadcast();
    juce::Result replaceLiveSkin (Skin, bool switchOn);

    const SkinOptions stockOptions;
    Skin skin;
    bool active = false;
    DeferredWrite stateWrite { [this] { writeSkinState(); } };
};

/** The one manager, made on first use and alive for as long as anybody holds it. */
std::shared_ptr<SkinManager> getSkinManager();
} // namespace corvan
