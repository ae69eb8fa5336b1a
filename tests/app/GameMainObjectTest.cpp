// The root component's deep-link parsing and its one solid-colour mask.
#include "app/GameMainObject.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "engine/ScriptedClock.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

// The address is split at question marks and the second piece at ampersands, so in the row with
// 1=2 the trailing ?x is cut off. A value ends at a second equals sign, giving 1, and the first of
// two equal keys wins. Keys are case-sensitive.
TEST(GameMainObjectTest, DeepLinksSetOrClearTheInviterWithoutDecoding) {
    struct Case {
        const char* url;
        const char* invite;
    };
    const Case cases[] = {
        {"https://app.example/open?inviteId=ABC123", "ABC123"},
        {"https://app.example/open?inviteid=ABC123", ""},
        {"https://app.example/open?x=1&inviteId=A%20B", "A%20B"},
        {"https://app.example/open", ""},
        {"", ""},
        {"https://a/?inviteId=1=2&inviteId=3?x", "1"},
        {"https://a/?flag&inviteId=Z", "Z"},
    };
    Engine::Scene scene;
    auto& main = scene.createObject("GameMain").addComponent<GameMainObject>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // An old id is put in first, so the rows expecting an empty one show that a link without
        // the key clears it.
        main.RecommendInviteId = "earlier";
        main.GetDynamicLinkParameter(c.url);
        EXPECT_EQ(main.RecommendInviteId, c.invite);
    }
    // The component registered itself as UI host, so it is taken out before the scene destroys it
    // on return.
    UIHost::Install(nullptr);
    GData::Reset();
}

TEST(GameMainObjectTest, OneSolidMaskAtATimeAndActionsRunAtOnceWithoutOne) {
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene);
    auto& main = scene.createObject("GameMain").addComponent<GameMainObject>();
    int out = 0, into = 0, second = 0;
    main.OutSoliderMask([&] { ++out; });
    EXPECT_EQ(out, 1);
    main.IntoSoliderMask(Engine::Color::white(), [&] { ++into; });
    // The first mask is still on its way in, so this request starts no second one and its action
    // runs immediately, while the first action is still waiting.
    main.IntoSoliderMask(Engine::Color::black(), [&] { ++second; });
    EXPECT_EQ(second, 1);
    EXPECT_EQ(into, 0);
    // The wait is bounded, so a mask that never finishes fails the test instead of hanging it.
    ASSERT_TRUE(clock.runUntil([&] { return into == 1; }, 100));
    main.OutSoliderMask([&] { ++out; });
    ASSERT_TRUE(clock.runUntil([&] { return out == 2; }, 100));
    UIHost::Install(nullptr);
    GData::Reset();
}

}  // namespace
}  // namespace Velmo::Testing
