#include "instruments/sampler/SampleSlot.h"

namespace corvan
{
std::shared_ptr<const Sample> SampleSlot::get() const
{
    const juce::ScopedLock lock (ownersLock);
    return current;
}

void SampleSlot::set (Sample sample)
{
    publish (std::make_shared<const Sample> (std::move (sample)));
}

void SampleSlot::clear()
{
    publish (nullptr);
}

juce::String SampleSlot::getName() const
{
    const auto sample = get();
    return sample != nullptr ? sample->name : juce::String();
}

juce::String SampleSlot::getPath() const
{
    const auto sample = get();
    return sample != nullptr ? sample->file.getFullPathName() : juce::String();
}

void SampleSlot::publish (std::shared_ptr<const Sample> sample)
{
    const juce::ScopedLock lock (ownersLock);
    offered = sample.get();
    retired.push_back (std::exchange (current, std::move (sample)));

    // A sample moves from `beingTaken` to `inUse`, so reading them in that order cannot miss it.
    const auto* taken = beingTaken.load();
    const auto* used = inUse.load();
    std::erase_if (retired, [&] (const auto& old) { return old.get() != taken && old.get() != used; });
}

const Sample* SampleSlot::acquire() noexcept
{
    const auto* sample = offered.load();

    if (sample == inUse.load())
        return sample;

    beingTaken = sample;

    // Replaced again before it was claimed, it may be gone already; its successor is taken next time.
    if (offered.load() == sample)
        inUse = sample;

    beingTaken = nullptr;
    return inUse;
}
} // namespace corvan
