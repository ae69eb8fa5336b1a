/*
 * Tests that live counters sharing a group name get distinct numbers, counted from 1 and backed by
 * lock files in a temporary directory named after the group. The checks look at the number a
 * counter reports and, in the first test, at its file on disk. The group name holds the process id
 * and the test name, so neither another process nor another test can take a number here.
 */
#include "core/Utilities/FileLockInstanceCounter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/System/Errors.h"

namespace Velmo::Utilities {
namespace {

class FileLockInstanceCounterTest : public ::testing::Test {
protected:
    // A group of this test run alone, removed at the end.
    const std::string group = "velmo-lock-test-" + std::to_string(::getpid()) + "-" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the whole run.
    ~FileLockInstanceCounterTest() override {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / group, ec);
    }
};

TEST_F(FileLockInstanceCounterTest, HoldersGetTheLowestFreeNumber) {
    auto first = FileLockInstanceCounter::Get(group);
    EXPECT_EQ(first.InstanceId(), 1);
    const auto lockFile = std::filesystem::temp_directory_path() / group / "1.lock";
    EXPECT_TRUE(std::filesystem::exists(lockFile));

    auto second = FileLockInstanceCounter::Get(group);
    EXPECT_EQ(second.InstanceId(), 2);

    // Frees 1 while 2 is still held, so the next counter must fill the gap and not continue with
    // 3.
    first.Dispose();
    EXPECT_FALSE(std::filesystem::exists(lockFile));
    first.Dispose();  // once only

    auto third = FileLockInstanceCounter::Get(group);
    EXPECT_EQ(third.InstanceId(), 1);

    // A moved counter keeps the lock; the moved-from one releases nothing.
    FileLockInstanceCounter moved = std::move(second);
    EXPECT_EQ(moved.InstanceId(), 2);
    // Third holds 1 and moved holds 2. Had the move dropped the lock, this would be 2.
    EXPECT_EQ(FileLockInstanceCounter::Get(group).InstanceId(), 3);
}

TEST_F(FileLockInstanceCounterTest, AStaleLockFileIsReused) {
    // The file exists before any counter does, so its presence alone must not make number 1 count
    // as taken.
    std::filesystem::create_directories(std::filesystem::temp_directory_path() / group);
    { std::ofstream(std::filesystem::temp_directory_path() / group / "1.lock") << "left over"; }
    EXPECT_EQ(FileLockInstanceCounter::Get(group).InstanceId(), 1);
}

TEST_F(FileLockInstanceCounterTest, EmptyNameIsRefused) {
    try {
        FileLockInstanceCounter::Get("");
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "name is a null or empty string");
        EXPECT_EQ(e.ParamName(), "name");
    }
}

}  // namespace
}  // namespace Velmo::Utilities
