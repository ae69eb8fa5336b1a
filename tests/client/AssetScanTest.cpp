// Every interface asset the program registers, opened as a player meets it: the client logs in to
// the local server with the fixture account, then each asset is copied over home, shown and left
// to run a moment with that account's data. What its code reads and what it shows go through the
// asset audit: a field or handle never set, a sprite an atlas lacks, a part the code shows that
// draws nothing, a tween that moves nothing, an effect with nothing to draw; then its shown tree
// is walked for controls a finger cannot use. Any report fails that asset's case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/PrefabPaths.h"
#include "tests/client/BootLoginFixture.h"

namespace Velmo::Testing {
namespace {

std::vector<std::string> Assets() {
    InstallFeatures();
    return Engine::RegisteredPrefabPaths();
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (const std::string_view prefix : {"Assets/Bundles/", "Assets/"})
        if (name.starts_with(prefix)) name.erase(0, prefix.size());
    if (name.ends_with(".prefab")) name.resize(name.size() - 7);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class AssetScanTest : public BootLoginTest, public testing::WithParamInterface<std::string> {};

TEST_P(AssetScanTest, ShowsWhatItsCodeReads) {
    Boot(LocalGameServer::Options{});
    ASSERT_TRUE(StepUntil([] { return MainWnd::Instance && !MainScreen::Instance()->MaskObj; }))
        << "home never came up";
    // Home answers for its own gaps in its own case.
    const bool home = GetParam() == MainWnd::Path;
    if (!home) Engine::AssetAudit::Clear();

    if (!home) {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(GetParam());
        ASSERT_TRUE(prefab) << GetParam();
        // A window opened without what its opener hands it may close itself at once.
        Engine::Ref<Engine::SceneObject> copy =
            &m_Scene->instantiate(prefab->root(), &MainScreen::Instance()->sceneObject());
        copy->setActive(true);
        // Long enough for its start, its first loads and the audit's grace for a shown part.
        for (int i = 0; i < 15; ++i) m_Scene->step(0.1f);
        if (copy) {
            Engine::AssetAudit::CheckShown(*copy);
            Engine::destroy(copy.get());
        }
        m_Scene->step(0.1f);
    } else {
        for (int i = 0; i < 15; ++i) m_Scene->step(0.1f);
        Engine::AssetAudit::CheckShown(MainWnd::Instance->sceneObject());
    }

    std::string gaps;
    for (const std::string& gap : Engine::AssetAudit::Reports()) gaps += "\n  " + gap;
    EXPECT_TRUE(gaps.empty()) << GetParam() << " leaves out what its code reads or shows:" << gaps;
    // Reported here; the suite's audit need not repeat it.
    Engine::AssetAudit::Clear();
}

INSTANTIATE_TEST_SUITE_P(Registered, AssetScanTest, testing::ValuesIn(Assets()), CaseName);

}  // namespace
}  // namespace Velmo::Testing
