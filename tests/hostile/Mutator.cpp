/*
 * Damages a block of bytes by a few random changes, drawn from one seeded generator. mutate
 * decides once whether the block is a ZIP archive, then applies one to four changes in turn, with
 * a later change working on what the earlier ones left. A change may therefore meet an empty or
 * already broken block, and has to check sizes itself. Changes that look for text, tags or records
 * fall back to a blunter change, or to a random place, where they find none.
 */
#include "hostile/Mutator.h"

namespace corvan::test
{
namespace
{
// Values at the edges of signed and unsigned 8, 16, 32 and 64 bits. A narrower field takes the low
// bytes, so 0x7fffffff written in two bytes is 0xffff.
constexpr std::array hostileIntegers { std::uint64_t { 0 },
                                       std::uint64_t { 1 },
                                       std::uint64_t { 0x7f },
                                       std::uint64_t { 0x80 },
                                       std::uint64_t { 0xff },
                                       std::uint64_t { 0x7fff },
                                       std::uint64_t { 0xffff },
                                       std::uint64_t { 0x7fffffff },
                                       std::uint64_t { 0x80000000 },
                                       std::uint64_t { 0xffffffff },
                                       ~std::uint64_t {},
                                       std::uint64_t { 0x7fffffffffffffff } };

constexpr std::array hostileNumberTexts {
    "0",       "-1",  "-0",  "2147483647", "-2147483648", "4294967296", "99999999999999999999", "1e308",  "-1e308",
    "1e-320",  "nan", "NaN", "inf",        "-inf",        "Infinity",   "0x7fffffff",           "1.#INF", "3.5",
    "-999999", ""
};

/** Little-endian offsets of the fields that say how large or where something is. */
struct ArchiveRecord
{
    std::string_view signature;
    // Pairs of offset and width in bytes, counted from the start of the signature: { 18, 4 } in
    // the first record is the compressed size of a local header.
    std::vector<std::pair<int, int>> fields;
};

const std::array<ArchiveRecord, 3>& archiveRecords()
{
    static const std::array<ArchiveRecord, 3> records {
        ArchiveRecord { "PK\x03\x04", { { 6, 2 }, { 8, 2 }, { 18, 4 }, { 22, 4 }, { 26, 2 }, { 28, 2 } } },
        ArchiveRecord {
            "PK\x01\x02",
            { { 4, 2 }, { 10, 2 }, { 20, 4 }, { 24, 4 }, { 28, 2 }, { 30, 2 }, { 32, 2 }, { 38, 4 }, { 42, 4 } } },
        ArchiveRecord { "PK\x05\x06", { { 8, 2 }, { 10, 2 }, { 12, 4 }, { 16, 4 }, { 20, 2 } } }
    };

    return records;
}

std::vector<std::size_t> findAll (const std::vector<char>& bytes, std::string_view pattern)
{
    std::vector<std::size_t> found;
    const std::string_view text (bytes.data(), bytes.size());

    for (auto at = text.find (pattern); at != std::string_view::npos; at = text.find (pattern, at + 1))
        found.push_back (at);

    return found;
}

bool isNumberCharacter (char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e';
}
} // namespace

Mutator::Mutator (std::uint32_t seed) : random (seed) {}

int Mutator::pick (int below)
{
    // The guard covers an empty range, for which the distribution has no valid bounds.
    return below <= 1 ? 0 : std::uniform_int_distribution<int> (0, below - 1) (random);
}

// Empty bytes without the end give 0, which is no valid index, so callers that write there check
// the size first. In 6400 bytes the first 64 are hit with a chance of about 34 percent rather than
// 1.
std::size_t Mutator::positionIn (const Bytes& bytes, bool includingEnd)
{
    const auto size = (int) bytes.size() + (includingEnd ? 1 : 0);

    // Headers hold most of what a reader trusts, so the first bytes are hit more often.
    if (pick (3) == 0)
        return (std::size_t) pick (std::min (size, 64));

    return (std::size_t) pick (size);
}

juce::StringArray Mutator::hostileNames (const juce::File& victim)
{
    // Just the absolute name is built from victim. The relative ones reach it or not by where the
    // reader's folder lies.
    const auto climb = juce::String::repeatedString ("../", 12);
    return { climb + "victim/escaped",
             "../../victim/escaped",
             victim.getChildFile ("absolute").getFullPathName(),
             "~/victim/tilde",
             "..",
             ".",
             "/",
             "a/../../../b",
             "..\\..\\victim\\escaped",
             "./../victim/escaped",
             "CON",
             juce::String::repeatedString ("x", 5000),
             juce::String::repeatedString ("deep/", 400) + "file",
             juce::String::fromUTF8 ("\xc3\xa9\xe2\x80\xae\xf0\x9f\x8e\xb5"),
             "name\nwith\nlines",
             "" };
}

juce::MemoryBlock Mutator::mutate (const juce::MemoryBlock& valid)
{
    Bytes bytes (valid.begin(), valid.end());
    // Decided from the valid bytes, so archive damage stays possible after an earlier change has
    // spoilt the signature.
    const auto isArchive = bytes.size() > 4 && std::string_view (bytes.data(), 2) == "PK";
    const auto numChanges = 1 + pick (4);

    for (int change = 0; change < numChanges; ++change)
    {
        // Number text has two of the ten cases. An archive adds 10 and 11, which both fall to the
        // default, so one change in six goes to its records.
        switch (pick (isArchive ? 12 : 10))
        {
            case 0: flipBits (bytes); break;
            case 1: truncate (bytes); break;
            case 2: insertBytes (bytes); break;
            case 3: deleteRange (bytes); break;
            case 4: repeatRange (bytes); break;
            case 5: writeBinaryNumber (bytes); break;
            case 6:
            case 7: replaceNumberText (bytes); break;
            case 8: replaceQuotedText (bytes); break;
            case 9: nestDeeply (bytes); break;
            default: spoilArchiveField (bytes); break;
        }
    }

    return { bytes.data(), bytes.size() };
}

void Mutator::flipBits (Bytes& bytes)
{
    if (bytes.empty())
        return;

    for (int i = 1 + pick (8); --i >= 0;)
        bytes[positionIn (bytes)] ^= (char) (1 << pick (8));
}

void Mutator::truncate (Bytes& bytes)
{
    // The end counts as a position, so a cut may take nothing, and a cut at 0 takes everything.
    bytes.resize (positionIn (bytes, true));
}

void Mutator::insertBytes (Bytes& bytes)
{
    Bytes inserted ((std::size_t) (1 + pick (pick (2) == 0 ? 8 : 300)));

    for (auto& byte : inserted)
        byte = (char) pick (256);

    bytes.insert (bytes.begin() + (std::ptrdiff_t) positionIn (bytes, true), inserted.begin(), inserted.end());
}

void Mutator::deleteRange (Bytes& bytes)
{
    const auto start = positionIn (bytes, true);
    const auto length = std::min (bytes.size() - start, (std::size_t) (1 + pick (pick (2) == 0 ? 16 : 4096)));
    bytes.erase (bytes.begin() + (std::ptrdiff_t) start, bytes.begin() + (std::ptrdiff_t) (start + length));
}

void Mutator::repeatRange (Bytes& bytes)
{
    if (bytes.empty())
        return;

    const auto start = positionIn (bytes);
    const auto length = std::min (bytes.size() - start, (std::size_t) (1 + pick (64)));
    // A copy, because inserting into a vector from its own elements is not allowed.
    const Bytes range (bytes.begin() + (std::ptrdiff_t) start, bytes.begin() + (std::ptrdiff_t) (start + length));

    // length is at least 1 here, so the division holds. A range of 64 bytes is repeated at most
    // 312 times, which adds 19968 bytes: growth stays within 20000.
    for (int i = pick (2) == 0 ? 1 + pick (4) : 1 + pick (20000 / (int) length); --i >= 0;)
        bytes.insert (bytes.begin() + (std::ptrdiff_t) start, range.begin(), range.end());
}

void Mutator::writeBinaryNumber (Bytes& bytes)
{
    const auto width = (std::size_t) (1 << pick (4));

    if (bytes.size() < width)
        return;

    // Moved back where the number would run past the end: 8 bytes in a block of 10 start at 2 at
    // the latest.
    const auto at = std::min (positionIn (bytes), bytes.size() - width);
    auto value = hostileIntegers[(std::size_t) pick ((int) hostileIntegers.size())];

    // Half the numbers are written big-endian. For two bytes, 0x7fff swaps to 0xff7f000000000000
    // and shifts down by 48 to 0xff7f, which the loop below writes as 7f ff.
    if (pick (2) == 0)
        value = (std::uint64_t) juce::ByteOrder::swap ((juce::uint64) value) >> (64 - 8 * width);

    for (std::size_t i = 0; i < width; ++i)
        bytes[at + i] = (char) (value >> (8 * i));
}

void Mutator::replaceNumberText (Bytes& bytes)
{
    std::vector<std::pair<std::size_t, std::size_t>> numbers;

    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        // A number starts at a digit that follows no number character, so 12.5 is one range, while
        // the digits of -12 and of page1 are passed over.
        if (bytes[i] < '0' || bytes[i] > '9' || (i > 0 && isNumberCharacter (bytes[i - 1])))
            continue;

        auto end = i;

        while (end < bytes.size() && isNumberCharacter (bytes[end]))
            ++end;

        numbers.emplace_back (i, end);
    }

