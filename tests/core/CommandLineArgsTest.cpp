/*
 * These tests pin down how a program's arguments are held and queried. Each test builds the
 * arguments from a list or from one string, then compares lookups by option name or by index with
 * hand-written answers. The last one reads the arguments of the running test program itself.
 */
#include "core/Utilities/CommandLineArgs.h"

#include <gtest/gtest.h>

#include "core/System/Errors.h"

namespace Velmo::Utilities {
namespace {

using Strings = std::vector<std::string>;

TEST(CommandLineArgsTest, OptionsMatchByPrefixAndValuesFollowTheFirstEquals) {
    const CommandLineArgs args(Strings{"serve", "--port=80", "--portal=x", "--flag", "--url=a=b", "-port=1", "--port=81"});
    EXPECT_EQ(args.Command(), "serve");
    EXPECT_EQ(args.Length(), 7);

    struct Case {
        const char* name;
        Strings values;
    };
    // A name matches any option that begins with it, so "port" also collects --portal=x. The
    // single-dash -port=1 is left out, and the empty name matches all five double-dash options.
    const Case cases[] = {
        {"port", {"80", "x", "81"}},        {"portal", {"x"}}, {"flag", {""}}, {"url", {"a=b"}}, {"verbose", {}},
        {"", {"80", "x", "", "a=b", "81"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(args.GetValues(c.name), c.values) << c.name;
        EXPECT_EQ(args.Has(c.name), !c.values.empty()) << c.name;
        EXPECT_EQ(args.GetFirstValue(c.name), c.values.empty() ? std::nullopt : std::optional(c.values.front()));
        EXPECT_EQ(args.GetLastValue(c.name), c.values.empty() ? std::nullopt : std::optional(c.values.back()));
    }
    EXPECT_EQ(args.GetAll("port"), (Strings{"--port=80", "--portal=x", "--port=81"}));
}

TEST(CommandLineArgsTest, CommandLineSplitsAtEverySpace) {
    // The two spaces after "run" yield an empty argument, and joining with single spaces restores
    // the original text.
    const CommandLineArgs args(std::string_view("run  --a=1 x"));
    EXPECT_EQ(args.Args(), (Strings{"run", "", "--a=1", "x"}));
    EXPECT_EQ(args.ToString(), "[CommandLineArgs: run  --a=1 x]");
    Strings walked(args.begin(), args.end());
    EXPECT_EQ(walked, args.Args());

    const CommandLineArgs none(Strings{});
    EXPECT_EQ(none.Command(), std::nullopt);
    EXPECT_EQ(none.ToString(), "[CommandLineArgs: ]");
}

TEST(CommandLineArgsTest, IntegersAtAnIndex) {
    const CommandLineArgs args(Strings{"42", "-2147483648", "2147483648", " +7 ", "x1", "", "2147483647", "-"});
    struct Case {
        int index;
        bool ok;
        int32_t value;
    };
    const Case cases[] = {
        {0, true, 42}, {1, true, INT32_MIN}, {2, false, 0}, {3, true, 7},  {4, false, 0},
        {5, false, 0}, {6, true, INT32_MAX}, {7, false, 0}, {8, false, 0}, {100, false, 0},
    };
    for (const Case& c : cases) {
        // The preset -99 proves that a failed read overwrites the output with 0.
        int32_t value = -99;
        EXPECT_EQ(args.TryGetIntAt(c.index, value), c.ok) << c.index;
        EXPECT_EQ(value, c.value) << c.index;
    }
    int32_t value = 0;
    // An index past the end merely returns false, but a negative one throws.
    EXPECT_THROW(args.TryGetIntAt(-1, value), ArgumentOutOfRangeException);
}

TEST(CommandLineArgsTest, EnvironmentHoldsTheProgramFirst) {
    const auto& env = CommandLineArgs::Environment();
    ASSERT_GE(env.Length(), 1);
    EXPECT_NE(env.Command()->find("core_tests"), std::string::npos) << *env.Command();
}

}  // namespace
}  // namespace Velmo::Utilities
