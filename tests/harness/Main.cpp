#include "harness/OtherCopy.h"
#include "harness/ScratchHome.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace
{
/** Gives each test a home folder and a message loop of its own; the test's thread is the message thread. */
class FreshSurroundings : public testing::EmptyTestEventListener
{
public:
    void OnTestStart (const testing::TestInfo&) override
    {
        home.emplace();
        messageThread.emplace();
    }

    void OnTestEnd (const testing::TestInfo&) override
    {
        messageThread.reset();
        home.reset();
    }

private:
    std::optional<corvan::test::ScratchHome> home;
    std::optional<juce::ScopedJuceInitialiser_GUI> messageThread;
};

/** Asking X11 about a window that another test has just closed is an error, and by default that ends the process.
    JUCE ignores such errors only in an application.
*/
void ignoreWindowSystemErrors()
{
    using Handler = int (*) (void*, void*);
    static juce::DynamicLibrary x11 ("libX11.so.6");

    if (const auto setHandler = reinterpret_cast<Handler (*) (Handler)> (x11.getFunction ("XSetErrorHandler")))
        setHandler ([] (void*, void*) { return 0; });
}
} // namespace

int main (int argc, char** argv)
{
    if (const auto exitCode = corvan::test::runAsOtherCopy())
        return *exitCode;

    testing::InitGoogleTest (&argc, argv);
    ignoreWindowSystemErrors();
    testing::UnitTest::GetInstance()->listeners().Append (new FreshSurroundings);
    return RUN_ALL_TESTS();
}
