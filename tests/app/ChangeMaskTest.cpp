// The transition mask's frame counts: the covering callback at the end of the first frame, or of
// the fourth with the blur; an early Out waits for it; the blur's post-processing switch.
#include "app/Screens/ChangeMask.h"

#include <gtest/gtest.h>

#include "tests/engine/LiveTree.h"
#include "app/GData.h"
#include "engine/Rendering/Renderer.h"
#include "engine/ScriptedClock.h"

namespace Velmo::Testing {
namespace {

class ChangeMaskTest : public testing::Test {
protected:
    ChangeMaskTest() {
        GData::Reset();
        auto& camera = m_Scene.createObject("Camera");
        m_Post = &camera.addComponent<Engine::PostProcessing>();
        m_Post->setEnabled(false);
        GData::PostProcessing = m_Post;
        m_Parent = &m_Scene.createObject("World");
    }
    ~ChangeMaskTest() override { GData::Reset(); }

    // The frame (counted from 1, the frame in which the mask starts) whose end ran the callback.
    int CoveredAtFrame(ChangeMask& mask) {
        int covered = 0;
        int frame = 0;
        mask.CallBackAction = [&] { covered = frame; };
        for (frame = 1; frame <= 10 && covered == 0; ++frame) m_Scene.step(1.0f / 30.0f);
        return covered;
    }

    Engine::Scene m_Scene;
    Engine::PostProcessing* m_Post = nullptr;
    Engine::SceneObject* m_Parent = nullptr;
};

TEST_F(ChangeMaskTest, TheCallbackRunsAtTheEndOfTheFirstFrameOrOfTheFourthWithTheBlur) {
    struct Case {
        bool blur;
        ChangeMask::MaskType type;
        int frame;
        int captures;
    };
    const Case cases[] = {{false, ChangeMask::MaskType::LOADING, 1, 0}, {true, ChangeMask::MaskType::CONNECTING, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blur ? "blur" : "no blur");
        const int capturesBefore = m_Scene.screen().captureCount();
        ChangeMask* mask = ChangeMask::Create(m_Parent);
        ASSERT_NE(mask, nullptr);
        mask->Mask = c.type;
        mask->NeedBlur = c.blur;
        EXPECT_EQ(CoveredAtFrame(*mask), c.frame);
        EXPECT_TRUE(mask->Started);
        EXPECT_EQ(ObjectAt(*mask, "WordPart/LoadingPic").activeSelf(), c.type == ChangeMask::MaskType::LOADING);
        EXPECT_EQ(ObjectAt(*mask, "WordPart/ConnectingPic").activeSelf(), c.type == ChangeMask::MaskType::CONNECTING);
        EXPECT_TRUE(ObjectAt(*mask, "WordPart").activeSelf());
        EXPECT_EQ(m_Scene.screen().captureCount() - capturesBefore, c.captures);
        EXPECT_EQ(m_Post->enabled(), c.blur);
        if (c.blur) {
            // The captured screen in place of the mask's own picture.
            const auto& sprite = At<Engine::Image>(*mask, "MaskImage").sprite;
            ASSERT_NE(sprite, nullptr);
            EXPECT_NE(sprite->texture(), nullptr);
        }

        bool out = false;
        Engine::Ref<ChangeMask> ref(mask);
        mask->Out([&] { out = true; });
        Engine::ScriptedClock(m_Scene).runUntil([&] { return !ref; }, 100);
        EXPECT_TRUE(out);
        EXPECT_FALSE(m_Post->enabled());
    }
}

TEST_F(ChangeMaskTest, AnOutInTheFrameOfCreationWaitsForTheCoveringCallback) {
    ChangeMask* mask = ChangeMask::Create(m_Parent);
    mask->NeedBlur = false;
    std::vector<std::string> order;
    mask->CallBackAction = [&] { order.push_back("covered"); };
    mask->Out([&] { order.push_back("out"); });
    Engine::ScriptedClock(m_Scene).frames(4);
    EXPECT_EQ(order, (std::vector<std::string>{"covered", "out"}));
}

}  // namespace
}  // namespace Velmo::Testing
