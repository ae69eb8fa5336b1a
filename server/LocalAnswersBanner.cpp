// The banner fixture: the home account with three banners, one pinned, that the login pushes.
#include <string>

#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using GameCore::BannerSystem::Structure::BannerData;

std::shared_ptr<BannerData> Banner(int64_t id, const char* title, BannerData::BannerConnect type, uint32_t parameter,
                                   const char* mainPic, const char* bannerPic, BannerData::MarkType mark, bool pinned) {
    auto banner = std::make_shared<BannerData>();
    banner->UniqueId = id;
    banner->Title = std::string(title);
    banner->Content = std::string(title) + "：活動詳情";
    banner->MainPic = std::string(mainPic);
    banner->BannerPic = std::string(bannerPic);
    banner->StartDate = DateTime(2026, 3, 5, 10, 0, 0, 0, DateTimeKind::Utc);
    banner->EndDate = DateTime(2036, 3, 5, 10, 0, 0, 0, DateTimeKind::Utc);
    banner->BannerType = type;
    banner->Parameter = parameter;
    banner->IsToppint = pinned;
    banner->MarkPic = mark;
    return banner;
}

}  // namespace

LocalAccount FixtureBannerAccount() {
    using Connect = BannerData::BannerConnect;
    using Mark = BannerData::MarkType;
    LocalAccount account;
    // The notice is the carousel's one banner (no rotation, so a touch always finds it) and opens
    // the banner window, whose rotation starts at the pinned draw banner.
    account.Banners = {
        Banner(3, "限定招募", Connect::Drawcard, 12, "", "draw12.png", Mark::Hot, true),
        Banner(5, "營運公告", Connect::Banner, 0, "notice.png", "", Mark::New, false),
        Banner(9, "遠征加倍", Connect::Explore, 0, "", "explore_big.png", Mark::Exclamation, false),
    };
    return account;
}

// The client never asks about banners: the login's push is all.
void AddLocalAnswersBanner(LocalAnswers&) {}

}  // namespace Velmo::Testing
