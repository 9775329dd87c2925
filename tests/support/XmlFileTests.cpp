/*
 * Checks how settings are read from and written to XML files, and which XML is turned down before
 * it can do harm: nesting that is too deep, entities that expand, and declarations ahead of the
 * root. The same refusals are tried on whole texts, on the opening tag of a text that may be cut
 * short, and on the binary form in which a processor keeps its state.
 */
#include "harness/ScratchHome.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
TEST (XmlFiles, ChangeOneSettingAndKeepTheOthers)
{
    const auto file = scratchFile ("settings.xml");
    const auto awkward = juce::String::fromUTF8 ("<a> & \"b\" 'c' />\n\xc3\xa9");

    // Holds the characters that XML must escape, a tag's end, a line break and a two-byte letter,
    // so a value that is not escaped on writing comes back changed.
    ASSERT_TRUE (writeTextFile (file, "<SETTINGS damaged"));
    // A file that cannot be parsed does not stop the update, which starts again from an empty root
    // of the given name.
    ASSERT_TRUE (updateXmlFile (file, "SETTINGS", [&] (auto& root) { root.setAttribute ("first", awkward); }));
    ASSERT_TRUE (updateXmlFile (file, "SETTINGS", [] (auto& root) { root.setAttribute ("second", 2); }));

    const auto root = readXmlFile (file, "SETTINGS");
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getStringAttribute ("first"), awkward);
    EXPECT_EQ (root->getIntAttribute ("second"), 2);
    EXPECT_TRUE (file.loadFileAsString().endsWith ("/>\r\n"));

    EXPECT_EQ (readXmlFile (file, "THEME"), nullptr);
    // The file is longer than the limit of 10, so it is not read, although its root has the right
    // name.
    EXPECT_EQ (readXmlFile (file, "SETTINGS", 10), nullptr);
}

TEST (XmlFiles, RefuseDeepNestingHoweverItIsDisguised)
{
    // Each disguise would mislead a plain count of tags: a '/>' inside a value, or a closing tag
    // inside a comment or CDATA, seems to end a level that is still open.
    for (const auto* level : { "<a>", "<a b='/>'>", "<a><!-- </a> -->", "<a><![CDATA[</a>]]>", "<a>&</a>;" })
    {
        const auto text = juce::String::repeatedString (level, 200000) + juce::String::repeatedString ("</a>", 200000);
        EXPECT_EQ (parseXmlText (text), nullptr) << level;
    }

    EXPECT_EQ (parseXmlText ("<!DOCTYPE a [<!ENTITY e '&e;&e;'>]><a>&e;</a>"), nullptr);
    // The counterpart to the refusals: a declaration line, a comment, a '>' in a value and loose
    // signs in CDATA are all allowed.
    EXPECT_NE (parseXmlText ("<?xml version='1.0'?><!-- a & b --><a><b c='>'/><![CDATA[<<&]]>&amp;</a>"), nullptr);
}
} // namespace corvan::test

namespace corvan::test
{
TEST (XmlFiles, ReadTheOpeningTagOfAHeadAndRefuseADeclarationBeforeIt)
{
    // Each entity names the one before it many times over, so the lengths multiply: 10 letters in
    // a, 100 in b, 1000 in c.
    const auto bomb =
        juce::String ("<!DOCTYPE R [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
                      "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'><!ENTITY d '&c;&c;&c;&c;&c;&c;&c;&c;&c;'>"
                      "<!ENTITY e '&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;'><!ENTITY f '&e;&e;&e;&e;&e;&e;&e;&e;'>]>");

    for (const auto& [head, expected] : {
             std::pair<juce::String, juce::String> { "<R n='1' a=\"x>y\"><CHILD/><UNFINISH", "1 x>y" },
             { juce::String::fromUTF8 ("\xef\xbb\xbf<?xml version='1.0'?>\r\n<!-- <R n='2'> -->\n<R n='3' a=''/>"),
               "3 " },
             { bomb + "<R n='&f;'/>", {} },
             { "<!DOCTYPE R><R n='4'/>", {} },
             { "<OTHER n='5'/>", {} },
             { "<R n='6'", {} },
             { "</R><R n='7'/>", {} },
             { "<R n='&unclosed'/>", {} },
         })
    {
        const auto tag = parseOpeningTag (head, "R");
        // A tag that is found gives at least the space between its two values, as in "3 " where a
        // is empty, so a refusal, which gives an empty text, cannot be taken for one.
        EXPECT_EQ (tag != nullptr ? tag->getStringAttribute ("n") + " " + tag->getStringAttribute ("a") : "", expected)
            << head;
    }
}

TEST (XmlFiles, ReadAProcessorsBinaryStateAsTheirTextIsRead)
{
    // Builds the binary form by hand: a fixed number, the length of the text in UTF-8 bytes, then
    // the text.
    const auto binary = [] (const juce::String& text)
    {
        juce::MemoryOutputStream out;
        out.writeInt (0x21324356);
        out.writeInt ((int) text.getNumBytesAsUTF8());
        out << text;
        return out.getMemoryBlock();
    };

    const auto plain = binary ("<STATE a='1'/>"), declared = binary ("<!DOCTYPE S [<!ENTITY e 'x'>]><STATE a='&e;'/>");
    const juce::MemoryBlock other ("<STATE a='1'/>", 14);

    ASSERT_NE (xmlFromBinary (plain.getData(), plain.getSize()), nullptr);
    EXPECT_EQ (xmlFromBinary (plain.getData(), plain.getSize())->getIntAttribute ("a"), 1);
    EXPECT_FALSE (isRefusedBinaryXml (plain.getData(), plain.getSize()));

    EXPECT_EQ (xmlFromBinary (declared.getData(), declared.getSize()), nullptr);
    EXPECT_TRUE (isRefusedBinaryXml (declared.getData(), declared.getSize()));

    EXPECT_EQ (xmlFromBinary (other.getData(), other.getSize()), nullptr);
    // Both this and the declared state give no XML, and this call tells them apart: a state in
    // some other form may belong to the processor itself and is not a refusal.
    EXPECT_FALSE (isRefusedBinaryXml (other.getData(), other.getSize())) << "not the framework's form";
}
} // namespace corvan::test
