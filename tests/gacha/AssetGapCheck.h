// Fails the test that made it when a registered asset left out what its code read during the
// test: a field never set, a sprite an atlas lacks (the engine's asset audit).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Assets/AssetAudit.h"

namespace Velmo::Testing {

struct AssetGapCheck {
    AssetGapCheck() { Engine::AssetAudit::Clear(); }
    ~AssetGapCheck() {
        std::string gaps;
        for (const auto& gap : Engine::AssetAudit::Reports()) gaps += "\n  " + gap;
        EXPECT_TRUE(gaps.empty()) << "asset gaps:" << gaps;
        Engine::AssetAudit::Clear();
    }
};

}  // namespace Velmo::Testing
