/*
 * Describes the release notes as headings with their bullets.
 */
#pragma once

#include <vector>

namespace corvan
{
struct WhatsNewSection
{
    const char* heading;
    std::vector<const char*> bullets;
};

std::vector<WhatsNewSection> releaseNotes();
} // namespace corvan
