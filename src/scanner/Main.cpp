#include "scanner/ScanProtocol.h"

#include <iostream>

// Examines one VST3 module in a process of its own, so that a plug-in that crashes or hangs takes only this down.

namespace
{
/** A module that fails to load still exits with 0: clients go by what was printed. */
enum class ExitCode
{
    scanned = 0,
    noSuchPlugin = 1,
    unsupportedFormat = 2
};

ExitCode fail (const juce::String& reason, ExitCode code)
{
    std::cout << corvan::scanErrorPrefix << ' ' << reason << std::endl;
    return code;
}

juce::String findTarget (std::span<char*> arguments)
{
    for (const auto* argument : arguments)
    {
        const auto text = juce::String::fromUTF8 (argument).trim().unquoted().trim();

        if (text.isNotEmpty() && ! text.startsWithChar ('-'))
            return text;
    }

    return {};
}

ExitCode scan (const juce::String& target)
{
    if (target.isEmpty())
        return fail ("No valid plugin path or identifier provided.", ExitCode::noSuchPlugin);

    if (juce::File::isAbsolutePath (target) && ! juce::File (target).exists())
        return fail ("Plugin file does not exist: " + target, ExitCode::noSuchPlugin);

    juce::VST3PluginFormat format;

    if (! format.fileMightContainThisPluginType (target))
        return fail ("Unsupported format or architecture mismatch.", ExitCode::unsupportedFormat);

    juce::KnownPluginList list;
    juce::OwnedArray<juce::PluginDescription> found;

    if (! list.scanAndAddFile (target, false, found, format) || found.isEmpty())
        return fail ("Failed to load (Dependencies missing, license issue, or broken binary).", ExitCode::scanned);

    std::cout << corvan::writeScanReply (found) << std::endl;
    return ExitCode::scanned;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI messageLoopForPlugins;
    return (int) scan (findTarget ({ argv + juce::jmin (1, argc), argv + argc }));
}
