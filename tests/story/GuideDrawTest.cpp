// The tutorial draw from the seed's arrival to the confirmation: every local draw made before
// confirming is counted, and the confirmation names the seed received and the group the overlay
// stands in when the player confirms.
#include <gtest/gtest.h>

#include "gacha/DrawCardShow.h"
#include "gacha/DrawCardWnd.h"
#include "gacha/GuideDrawState.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"
#include "gamecore/ParameterDefine.h"
#include "story/GuideProtocolHandle.h"
#include "tests/gacha/DrawFixture.h"
#include "ui/Guide/GuideWnd.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::GuideSystem::Protocols;

// An overlay that stands in a group the test moves.
struct GroupGuide final : GuideWnd {
    uint32_t Group = 0;
    // Returns the field as it stands at the call, so moving Group partway through a test changes
    // the group the confirmation reads.
    uint32_t NowGroupId() const override { return Group; }
};

class GuideDrawTest : public DrawFixture {
protected:
    GuideDrawTest() {
        SetParameters({{GameCore::ParameterDefine::GuideDrawCardId, 3},
                       {GameCore::ParameterDefine::GuideAddDrawCardId, 3},
                       {GameCore::ParameterDefine::GuideDrawCardShopId, TenShop}});
        // The seed and generator are static, so what an earlier test drew is cleared before this
        // one counts its own draws.
        GuideDrawState::Reset();
        m_Overlay = &m_Scene.createObject("GuideWnd").addComponent<GroupGuide>();
        // GuideWnd::Instance is set by hand because this overlay is added straight to the scene,
        // not opened through a create routine.
        GuideWnd::Instance = m_Overlay;
    }
    ~GuideDrawTest() override {
        GuideWnd::Instance = nullptr;
        GuideDrawState::Reset();
    }

    DrawCardWnd& Open() {
        m_Main->startRoutine(DrawCardWnd::Create(*GData::MainCanvas, -1));
        // Creation runs as a routine, so the loop steps one frame at a time until the window is
        // found, giving up after 50.
        for (int i = 0; i < 50 && !GData::MainCanvas->getComponentInChildren<DrawCardWnd>(); ++i) m_Clock.frames(1);
        DrawCardWnd* wnd = GData::MainCanvas->getComponentInChildren<DrawCardWnd>();
        EXPECT_NE(wnd, nullptr);
        m_Clock.frames(10);
        // The list is replaced by the tutorial card alone, which makes index 0 the one valid
        // selection.
        wnd->DrawCards = {GData::Get<DrawCardManager>().CreateGuidDrawCardData()};
        wnd->SelectIndex = 0;
        return *wnd;
    }
    DrawCardShow& Show(const std::shared_ptr<GameCore::HeroSystem::Protocols::M2C_DrawCard>& reply) {
        Engine::SceneObject& root = m_Scene.createObject("DrawCardShow", GData::MainCanvas.get());
        BuildDrawCardShow(root);
        DrawCardShow& show = *root.getComponent<DrawCardShow>();
        // Info is handed over before the object is activated and stepped, so the result is there
        // when the window runs its frame.
        show.Info = std::make_shared<DrawCardShowInfo>(reply.get());
        root.setActive(true);
        m_Clock.frames(1);
        return show;
    }

    GroupGuide* m_Overlay = nullptr;
    // The router is declared first because m_Guide takes it in its constructor, and members are
    // built in declaration order.
    Network::Protocols::ProtocolRouter<> m_GuideRouter;
    GuideProtocolHandle m_Guide{m_GuideRouter};
};

TEST_F(GuideDrawTest, ThreeDrawsBeforeConfirmingAreConfirmedAsThreeWithTheSeedReceivedInTheGroupReached) {
    DrawCardWnd& wnd = Open();
    m_Overlay->Group = 2;
    M2C_GuideDrawCard seed;
    seed.Result = M2C_GuideDrawCard::ResultType::Success;
    seed.Seed = 4242;
    m_Guide.Handle(seed);

    std::shared_ptr<GameCore::HeroSystem::Protocols::M2C_DrawCard> last;
    for (int i = 0; i < 3; ++i) {
        last = wnd.GuideDrawReply();
        ASSERT_NE(last, nullptr) << i;
    }
    DrawCardShow& show = Show(last);
    // The tutorial went on to its next group before the player confirmed.
    m_Overlay->Group = 3;
    GData::Get<DrawCardManager>().DrawBtnLock = false;
    show.GuideDrawCardConfirm();
    ASSERT_TRUE(m_Clock.runUntil([&] { return Sent<C2M_GuideDrawConfirm>().size() == 1; }, 60));
    const auto& sent = *Sent<C2M_GuideDrawConfirm>().front();
    EXPECT_EQ(sent.Seed, 4242);
    EXPECT_EQ(sent.Times, 3);
    // 3 is the group at the moment of confirming; 2, the group when the seed arrived, would mean
    // it was stored too early.
    EXPECT_EQ(sent.RecordGuideStep, 3u);
}

}  // namespace
}  // namespace Velmo::Testing
