// The composed client's tests fail on any gap the asset audit recorded: a registered asset that
// leaves out a field its code reads, or an atlas asked for a sprite it lacks, is a behaviour that
// never runs in the program even where the test's own checks pass.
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
        EXPECT_TRUE(gaps.empty()) << "registered assets left out what their code read:" << gaps;
    }
};

[[maybe_unused]] testing::Environment* const g_AssetAudit = testing::AddGlobalTestEnvironment(new AssetAuditEnvironment);

}  // namespace
