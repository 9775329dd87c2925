#include "harness/ScratchHome.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
TEST (XmlFiles, ChangeOneSettingAndKeepTheOthers)
{
    const auto file = scratchFile ("settings.xml");
    const auto awkward = juce::String::fromUTF8 ("<a> & \"b\" 'c' />\n\xc3\xa9");

    ASSERT_TRUE (writeTextFile (file, "<SETTINGS damaged"));
    ASSERT_TRUE (updateXmlFile (file, "SETTINGS", [&] (auto& root) { root.setAttribute ("first", awkward); }));
    ASSERT_TRUE (updateXmlFile (file, "SETTINGS", [] (auto& root) { root.setAttribute ("second", 2); }));

    const auto root = readXmlFile (file, "SETTINGS");
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getStringAttribute ("first"), awkward);
    EXPECT_EQ (root->getIntAttribute ("second"), 2);
    EXPECT_TRUE (file.loadFileAsString().endsWith ("/>\r\n"));

    EXPECT_EQ (readXmlFile (file, "THEME"), nullptr);
    EXPECT_EQ (readXmlFile (file, "SETTINGS", 10), nullptr);
}

TEST (XmlFiles, RefuseDeepNestingHoweverItIsDisguised)
{
    for (const auto* level : { "<a>", "<a b='/>'>", "<a><!-- </a> -->", "<a><![CDATA[</a>]]>", "<a>&</a>;" })
    {
        const auto text = juce::String::repeatedString (level, 200000) + juce::String::repeatedString ("</a>", 200000);
        EXPECT_EQ (parseXmlText (text), nullptr) << level;
    }

    EXPECT_EQ (parseXmlText ("<!DOCTYPE a [<!ENTITY e '&e;&e;'>]><a>&e;</a>"), nullptr);
    EXPECT_NE (parseXmlText ("<?xml version='1.0'?><!-- a & b --><a><b c='>'/><![CDATA[<<&]]>&amp;</a>"), nullptr);
}
} // namespace corvan::test
