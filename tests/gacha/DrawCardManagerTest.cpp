// The draw-card store: pools kept in arrival order with replacement in place, the open list at the
// server time, and the five built-in pools from the parameter table.
#include "gacha/DrawCardManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Assets/LoadTextureManager.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Scene/Scene.h"
#include "platform/Http/ScriptedHttpClient.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using Pool = DrawCardManager::DrawCardPtr;

// The one instant that every opening time in these tests is measured against. The fixture sets it
// as the server time, so the open list does not depend on the real clock.
const DateTime Now(2026, 3, 2, 12, 0, 0);

// A time left at MinValue sets no bound on that side: a pool made with neither time counts as open
// at Now, as pools 1 and 6 do in the open-list test.
Pool Make(int64_t id, int32_t order, DateTime start = DateTime::MinValue(), DateTime end = DateTime::MinValue()) {
    auto pool = std::make_shared<DrawCardManager::DrawCardData>();
    pool->UniqueId = id;
    pool->Order = order;
    pool->StartTime = start;
    pool->EndTime = end;
    return pool;
}

// Reduces a pool list to its ids in list order, so one comparison checks both membership and
// order. The entries are dereferenced unchecked and must not be null.
std::vector<int64_t> Ids(const std::vector<Pool>& pools) {
    std::vector<int64_t> ids;
    for (const Pool& pool : pools) ids.push_back(pool->UniqueId);
    return ids;
}

class DrawCardManagerTest : public testing::Test {
protected:
    // The server time is set last, after the reset, so each test begins with an empty store and
    // the clock at Now.
    DrawCardManagerTest() {
        GData::Install<DrawCardManager>();
        GData::Reset();
        GData::SetServerTime(Now);
    }
    ~DrawCardManagerTest() override { GData::Reset(); }
    static DrawCardManager& Store() { return GData::Get<DrawCardManager>(); }
};

TEST_F(DrawCardManagerTest, PoolsKeepTheirPlaceWhenReplacedAndAReloadStartsAfresh) {
    // `again` repeats the id of `first` in a separate object, so comparing pointers tells which of
    // the two the store holds. All three share Order 1, which leaves arrival order to decide the
    // list.
    const Pool first = Make(5, 1), second = Make(3, 1), again = Make(5, 1);
    // The null entry is skipped. Id 5 arrives, then 3, then 5 again: the second 5 takes over the
    // first one's slot, so the ids read 5, 3 and not 3, 5.
    Store().LoadDrawCard(std::vector<Pool>{first, nullptr, second, again});
    EXPECT_TRUE(Store().IsLoad);
    EXPECT_EQ(Store().GetDrawCard(5), again);
    EXPECT_EQ(Store().GetDrawCard(4), nullptr);
    EXPECT_EQ(Ids(Store().GetDrawCards()), (std::vector<int64_t>{5, 3}));

    // A reload drops the pools held before, even when it brings none, and the store still counts
    // as loaded: an empty list is a valid answer from the server.
    Store().ReloadDrawCards({});
    EXPECT_TRUE(Store().GetDrawCards().empty());
    EXPECT_TRUE(Store().IsLoad);
}

TEST_F(DrawCardManagerTest, TheOpenListHoldsThePoolsRunningNowStableByOrder) {
    // The start is inclusive and the end exclusive: pool 3 starts at Now and is in, pool 2 ends at
    // Now and is out, and pool 4 is a second early.
    Store().LoadDrawCard(std::vector<Pool>{
        Make(1, 2),
        Make(2, 1, DateTime::MinValue(), Now),           // ended this instant
        Make(3, 1, Now),                                 // started this instant
        Make(4, 0, Now.AddSeconds(1)),                   // not yet
        Make(5, 2, Now.AddDays(-1), Now.AddSeconds(1)),  // running
        Make(6, 1),
    });
    // Pools 1, 3, 5 and 6 remain with orders 2, 1, 2 and 1. Sorting by order puts 3 and 6 ahead of
    // 1 and 5, and within each pair the arrival order stays, which an unstable sort would not
    // promise.
    EXPECT_EQ(Ids(Store().GetDrawCards()), (std::vector<int64_t>{3, 6, 1, 5}));
}

