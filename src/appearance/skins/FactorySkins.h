#pragma once

namespace corvan
{
/** Unpacks each built-in skin that is missing from the skins folder or older there, and brings the live skin up to
    date if it was loaded from one of those. Call it at start-up, before anything holds the SkinManager.
*/
void installFactorySkins();
} // namespace corvan
