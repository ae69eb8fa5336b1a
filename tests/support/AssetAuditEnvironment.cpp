// Every suite that builds windows fails on any gap the asset audit recorded during its run: a
// registered asset that leaves out a field or handle its code reads, an atlas asked for a sprite
// it lacks, a part shown that draws nothing, a tween that moves nothing. Such a gap is a
// behaviour that never runs in the program even where the test's own checks pass. A test that
// provokes a gap on purpose clears the audit.
#include <gtest/gtest.h>

#include <string>

#include "engine/Assets/AssetAudit.h"

namespace {

class AssetAuditEnvironment : public testing::Environment {
public:
    void SetUp() override { Velmo::Engine::AssetAudit::Clear(); }
    void TearDown() override {
        std::string gaps;
        for (const std::string& gap : Velmo::Engine::AssetAudit::Reports()) gaps += "\n  " + gap;
        EXPECT_TRUE(gaps.empty()) << "registered assets left out what their code read or showed:" << gaps;
    }
};

[[maybe_unused]] testing::Environment* const g_AssetAudit = testing::AddGlobalTestEnvironment(new AssetAuditEnvironment);

}  // namespace