TEST_F(DrawCardManagerTest, TheBuiltInPoolsComeFromTheParameterTable) {
    // Each parameter gets a value of its own, so a builder that reads the wrong one gives a wrong
    // number in the cases below instead of passing by chance.
    SetParameters({{ParameterDefine::Main_Story_Draw_Id, 21},
                   {ParameterDefine::Main_Story_Add_Draw_Id, 22},
                   {ParameterDefine::Main_Story_One_Draw_Shop_Id, 23},
                   {ParameterDefine::Main_Story_Ten_Draw_Shop_Id, 24},
                   {ParameterDefine::Main_Story_Draw_Banner, 25},
                   {ParameterDefine::Main_Story_One_Draw_Shop_Id_2, 26},
                   {ParameterDefine::Newbie_Draw_Id, 1041},
                   {ParameterDefine::Newbie_Add_Draw_Id, 1042},
                   {ParameterDefine::Newbie_One_Draw_Shop_Id, 1043},
                   {ParameterDefine::Newbie_Ten_Draw_Shop_Id, 1044},
                   {ParameterDefine::Newbie_Draw_Banner, 1045},
                   {ParameterDefine::SR_Ticket_Draw_Id, 1061},
                   {ParameterDefine::SR_Ticket_Add_Draw_Id, 1062},
                   {ParameterDefine::SR_Ticket_One_Draw_Shop_Id, 1063},
                   {ParameterDefine::SR_Ticket_Ten_Draw_Shop_Id, 1064},
                   {ParameterDefine::SR_Ticket_Draw_Banner, 1065},
                   {ParameterDefine::SSR_Ticket_Draw_Id, 1066},
                   {ParameterDefine::SSR_Ticket_Add_Draw_Id, 1067},
                   {ParameterDefine::SSR_Ticket_One_Draw_Shop_Id, 1068},
                   {ParameterDefine::SSR_Ticket_Ten_Draw_Shop_Id, 1069},
                   {ParameterDefine::SSR_Ticket_Draw_Banner, 1070},
                   {ParameterDefine::GuideDrawCardId, 285},
                   {ParameterDefine::GuideDrawCardShopId, 286},
                   {ParameterDefine::GuideAddDrawCardId, 289}});
    // What differs between the built-in pools. `build` is a function and not a finished pool,
    // because the loop calls it twice to see that each call makes a new object.
    struct Case {
        const char* name;
        std::function<Pool()> build;
        int64_t id;
        uint32_t group, addGroup;
        std::vector<uint32_t> one, ten;
        int32_t order;
        std::string banner;
    };
    // For the main story, zero groups and an empty banner name fall back to the parameters (21, 22
    // and "25.png"), while given values win (7, 8 and "Stage.png"). The shop lists come from the
    // parameters either way. The tutorial pool has no single-draw shop and no banner, and its shop
    // 286 goes in the ten-draw list.
    const Case cases[] = {
        {"main story from the parameters",
         [] { return Store().GetMainStoryDrawCardData(0, 0, ""); },
         99999,
         21,
         22,
         {23, 26},
         {24},
         9999,
         "25.png"},
        {"main story of a stage",
         [] { return Store().GetMainStoryDrawCardData(7, 8, "Stage"); },
         99999,
         7,
         8,
         {23, 26},
         {24},
         9999,
         "Stage.png"},
        {"newcomer", [] { return Store().GetNewbieDrawCardData(); }, 99998, 1041, 1042, {1043}, {1044}, -1, "1045.png"},
        {"SR ticket", [] { return Store().GetSRTicketDrawCardData(); }, 99997, 1061, 1062, {1063}, {1064}, 9997, "1065.png"},
        {"SSR ticket", [] { return Store().GetSSRTicketDrawCardData(); }, 99996, 1066, 1067, {1068}, {1069}, 9998, "1070.png"},
        {"tutorial", [] { return Store().CreateGuidDrawCardData(); }, -1, 285, 289, {}, {286}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pool pool = c.build();
        EXPECT_EQ(pool->UniqueId, c.id);
        EXPECT_EQ(pool->GroupId, c.group);
        // The 9 here and the 1 for the added group are the same for every built-in pool, so they
        // are checked as constants and have no place in Case.
        EXPECT_EQ(pool->Times, 9);
        EXPECT_EQ(pool->AddGroupId, c.addGroup);
        EXPECT_EQ(pool->AddTimes, 1);
        EXPECT_EQ(std::vector<uint32_t>(pool->OneDrawShops.begin(), pool->OneDrawShops.end()), c.one);
        EXPECT_EQ(std::vector<uint32_t>(pool->TenDrawShops.begin(), pool->TenDrawShops.end()), c.ten);
        EXPECT_TRUE(pool->ExtraOneDrawShops.empty());
        EXPECT_EQ(pool->Order, c.order);
        EXPECT_EQ(Velmo::StrOrEmpty(pool->Banner), c.banner);
        EXPECT_TRUE(pool->IsOpen(Now));
        // Built afresh, never stored.
        EXPECT_NE(c.build(), pool);
        // The built-in ids must stay unknown to the store: a lookup by id finds only pools that
        // were loaded into it.
        EXPECT_EQ(Store().GetDrawCard(c.id), nullptr);
    }
    // Without a second single-draw entry the main-story pool has one.
    SetParameters({{ParameterDefine::Main_Story_One_Draw_Shop_Id, 23}});
    // The second SetParameters call replaces the whole table, so the 26 set earlier is gone and
    // only shop 23 is left. A missing parameter must not add a zero entry to the list.
    EXPECT_EQ(Store().GetMainStoryDrawCardData(0, 0, "")->OneDrawShops.size(), 1u);
}

TEST_F(DrawCardManagerTest, EveryStoredPoolStartsItsBannerDownload) {
    // Records the requests without a network. The test keeps its own pointer so that it can read
    // what was sent after the store has done its work.
    auto http = std::make_shared<Platform::ScriptedHttpClient>();
    PlatformServices::Install({nullptr, nullptr, http, nullptr});
    Engine::Scene scene;
    Engine::SceneObject& root = scene.createObject("GameMain");
    auto& main = root.addComponent<GameMainObject>();
    auto& pictures = root.addComponent<LoadTextureManager>();
    // With the source set to Url the pictures are fetched over HTTP from m_Url, which is what
    // makes a download visible in the client's list of requests.
    pictures.m_TextureSource = LoadTextureManager::TextureSource::Url;
    pictures.m_Url = "http://pictures/";
    // The store reaches the picture loader through the main object, so this link must stand before
    // the first pool is loaded.
    main.LoadTexture = &pictures;
    auto first = Make(1, 0), second = Make(2, 0);
    first->Banner = std::string("Pool1.png");
    second->Banner = std::string("Pool2.png");
    // One pool comes by the first load and one by the reload, so both ways in are seen to start a
    // download. The null entry starts none.
    Store().LoadDrawCard(std::vector<Pool>{first, nullptr});
    Store().ReloadDrawCards(std::vector<Pool>{second});
    std::vector<std::string> urls;
    // Cuts the query off so that only the address is compared. Without a '?' find returns npos,
    // and substr then keeps the whole address.
    for (const auto& request : http->Sent()) urls.push_back(request.Url.substr(0, request.Url.find('?')));
    EXPECT_EQ(urls,
              (std::vector<std::string>{"http://pictures/DrawCard/Pool1.png", "http://pictures/DrawCard/Pool2.png"}));
    // The banner field holds a bare file name; the path puts the "DrawCard/" folder before it, and
    // the same path follows m_Url in the requests above.
    EXPECT_EQ(DrawCardManager::BannerPath(*first), "DrawCard/Pool1.png");
    // Takes the scripted client out of the process-wide services, so later tests do not send
    // through it.
    PlatformServices::Install({});
}

}  // namespace
}  // namespace Velmo::Testing
