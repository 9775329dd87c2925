#include "support/PlainXml.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace corvan
{
TEST (PlainXml, ReadsWhatTheParserReads)
{
    for (const auto* document :
         { "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<AUTOMATION>\r\n"
           "  <TRACK id=\"0\" mode=\"2\" data=\"8.ABCDEFGHIJK\"/>\r\n  <TRACK id=\"24\" mode=\"0\" data=\"\"/>\r\n"
           "</AUTOMATION>\r\n",
           "<A x='1'><T b = \"2\" a='3'/><U/></A>", "<A/>", "  <A>\n</A>  " })
    {
        const auto plain = readPlainXml (document);
        const auto parsed = juce::parseXML (document);
        ASSERT_TRUE (plain.has_value() && parsed != nullptr) << document;
        ASSERT_EQ ((int) plain->size(), parsed->getNumChildElements()) << document;

        for (int index = 0; index < parsed->getNumChildElements(); ++index)
        {
            const auto& element = (*plain)[(std::size_t) index];
            const auto& expected = *parsed->getChildElement (index);
            EXPECT_EQ (juce::String (std::string (element.name)), expected.getTagName());
            ASSERT_EQ ((int) element.attributes.size(), expected.getNumAttributes());

            for (int attribute = 0; attribute < expected.getNumAttributes(); ++attribute)
            {
                const auto name = expected.getAttributeName (attribute).toStdString();
                EXPECT_EQ (element.attributes[(std::size_t) attribute].first, name);
                EXPECT_EQ (std::string (element[name]), expected.getAttributeValue (attribute).toStdString());
            }
        }
    }
}

TEST (PlainXml, LeavesTheRestToTheParser)
{
    for (const auto* document :
         { "<A><!-- a note --><T/></A>", "<A><T v=\"&amp;\"/></A>", "<A><T><U/></T></A>", "<A>text<T/></A>",
           "<A><T v=\"\xc3\xa9\"/></A>", "<A><T v=\"1\" v=\"2\"/></A>", "<A><T v=\"1/></A>", "<A><T v=1/></A>",
           "<A><T/></B>", "<A></A><B/>", "<A><T/>", "\xef\xbb\xbf<A/>", "", "plain text" })
        EXPECT_FALSE (readPlainXml (document).has_value()) << document;
}
} // namespace corvan
