// The headless client as a process: start-up input it cannot use ends it with exit code 2 and a
// message naming the setting, never with an uncaught error; `--dump` prints home once it stands.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/client/ClientProcess.h"

namespace Velmo::Testing {
namespace {

namespace fs = std::filesystem;

// The path stands in single quotes, so blanks in the temp folder's name do not split the argument.
ClientRun RunClient(const fs::path& settings) {
    return RunProcess(std::string(VELMO_BINARY_DIR) + "/client/game-client --seconds 5 --settings '" +
                      settings.string() + "'");
}

// Value is a plain function pointer, so the lambdas in the case list cannot capture. It gets the
// scratch folder as an argument because the cases are built before a fixture, and so a folder,
// exists.
struct BadFolderCase {
    // Becomes part of the scratch folder's name and the test's name, so it must be unique and hold
    // only characters GoogleTest accepts in names.
    const char* Name;
    const char* Member;  // the setting the client must name
    // The member's value, from a scratch folder that holds a plain file "file".
    std::string (*Value)(const fs::path& scratch);
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const BadFolderCase& c, std::ostream* os) { *os << c.Name; }

class GameClientStartTest : public testing::TestWithParam<BadFolderCase> {
protected:
    GameClientStartTest() {
        // The process id and the case name keep tests that run in parallel out of each other's
        // folders.
        m_Scratch =
            fs::temp_directory_path() / ("game-client-start-" + std::to_string(::getpid()) + "-" + GetParam().Name);
        fs::create_directories(m_Scratch);
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before a client starts.
        std::ofstream(m_Scratch / "file") << "not a folder";
    }
    ~GameClientStartTest() override { fs::remove_all(m_Scratch); }

    fs::path m_Scratch;
};

TEST_P(GameClientStartTest, EndsWithExitTwoNamingTheSetting) {
    const BadFolderCase& c = GetParam();
    const fs::path settings = m_Scratch / "settings.json";
    // The object stays open here; the closing brace is added as the file is written. For
    // ResourcesFolderIsAFile the text becomes {"DataFolder": "<scratch>/data", "ResourcesFolder":
    // "<scratch>/file"}, so the data folder is no plain file and the message has to name the other
    // member.
    std::string json = "{\"DataFolder\": \"" + (m_Scratch / "data").string() + "\"";
    // A case about DataFolder replaces the text instead of appending, or the member would stand in
    // the object twice.
    if (std::string(c.Member) == "DataFolder")
        json = "{\"DataFolder\": \"" + c.Value(m_Scratch) + "\"";
    else
        json += ", \"" + std::string(c.Member) + "\": \"" + c.Value(m_Scratch) + "\"";
    std::ofstream(settings) << json << "}";

    const ClientRun run = RunClient(settings);
    EXPECT_EQ(run.Status, 2) << run.Output;
    EXPECT_NE(run.Output.find(std::string("Client settings: \"") + c.Member + "\""), std::string::npos) << run.Output;
}

// The cases fail in different ways: the path is a plain file, its parent is a plain file, or its
// last name has 300 characters where common file systems allow 255 bytes.
INSTANTIATE_TEST_SUITE_P(Folders, GameClientStartTest,
                         testing::Values(BadFolderCase{"DataFolderIsAFile", "DataFolder",
                                                       [](const fs::path& s) { return (s / "file").string(); }},
                                         BadFolderCase{"DataFolderBelowAFile", "DataFolder",
                                                       [](const fs::path& s) { return (s / "file" / "data").string(); }},
                                         BadFolderCase{
                                             "DataFolderNameTooLong", "DataFolder",
                                             [](const fs::path& s) { return (s / std::string(300, 'd')).string(); }},
                                         BadFolderCase{"ResourcesFolderIsAFile", "ResourcesFolder",
                                                       [](const fs::path& s) { return (s / "file").string(); }}),
                         [](const testing::TestParamInfo<BadFolderCase>& info) { return std::string(info.param.Name); });

// Arguments it cannot use: exit 2 and a message naming what was wrong, before anything starts.
TEST(GameClientArgumentsTest, EndWithExitTwoNamingTheArgument) {
    const fs::path scratch = fs::temp_directory_path() / ("game-client-args-" + std::to_string(::getpid()));
    fs::create_directories(scratch / "folder");
    std::ofstream(scratch / "settings.json") << "{\"DataFolder\": \"" << (scratch / "data").string() << "\"}";
    const std::string client = std::string(VELMO_BINARY_DIR) + "/client/game-client ";
    const std::string settings = " --settings '" + (scratch / "settings.json").string() + "'";
    // All but the last case pass the good settings file first, so the argument after it is the one
    // at fault.
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {settings + " --play '" + (scratch / "folder").string() + "'",
         (scratch / "folder").string() + ": is a folder, not a play script"},
        {settings + " --seconds abc", "--seconds takes a number of seconds above 0, not 'abc'"},
        {settings + " --seconds 0", "not '0'"},
        {settings + " --seconds 5x", "not '5x'"},
        {" --settings '" + (scratch / "folder").string() + "'",
         (scratch / "folder").string() + " is a folder, not a file"},
    };
    // The checks are EXPECT, so a failing case neither hides the later ones nor skips the removal
    // of the scratch folder.
    for (const auto& c : cases) {
        const ClientRun run = RunProcess(client + c.args);
        EXPECT_EQ(run.Status, 2) << c.args << "\n" << run.Output;
        EXPECT_NE(run.Output.find(c.message), std::string::npos) << c.args << "\n" << run.Output;
    }
    fs::remove_all(scratch);
}

// `--dump` alone goes home and prints it once home's start has filled its labels.
TEST(GameClientDumpTest, PrintsHomeWithItsLabelsFilled) {
    const std::string bin = VELMO_BINARY_DIR;
    const ClientRun run =
        RunProcess(bin + "/client/local-game-server -- " + bin + "/client/game-client --seconds 60 --dump");
    EXPECT_EQ(run.Status, 0) << run.Output;
    const std::size_t dump = run.Output.find("Open windows:\n");
    // This must stop the test: substr with npos as its start would throw.
    ASSERT_NE(dump, std::string::npos) << run.Output;
    // Cutting at the heading keeps earlier log output from satisfying the label checks.
    const std::string windows = run.Output.substr(dump);
    EXPECT_NE(windows.find("PlayerName  label \"Tester\""), std::string::npos) << windows;
    EXPECT_NE(windows.find("Money  label \"50000\""), std::string::npos) << windows;
}

}  // namespace
}  // namespace Velmo::Testing
