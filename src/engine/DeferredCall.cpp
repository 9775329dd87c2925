#include "engine/DeferredCall.h"

namespace corvan
{
/** Message thread. Lives while any call does. */
class DeferredCall::Poller : public std::enable_shared_from_this<Poller>, private juce::Timer
{
public:
    static std::shared_ptr<Poller> join (DeferredCall& call)
    {
        auto poller = current().lock();

        if (poller == nullptr)
        {
            poller = std::make_shared<Poller>();
            current() = poller;
        }

        poller->calls.push_back (&call);
        return poller;
    }

    void leave (DeferredCall& call) { std::erase (calls, &call); }

    Poller() { startTimer (pollMs); }
    ~Poller() override { stopTimer(); }

private:
    static constexpr int pollMs = 25;

    static std::weak_ptr<Poller>& current()
    {
        static std::weak_ptr<Poller> poller;
        return poller;
    }

    /** A call's work may end other calls, or the last of them; one that is left out runs at the next poll. */
    void timerCallback() override
    {
        const auto keepAlive = shared_from_this();

        for (std::size_t index = 0; index < calls.size(); ++index)
            calls[index]->runIfRequested();
    }

    std::vector<DeferredCall*> calls;
};

DeferredCall::DeferredCall (std::function<void()> workToDo) : work (std::move (workToDo)), poller (Poller::join (*this))
{
}

DeferredCall::~DeferredCall()
{
    poller->leave (*this);
}
} // namespace corvan
