/*
 * Turns areas and keys into bounds for widgets and their captions. Each function looks both up by
 * key and skips what is not there, so one layout can serve editors with different controls.
 */
#include "editors/instruments/ControlLayout.h"

namespace corvan
{
namespace
{
constexpr int knobWidth = 58, knobHeight = 74, captionWidth = 100, captionHeight = 20;
constexpr int choiceWidth = 100, choiceHeight = 24;
} // namespace

void layOutKnobRow (const ControlWidgets& widgets, std::initializer_list<juce::String> keys, juce::Rectangle<int> area,
                    int rowOffset)
{
    // One part more than there are knobs leaves equal gaps at both ends: three knobs in a width of
    // 400 are centred at 100, 200 and 300.
    const auto step = (float) area.getWidth() / (float) (keys.size() + 1);

    for (int i = 1; const auto& key : keys)
    {
        // The position is counted before the lookup, so a key without a widget leaves a gap and
        // the others stay put.
        const auto centre = area.getX() + (int) ((float) i++ * step);

        if (auto* knob = widgets.widgetOf (key))
            knob->setBounds (centre - knobWidth / 2, area.getY() + rowOffset, knobWidth, knobHeight);

        if (auto* caption = widgets.captionOf (key))
            caption->setBounds (centre - captionWidth / 2, area.getY() + rowOffset - captionHeight, captionWidth,
                                captionHeight);
    }
}

void layOutKnobColumns (const ControlWidgets& widgets, const juce::StringArray& keys, juce::Rectangle<int> area)
{
    constexpr int columnKnobWidth = 60, columnKnobHeight = 76;
    // Here each knob stands in the middle of its own column: four in a width of 400 are centred at
    // 50, 150, 250 and 350.
    const auto column = (float) area.getWidth() / (float) keys.size();

    for (int i = 0; const auto& key : keys)
    {
        const auto centre = (int) ((float) i++ * column) + area.getX() + (int) (column / 2.0f);
        place (widgets, key, { centre - columnKnobWidth / 2, area.getY() + 65, columnKnobWidth, columnKnobHeight },
               { centre - captionWidth / 2, area.getY() + 45, captionWidth, captionHeight });
    }
}

void place (const ControlWidgets& widgets, const juce::String& key, juce::Rectangle<int> widget,
            juce::Rectangle<int> caption)
{
    if (auto* shown = widgets.widgetOf (key))
        shown->setBounds (widget);

    // An empty caption area leaves the label's bounds as they were.
    if (auto* label = widgets.captionOf (key); label != nullptr && ! caption.isEmpty())
        label->setBounds (caption);
}

void placeChoice (const ControlWidgets& widgets, const juce::String& key, juce::Point<int> topLeft)
{
    if (auto* list = widgets.widgetOf (key))
        list->setBounds (topLeft.x, topLeft.y, choiceWidth, choiceHeight);

    // The caption takes the 20 pixels above topLeft, so the caller must keep them free.
    if (auto* caption = widgets.captionOf (key))
        caption->setBounds (topLeft.x, topLeft.y - captionHeight, captionWidth, captionHeight);
}
} // namespace corvan
