#include "scanner/ScanProtocol.h"

#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
constexpr auto rootTag = "SCAN_RESULT";
} // namespace

juce::String writeScanReply (const juce::OwnedArray<juce::PluginDescription>& descriptions)
{
    juce::XmlElement root (rootTag);

    for (const auto* description : descriptions)
        root.addChildElement (description->createXml().release());

    return root.toString();
}

std::vector<juce::PluginDescription> parseScanReply (const juce::String& output)
{
    const auto document = output.fromFirstOccurrenceOf ("<" + juce::String (rootTag) + ">", true, false)
                              .upToFirstOccurrenceOf ("</" + juce::String (rootTag) + ">", true, false);

    std::vector<juce::PluginDescription> descriptions;

    if (const auto root = parseXmlText (document, rootTag))
        for (const auto* element : root->getChildIterator())
            if (juce::PluginDescription description; description.loadFromXml (*element))
                descriptions.push_back (description);

    return descriptions;
}

juce::File defaultScannerProgram()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("qvz_scanner");
}
} // namespace corvan
