#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace corvan
{
/** A file that a program in resources/ made at build time, linked into the executable. */
struct EmbeddedFile
{
    std::string_view name;
    const void* data = nullptr;
    std::size_t size = 0;
};

/** The file of that name, or an empty one. */
inline EmbeddedFile findEmbeddedFile (std::span<const EmbeddedFile> files, std::string_view name) noexcept
{
    const auto found = std::ranges::find (files, name, &EmbeddedFile::name);
    return found != files.end() ? *found : EmbeddedFile {};
}
} // namespace corvan
