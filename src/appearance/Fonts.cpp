#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
struct StandIn
{
    const char* wanted;

    /** The first that is installed is taken; with none, the framework's sans. */
    std::array<const char*, 2> candidates {};

    /** A font's height includes its leading, which differs from face to face. */
    float heightScale = 1.0f;
    float widthScale = 1.0f;
    int addedStyle = juce::Font::plain;
};

constexpr std::array standIns {
    StandIn { "Courier New", { "Liberation Mono", "DejaVu Sans Mono" } },
    StandIn { "Segoe UI", { "Liberation Sans", "DejaVu Sans" }, 0.88f },
    StandIn { "Impact", { "Liberation Sans", "DejaVu Sans" }, 1.0f, 0.8f, juce::Font::bold },
    StandIn { "Ink Free", { "Comic Neue", "Humor Sans" }, 0.92f },
    StandIn { "Segoe Script", { "Comic Neue", "Humor Sans" } },
};

juce::String firstInstalled (const StandIn& standIn)
{
    for (const auto* candidate : standIn.candidates)
        if (isTypefaceInstalled (candidate))
            return candidate;

    return juce::Font::getDefaultSansSerifFontName();
}
} // namespace

const juce::StringArray& installedTypefaces()
{
    static const auto names = juce::Font::findAllTypefaceNames();
    return names;
}

bool isTypefaceInstalled (const juce::String& typeface)
{
    static const std::set<juce::String> names (installedTypefaces().begin(), installedTypefaces().end());
    return names.contains (typeface);
}

juce::Font fontNamed (const juce::String& typeface, float height, int style)
{
    if (isTypefaceInstalled (typeface))
        return { typeface, height, style };

    for (const auto& standIn : standIns)
        if (typeface.equalsIgnoreCase (standIn.wanted))
            return juce::Font (firstInstalled (standIn), height * standIn.heightScale, style | standIn.addedStyle)
                .withHorizontalScale (standIn.widthScale);

    return { height, style };
}

juce::Font plainFont (float height)
{
    return { height, juce::Font::plain };
}

juce::Font boldFont (float height)
{
    return { height, juce::Font::bold };
}

juce::Font monoFont (float height, int style)
{
    return fontNamed ("Courier New", height, style);
}

juce::Font makeImpactFont (float height)
{
    return fontNamed ("Impact", height);
}

juce::Font markerFont (float height)
{
    constexpr auto scriptHeightScale = 20.0f / 23.0f;

    if (! isTypefaceInstalled ("Ink Free") && isTypefaceInstalled ("Segoe Script"))
        return fontNamed ("Segoe Script", height * scriptHeightScale, juce::Font::bold);

    return fontNamed ("Ink Free", height, juce::Font::bold);
}
} // namespace corvan
