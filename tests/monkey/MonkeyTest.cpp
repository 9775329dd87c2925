#include "monkey/Monkey.h"

#include <pwd.h>
#include <set>
#include <unistd.h>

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

/** What lies where the program would write if it took the user's real home for the test's own, and in the folder
    that the test runs from. Other programs write to the temporary folder, so it cannot be watched.
*/
std::set<juce::String> namesOutside()
{
    const juce::File realHome (getpwuid (getuid())->pw_dir);
    std::set<juce::String> names;

    for (const auto* folder : { ".config/QVZ", "Music", "Desktop", "Documents" })
        for (const auto& entry :
             realHome.getChildFile (folder).findChildFiles (juce::File::findFilesAndDirectories, folder[0] == '.'))
            names.insert (entry.getFullPathName());

    for (const auto& entry :
         juce::File::getCurrentWorkingDirectory().findChildFiles (juce::File::findFilesAndDirectories, false))
        names.insert (entry.getFullPathName());

    return names;
}

/** Lets the monkey loose, and then looks for what it may have left outside the test's own folders. */
void runMonkey (int seed, Monkey::Device device)
{
    const auto outsideBefore = namesOutside();

    {
        Monkey monkey (seed, device);

        for (int step = 0; step < stepsPerRun() && ! testing::Test::HasFailure(); ++step)
        {
            SCOPED_TRACE ("step " + std::to_string (step));
            monkey.step();
        }

        monkey.quitWithWindowsOpen();
        std::cout << monkey.describeCounts() << std::endl;
    }

    std::set<juce::String> written;
    std::ranges::set_difference (namesOutside(), outsideBefore, std::inserter (written, written.end()));
    EXPECT_TRUE (written.empty()) << *written.begin();
}

class MonkeyRun : public testing::TestWithParam<int>
{
};

TEST_P (MonkeyRun, NothingBreaksWhileTheTapeRunsAndThenQuitsWithWindowsOpen)
{
    runMonkey (GetParam(), Monkey::Device::betweenActions);
}

INSTANTIATE_TEST_SUITE_P (Monkey, MonkeyRun, testing::ValuesIn (seeds()));

/** The same with the device on a thread of its own, as in the program, for the thread sanitizer to watch. */
TEST (MonkeyWithADeviceThread, NothingBreaksWhileTheDeviceRunsBesideTheViews)
{
    runMonkey (seeds().front(), Monkey::Device::onItsOwnThread);
}
} // namespace
} // namespace corvan::test