    if (numbers.empty())
        return writeBinaryNumber (bytes);

    const auto [start, end] = numbers[(std::size_t) pick ((int) numbers.size())];
    const std::string_view text = hostileNumberTexts[(std::size_t) pick ((int) hostileNumberTexts.size())];
    bytes.erase (bytes.begin() + (std::ptrdiff_t) start, bytes.begin() + (std::ptrdiff_t) end);
    bytes.insert (bytes.begin() + (std::ptrdiff_t) start, text.begin(), text.end());
}

void Mutator::replaceQuotedText (Bytes& bytes)
{
    const auto quotes = findAll (bytes, "\"");

    if (quotes.size() < 2)
        return insertBytes (bytes);

    // An even index, taken as an opening quote: of five quotes the pair starts at 0 or 2.
    const auto first = (std::size_t) pick ((int) quotes.size() / 2) * 2;

    if (first + 1 >= quotes.size())
        return;

    const auto names = hostileNames (victim);
    // Escaped, so that the name does not itself break the XML and reaches the code that uses it.
    // The ampersand goes first, or those of the other two escapes would be escaped again.
    const auto name = names[pick (names.size())].replace ("&", "&amp;").replace ("\"", "&quot;").replace ("<", "&lt;");
    const std::string text (name.toRawUTF8());
    bytes.erase (bytes.begin() + (std::ptrdiff_t) quotes[first] + 1,
                 bytes.begin() + (std::ptrdiff_t) quotes[first + 1]);
    bytes.insert (bytes.begin() + (std::ptrdiff_t) quotes[first] + 1, text.begin(), text.end());
}

