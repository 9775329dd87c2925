#include "monkey/Monkey.h"

#include <set>

namespace corvan::test
{
namespace
{
/** A longer run for a hunt: CORVAN_MONKEY_STEPS=5000 CORVAN_MONKEY_SEEDS=1-8. */
int stepsPerRun()
{
    return juce::SystemStats::getEnvironmentVariable ("CORVAN_MONKEY_STEPS", "300").getIntValue();
}

std::vector<int> seeds()
{
    const auto range = juce::SystemStats::getEnvironmentVariable ("CORVAN_MONKEY_SEEDS", "");

    if (range.isEmpty())
        return { 1, 2, 3 };

    std::vector<int> all;

    for (auto seed = range.upToFirstOccurrenceOf ("-", false, false).getIntValue();
         seed <= range.fromLastOccurrenceOf ("-", false, false).getIntValue(); ++seed)
        all.push_back (seed);

    return all;
}

/** The names in the folders that the program has no business in: the home and temporary folders that the test's
    own are made in, and the one that it runs from.
*/
std::set<juce::String> namesOutside (const juce::File& ownRoot)
{
    std::set<juce::String> names;
    const auto outerTemp = ownRoot.getParentDirectory();

    for (const auto& folder : { outerTemp, juce::File::getCurrentWorkingDirectory() })
        for (const auto& entry : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
            if (! entry.getFileName().startsWith ("corvan-"))
                names.insert (entry.getFullPathName());

    return names;
}

class MonkeyRun : public testing::TestWithParam<int>
{
};

TEST_P (MonkeyRun, NothingBreaksWhileTheTapeRunsAndThenQuitsWithWindowsOpen)
{
    const auto ownRoot = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getParentDirectory();
    const auto outsideBefore = namesOutside (ownRoot);

    {
        Monkey monkey (GetParam());

        for (int step = 0; step < stepsPerRun() && ! HasFailure(); ++step)
        {
            SCOPED_TRACE ("step " + std::to_string (step));
            monkey.step();
        }

        monkey.quitWithWindowsOpen();
        std::cout << monkey.describeCounts() << std::endl;
    }

    std::set<juce::String> written;
    std::ranges::set_difference (namesOutside (ownRoot), outsideBefore, std::inserter (written, written.end()));
    EXPECT_TRUE (written.empty()) << *written.begin();
}

INSTANTIATE_TEST_SUITE_P (Monkey, MonkeyRun, testing::ValuesIn (seeds()));

/** The same with the device on a thread of its own, as in the program, for the thread sanitizer to watch. */
TEST (MonkeyWithADeviceThread, NothingBreaksWhileTheDeviceRunsBesideTheViews)
{
    Monkey monkey (seeds().front(), Monkey::Device::onItsOwnThread);

    for (int step = 0; step < stepsPerRun() && ! testing::Test::HasFailure(); ++step)
    {
        SCOPED_TRACE ("step " + std::to_string (step));
        monkey.step();
    }

    monkey.quitWithWindowsOpen();
    std::cout << monkey.describeCounts() << std::endl;
}
} // namespace
} // namespace corvan::test
