#pragma once

#include "support/Control.h"

namespace corvan
{
/** The controls of all built-in effects. A reel stores every one of them with each insert, whatever its type. */
struct EffectSettings : ControlSet
{
    using Kind = ControlSpec::Kind;

    Control revType { *this, { .attribute = "revType", .kind = Kind::integer, .range = { 0, 3 }, .initial = 1 } };
    Control revDecay { *this, { .attribute = "revDecay", .initial = 0.5f } };
    Control revDamp { *this, { .attribute = "revDamp", .initial = 0.5f } };
    Control revMix { *this, { .attribute = "revMix", .initial = 0.5f } };
    Control revPan { *this, { .attribute = "revPan", .range = { -1, 1 } } };

    Control echoTime { *this, { .attribute = "echoTime", .range = { 50, 1000 }, .initial = 300 } };
    Control echoFb { *this, { .attribute = "echoFb", .range = { 0, 1.2f }, .initial = 0.4f } };
    Control echoAge { *this, { .attribute = "echoAge", .kind = Kind::integer, .range = { 0, 2 }, .initial = 1 } };
    Control echoMix { *this, { .attribute = "echoMix", .initial = 0.5f } };
    Control echoPan { *this, { .attribute = "echoPan", .range = { -1, 1 } } };
    Control echoSync { *this, { .attribute = "echoSync", .kind = Kind::toggle } };
    Control echoDrive { *this, { .attribute = "echoDrive", .range = { -24, 24 }, .initial = -6 } };
};
} // namespace corvan
