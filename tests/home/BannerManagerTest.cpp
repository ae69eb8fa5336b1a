// The banner store: pinned banners first, each group by id; a later push replaces what it sends
// and keeps what it does not; and the device's record of seen banners, which reads an unreadable
// value as nothing seen.
#include "home/BannerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "home/BannerProtocolHandle.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"

namespace Velmo::Testing {
namespace {

using BannerData = BannerManager::BannerData;

// Feeds banner pushes through the protocol handler into the store and reads them back in display
// order, then writes and reads the seen record through in-memory preferences. Banner and Ids keep
// the cases short: one builds a push entry, the other reduces a result to its ids so that order
// can be compared at a glance. Store and services are global, so the test class sets them up and
// clears them around each test.
std::shared_ptr<BannerData> Banner(int64_t id, bool pinned, std::string title = {}) {
    auto banner = std::make_shared<BannerData>();
    banner->UniqueId = id;
    banner->IsToppint = pinned;
    banner->Title = std::move(title);
    return banner;
}

std::vector<int64_t> Ids(const std::vector<std::shared_ptr<BannerData>>& banners) {
    std::vector<int64_t> ids;
    for (const auto& banner : banners) ids.push_back(banner->UniqueId);
    return ids;
}

class BannerManagerTest : public testing::Test {
protected:
    BannerManagerTest() {
        GData::Install<BannerManager>();
        GData::Reset();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(), m_Prefs, nullptr, nullptr});
    }
    ~BannerManagerTest() override {
        PlatformServices::Install({});
        GData::Reset();
    }
    static BannerManager& Store() { return GData::Get<BannerManager>(); }

    // Shared with the installed services, so a test can check the raw stored text or plant a
    // broken one.
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Network::Protocols::ProtocolRouter<> m_Router;
    // Takes the router by constructor argument, so m_Router has to stay declared before it.
    BannerProtocolHandle m_Handle{m_Router};
};

TEST_F(BannerManagerTest, PinnedBannersComeFirstEachGroupByIdAndALaterPushReplacesOnlyWhatItSends) {
    GameCore::BannerSystem::M2C_LoadBanner push;
    // The entries come unsorted and with a null among them; the null is skipped, so five entries
    // give four banners.
    push.BannerDatas = {Banner(7, true), Banner(3, false, "old"), nullptr, Banner(9, true), Banner(5, false)};
    m_Handle.Handle(push);
    EXPECT_TRUE(Store().IsLoad);
    EXPECT_EQ(Ids(Store().GetBanners()), (std::vector<int64_t>{7, 9, 3, 5}));

    GameCore::BannerSystem::M2C_LoadBanner again;
    // Banner 3 is now pinned and so moves from the second group to the front of the first; 7, 9
    // and 5 were not sent and stay.
    again.BannerDatas = {Banner(3, true, "new")};
    m_Handle.Handle(again);
    const auto banners = Store().GetBanners();
    EXPECT_EQ(Ids(banners), (std::vector<int64_t>{3, 7, 9, 5}));
    EXPECT_EQ(banners[0]->Title, "new");
}

TEST_F(BannerManagerTest, TheSeenRecordRoundTripsAndAnUnreadableValueReadsAsNothingSeen) {
    BannerPrompt seen;
    seen.PromptInfo = {3, 7};
    seen.Save();
    // Compares the exact text, because a changed field name or layout would make records already
    // stored on devices read as nothing seen.
    EXPECT_EQ(m_Prefs->GetString(BannerPrompt::Key), R"({"PromptInfo":[3,7]})");
    EXPECT_EQ(BannerPrompt::Load().PromptInfo, (std::vector<int64_t>{3, 7}));

    // One bad element voids the whole list: [3,"x"] gives an empty result, not 3. A fraction such
    // as 3.5 is refused too, not rounded.
    const char* unreadable[] = {
        "", "not json", "[3,7]", R"({"PromptInfo":"3"})", R"({"PromptInfo":[3,"x"]})", R"({"PromptInfo":[3.5]})"};
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        m_Prefs->SetString(BannerPrompt::Key, text);
        EXPECT_TRUE(BannerPrompt::Load().PromptInfo.empty());
    }
}

}  // namespace
}  // namespace Velmo::Testing
