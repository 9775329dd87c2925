#pragma once

#include "app/commands/EditorServices.h"
#include "appearance/skins/SkinManager.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"
#include "settings/ShortcutBindings.h"

namespace corvan
{
/** Builds the menus of the menu bar from the state of the moment. Their items carry command ids. */
class Menus
{
public:
    Menus (SpoolvaneDelayAudioProcessor&, EditorServices&, const ShortcutBindings&);

    /** Without a reel there are only three. */
    juce::StringArray getNames() const;

    juce::PopupMenu build (const juce::String& name) const;

private:
    juce::PopupMenu file() const;
    juce::PopupMenu edit() const;
    juce::PopupMenu snapshots() const;
    juce::PopupMenu view() const;
    juce::PopupMenu tools() const;
    juce::PopupMenu track() const;
    juce::PopupMenu groups() const;
    juce::PopupMenu transport() const;
    juce::PopupMenu setup() const;
    juce::PopupMenu help() const;

    void addAppearance (juce::PopupMenu&) const;
    void addReadability (juce::PopupMenu&) const;
    void addZoom (juce::PopupMenu&) const;

    /** An item that shows its key. */
    void addKeyed (juce::PopupMenu&, int commandId, const juce::String& text, bool enabled = true) const;

    bool hasReel() const;
    bool isMinimal() const { return editor.getOption (FaceOption::minimalInterface); }

    struct Entry;
    static std::span<const Entry> entries();

    SpoolvaneDelayAudioProcessor& processor;
    Engine& engine = processor.engine;
    EditorServices& editor;
    const ShortcutBindings& shortcuts;
    const std::shared_ptr<SkinManager> skins = getSkinManager();
};
} // namespace corvan
