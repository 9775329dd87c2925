/*
 * Holds the plain XML reader to JUCE's parser, taking the parser's tree as the truth. The reader
 * may either give the root's child elements exactly as the parser sees them or give nothing at
 * all; a differing answer is the failure these tests look for. One test demands an answer, one
 * demands none, and one accepts both as long as any answer agrees. The last bounds the time spent
 * on a huge element.
 */
#include "support/PlainXml.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <string>

namespace corvan
{
namespace
{
/** The document as the automation's reader hands it to the parser: bytes of a file, made text by JUCE. */
std::unique_ptr<juce::XmlElement> parsedAsAFile (std::string_view document)
{
    // The size goes along with the pointer because a view need not end in a zero and the crafted
    // documents hold zeros of their own.
    return parseXmlText (juce::String::createStringFromData (document.data(), (int) document.size()));
}

/** Whether the elements that the plain reader gives are those of the parsed root, attribute for attribute. */
testing::AssertionResult isWhatTheParserReads (const std::vector<PlainElement>& plain, const juce::XmlElement* parsed)
{
    if (parsed == nullptr)
        return testing::AssertionFailure() << "the parser reads nothing";

    // Counts are compared before any indexing, which keeps the loop below within the vector. Only
    // the root's children are compared, so the x of <A x='1'> is not checked, and <A/> matches an
    // empty list.
    if ((int) plain.size() != parsed->getNumChildElements())
        return testing::AssertionFailure()
               << plain.size() << " elements, where the parser reads " << parsed->getNumChildElements();

    for (int index = 0; index < parsed->getNumChildElements(); ++index)
    {
        const auto& element = plain[(std::size_t) index];
        const auto& expected = *parsed->getChildElement (index);

        // The attribute count is settled here, before the inner loop indexes by it; attributes
        // must then agree in order as well as in content.
        if (juce::String (std::string (element.name)) != expected.getTagName()
            || (int) element.attributes.size() != expected.getNumAttributes())
            return testing::AssertionFailure() << "element " << index << " differs in name or attributes";

        for (int attribute = 0; attribute < expected.getNumAttributes(); ++attribute)
        {
            const auto& [name, value] = element.attributes[(std::size_t) attribute];

            if (std::string (name) != expected.getAttributeName (attribute).toStdString()
                || std::string (value) != expected.getAttributeValue (attribute).toStdString())
                return testing::AssertionFailure() << "attribute " << name << " of element " << index << " differs";
        }
    }

    return testing::AssertionSuccess();
}
} // namespace

TEST (PlainXml, ReadsWhatTheParserReads)
{
    // The empty data attribute must survive as an attribute, and the last two documents must give
    // a list that is present but empty, not a missing one.
    for (const auto* document :
         { "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<AUTOMATION>\r\n"
           "  <TRACK id=\"0\" mode=\"2\" data=\"8.ABCDEFGHIJK\"/>\r\n  <TRACK id=\"24\" mode=\"0\" data=\"\"/>\r\n"
           "</AUTOMATION>\r\n",
           "<A x='1'><T b = \"2\" a='3'/><U/></A>", "<A/>", "  <A>\n</A>  " })
    {
        const auto plain = readPlainXml (document);
        ASSERT_TRUE (plain.has_value()) << document;
        EXPECT_TRUE (isWhatTheParserReads (*plain, juce::parseXML (document).get())) << document;
    }
}

TEST (PlainXml, LeavesTheRestToTheParser)
{
    // Some of these are sound XML, such as the comment and the &amp; entity, and others are
    // broken, such as the unclosed quote. The reader answers both kinds alike, with nothing.
    for (const auto* document :
         { "<A><!-- a note --><T/></A>", "<A><T v=\"&amp;\"/></A>", "<A><T><U/></T></A>", "<A>text<T/></A>",
           "<A><T v=\"\xc3\xa9\"/></A>", "<A><T v=\"1\" v=\"2\"/></A>", "<A><T v=\"1/></A>", "<A><T v=1/></A>",
           "<A><T/></B>", "<A></A><B/>", "<A><T/>", "\xef\xbb\xbf<A/>", "", "plain text" })
        EXPECT_FALSE (readPlainXml (document).has_value()) << document;
}

TEST (PlainXml, ReadsACraftedDocumentAsTheParserDoesOrNotAtAll)
{
    using namespace std::string_literals;

    // The s suffix makes strings of known length; as plain character pointers, the documents with
    // a \0 would end at it.
    for (const auto& document :
         { "<A><T v=\"1\0\" w=\"2\"/></A>"s, "<?xml version='1.0'\0?><A><T v='1'/></A>"s,
           "<?xml encoding='\xe0?><A><T v='1'/></A>\xe0'?>"s, "<?xml encoding='\xc3\xa9'?><A><T v='1'/></A>"s,
           "< A >< T v = '1' /></ A >"s, "<A><T a=\"1\"b='2'/></A>"s, "<A>\v<T/></A>"s, "<A><T\f/></A>"s,
           "<A><T v='a\"b>c' w=\"'\"/></A>"s, "<A><T v=\"\t\r\n x \"/></A>"s, "<A><T v='1'/></A >\r\n\0"s,
           "<A><T v='1'/></A><!-- after -->"s, "<?xml?><?xml?><A/>"s, "<A><T -x.1:y_='1'/></A>"s,
           "<A><T v='\x01\x7f'/></A>"s })
    {
        // Giving nothing passes here; only an answer that differs from the parser's fails.
        if (const auto plain = readPlainXml (document))
            EXPECT_TRUE (isWhatTheParserReads (*plain, parsedAsAFile (document).get()))
                << testing::PrintToString (document);
    }
}

TEST (PlainXml, LeavesAnElementOfCountlessAttributesToTheParserAtOnce)
{
    std::string document = "<A><T";

    // The names a0 to a49999 all differ, so no duplicate ends the reading early. Comparing each
    // name with all earlier ones would take about 1.25 billion comparisons.
    for (int attribute = 0; attribute < 50000; ++attribute)
        document += " a" + std::to_string (attribute) + "=''";

    document += "/></A>";

    const auto started = juce::Time::getMillisecondCounterHiRes();
    const auto plain = readPlainXml (document);

    if (plain)
        EXPECT_TRUE (isWhatTheParserReads (*plain, parsedAsAFile (document).get()));

    // The second covers the parser's run and the comparison too, if the reader gave an answer.
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - started, 1000.0);
}
} // namespace corvan
