#pragma once

#include "appearance/geometry/FaceGeometry.h"
#include "appearance/skins/SkinOptions.h"

namespace corvan
{
enum class FaceVariant
{
    skinned,
    minimal,

    /** The Minimal UI on a canvas that stretches to the shape of the window. */
    wide
};

/** Where everything on the face goes, in units of the canvas, and where the canvas lies in the editor. */
struct FacePlan
{
    FaceVariant variant = FaceVariant::skinned;
    juce::Rectangle<int> canvas;
    juce::AffineTransform toEditor;

    geometry::FaceLayout controls;
    geometry::DeckGeometry deck;

    /** What a double click or a right click takes for the deck. */
    juce::Rectangle<int> deckArea;

    /** The key that ends a live mixdown. */
    juce::Rectangle<int> mixdownKey;

    float counterFontHeight = 0.0f;

    bool isMinimal() const noexcept { return variant != FaceVariant::skinned; }
    float scale() const noexcept { return toEditor.mat00; }
};

/** Only the skinned face zooms and pans. */
FacePlan planFace (FaceVariant, juce::Rectangle<int> editorBounds, const SkinFraming&);
} // namespace corvan