void Mutator::nestDeeply (Bytes& bytes)
{
    const auto tags = findAll (bytes, "<");
    const auto at = tags.empty() ? positionIn (bytes, true) : tags[(std::size_t) pick ((int) tags.size())];
    // Half the cases nest 150 to 249 deep, the others up to 100000, where the opening tags alone
    // are 900000 bytes.
    const auto depth = pick (2) == 0 ? 150 + pick (100) : 1 + pick (100000);
    const auto closed = pick (3) != 0;
    std::string nesting;

    for (int i = 0; i < depth; ++i)
        nesting += "<n a=\"1\">";

    if (closed)
        for (int i = 0; i < depth; ++i)
            nesting += "</n>";

    bytes.insert (bytes.begin() + (std::ptrdiff_t) at, nesting.begin(), nesting.end());
}

void Mutator::spoilArchiveField (Bytes& bytes)
{
    const auto& record = archiveRecords()[(std::size_t) pick ((int) archiveRecords().size())];
    const auto found = findAll (bytes, record.signature);

    if (found.empty())
        return writeBinaryNumber (bytes);

    const auto start = found[(std::size_t) pick ((int) found.size())];
    constexpr int centralNameLength = 28, centralName = 46, externalAttributes = 38;

    // A central record may name its file anything, and say that it is a link.
    if (record.signature == "PK\x01\x02" && start + centralName <= bytes.size() && pick (2) == 0)
    {
        // Little-endian, through unsigned bytes so that 0x80 and above does not extend its sign:
        // 05 01 is 261.
        const auto oldLength = (std::size_t) (juce::uint8) bytes[start + centralNameLength]
                               | (std::size_t) (juce::uint8) bytes[start + centralNameLength + 1] << 8;

        if (pick (3) == 0)
        {
            const auto linkFlags = std::array<char, 4> { 0, 0, (char) 0xff, (char) 0xa1 };
            std::copy (linkFlags.begin(), linkFlags.end(),
                       bytes.begin() + (std::ptrdiff_t) (start + externalAttributes));
            // Byte 5 names the system the record was made on, and 3 is Unix, where the upper half
            // of the attributes is the file's mode.
            bytes[start + 5] = 3;
            return;
        }

        if (start + centralName + oldLength > bytes.size())
            return;

        const auto names = hostileNames (victim);
        const std::string name (names[pick (names.size())].toRawUTF8());
        const auto nameAt = bytes.begin() + (std::ptrdiff_t) (start + centralName);
        bytes.erase (nameAt, nameAt + (std::ptrdiff_t) oldLength);
        bytes.insert (bytes.begin() + (std::ptrdiff_t) (start + centralName), name.begin(), name.end());
        // The new length keeps the records after this one in step: 5000 is 0x1388, written 88 13.
        // The local header keeps the old name.
        bytes[start + centralNameLength] = (char) (name.size() & 0xff);
        bytes[start + centralNameLength + 1] = (char) ((name.size() >> 8) & 0xff);
        return;
    }

    const auto [offset, width] = record.fields[(std::size_t) pick ((int) record.fields.size())];

    if (start + (std::size_t) (offset + width) > bytes.size())
        return;

    const auto value = hostileIntegers[(std::size_t) pick ((int) hostileIntegers.size())];

    for (int i = 0; i < width; ++i)
        bytes[start + (std::size_t) (offset + i)] = (char) (value >> (8 * i));
}
} // namespace corvan::test
