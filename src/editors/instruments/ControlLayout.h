#pragma once

#include "editors/instruments/ControlWidgets.h"

/** Where the widgets of an editor stand, by their keys; a key that names no widget places nothing. */
namespace corvan
{
/** Spreads knobs evenly across the area, their captions above them, `rowOffset` below its top. */
void layOutKnobRow (const ControlWidgets&, std::initializer_list<juce::String> keys, juce::Rectangle<int> area,
                    int rowOffset);

/** Knobs in equal columns of the area, a caption above each: the layout of the keyboards' panels. */
void layOutKnobColumns (const ControlWidgets&, const juce::StringArray& keys, juce::Rectangle<int> area);

/** The widget and its caption, if it has one and `caption` is not empty. */
void place (const ControlWidgets&, const juce::String& key, juce::Rectangle<int> widget,
            juce::Rectangle<int> caption = {});

/** A list with its caption above it. */
void placeChoice (const ControlWidgets&, const juce::String& key, juce::Point<int> topLeft);
} // namespace corvan
