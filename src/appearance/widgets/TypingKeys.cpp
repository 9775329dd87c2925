/*
 * Maps keys to notes and back by their position in two rows of characters, where the index is the
 * semitone above the octave's lowest note.
 */
#include "appearance/widgets/TypingKeys.h"

#include <numeric>

namespace corvan
{
namespace
{
/** One key for each semitone, as typed without and with Shift. */
constexpr std::array<std::string_view, 2> rows { "awsedftgyhujkolp;'", "AWSEDFTGYHUJKOLP:\"" };

constexpr int lowestNoteOf (int octave) noexcept
{
    return 12 * (octave + 1);
}
} // namespace

std::optional<int> noteForTypingKey (const juce::KeyPress& key, int octave)
{
    // A key press without a text character is looked up by its key code instead.
    const auto character = key.getTextCharacter() != 0 ? (int) key.getTextCharacter() : key.getKeyCode();

    for (const auto row : rows)
        if (const auto found = std::ranges::find (row, character); found != row.end())
            return lowestNoteOf (octave) + (int) (found - row.begin());

    return {};
}

std::vector<int> typingNotesOf (int octave)
{
    // Both rows must be equally long, as the first one's size stands for both.
    std::vector<int> notes (rows.front().size());
    std::iota (notes.begin(), notes.end(), lowestNoteOf (octave));
    return notes;
}

bool isTypingKeyDown (int note, int octave)
{
    // A note below the octave wraps round to a huge number: 59 in octave 4 gives -1 before the
    // cast. The single size test below thus rejects notes on either side, and must stay ahead of
    // any_of, which indexes the rows.
    const auto semitone = (std::size_t) (note - lowestNoteOf (octave));
    const auto isDown = [=] (auto row) { return juce::KeyPress::isKeyCurrentlyDown (row[semitone]); };

    return semitone < rows.front().size() && std::ranges::any_of (rows, isDown);
}
} // namespace corvan
