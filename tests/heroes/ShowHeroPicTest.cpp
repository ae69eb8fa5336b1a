// The hero picture viewer: the fit into the screen, the zoom handle, the quarter turn, the special
// picture and its cache, and the hidden buttons.
#include "heroes/ShowHeroPic.h"

#include <gtest/gtest.h>

#include "engine/UI/Pointer.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

using Engine::Sprite;
using Engine::Vector2;

// A load that is finished from the start. A null Result plays the part of a picture that could not
// be loaded.
class SpriteLoad final : public AssetLoader::LoadAssetOperation<Sprite> {
public:
    std::shared_ptr<Sprite> Result;
    bool keepWaiting() const override { return false; }
    std::shared_ptr<Sprite> GetAsset() const override { return Result; }
    std::vector<std::shared_ptr<Sprite>> GetAllAssets() const override { return {Result}; }
};

class ShowHeroPicTest : public KitTest {
protected:
    ShowHeroPicTest() {
        Engine::SceneObject& root = m_Scene.createObject("ShowHeroPic");
        BuildShowHeroPic(root);
        root.setActive(true);
        m_Pic = root.getComponent<ShowHeroPic>();
        m_Book.Id = 1101;
        m_Book.FaceX = 300.0f;
        m_Book.FaceY = 100.0f;
        // Loader is static and this function captures the fixture, so the destructor has to
        // replace it. m_Special is read at the time of the load, which lets a test change it after
        // construction.
        ShowHeroPic::Loader = [this](const std::string& path) {
            m_Loads.push_back(path);
            auto op = std::make_shared<SpriteLoad>();
            op->Result = m_Special;
            return op;
        };
        m_Clock.frames(1);
    }
    ~ShowHeroPicTest() override {
        ShowHeroPic::Loader = [](const std::string& p) { return AssetLoader::LoadAsync<Sprite>(p); };
    }

    void Show(Vector2 body) {
        m_Pic->SetData(&m_Book, std::make_shared<Sprite>("body", body),
                       std::make_shared<Sprite>("face", Vector2{100.0f, 100.0f}));
    }
    float Scale() const { return m_Pic->m_ScaleAnsRotObj->transform().localScale().x; }
    // Euler angles read back between 0 and 360, so a turn to -90 shows as 270.
    float Angle() const { return m_Pic->m_ScaleAnsRotObj->transform().localEulerAngles().z; }
    float HandleX() const { return m_Pic->m_DragScaleEvent->transform().localPosition().x; }
    bool ZoomBar() const { return m_Pic->m_DragScaleEvent->sceneObject().parent()->activeSelf(); }
    // The pointer moves vertically but the handle slides along x: a dy of 85 moves it 85 to the
    // right.
    void Drag(float dy) {
        Engine::PointerEventData d;
        d.delta = {0.0f, dy};
        Engine::Pointer::drag(m_Pic->m_DragScaleEvent->sceneObject(), d);
    }

    ShowHeroPic* m_Pic = nullptr;
    GameCore::HeroSystem::HeroBookSetting m_Book;
    std::shared_ptr<Sprite> m_Special = std::make_shared<Sprite>("sp", Vector2{1200.0f, 1400.0f});
    std::vector<std::string> m_Loads;
};

TEST_F(ShowHeroPicTest, TheFitRule) {
    struct Case {
        Vector2 frame;
        float scale;
    };
    // The scale is the smallest of 1, 1280 / width and 720 / height. For 1300 by 1440 these are 1,
    // about 0.985 and 0.5, so the height decides; for 2050 by 950 the width does.
    for (const Case& c : {Case{{1050.0f, 650.0f}, 1.0f}, Case{{2050.0f, 950.0f}, 1280.0f / 2050.0f},
                          Case{{950.0f, 2050.0f}, 720.0f / 2050.0f}, Case{{1300.0f, 1440.0f}, 0.5f}}) {
        SCOPED_TRACE(c.frame.x);
        EXPECT_FLOAT_EQ(ShowHeroPic::GetMinScale(c.frame), c.scale);
    }
}

TEST_F(ShowHeroPicTest, AFittingPictureHasNoZoomBarAndTheFaceSitsOnTheBody) {
    Show({1000.0f, 600.0f});
    // The frame is the picture plus 50 in each direction.
    EXPECT_EQ(m_Pic->ScaleAnsRotObjZize, (Vector2{1050.0f, 650.0f}));
    EXPECT_FLOAT_EQ(m_Pic->MinScale, 1.0f);
    EXPECT_FALSE(ZoomBar());
    // With the face point at 300, 100 on a body of 1000 by 600, the place from the centre is 300 -
    // 500 = -200 and 300 - 100 = 200.
    EXPECT_EQ(m_Pic->m_HeroFace->transform().localPosition(), (Engine::Vector3{-200.0f, 200.0f, 0.0f}));
}

TEST_F(ShowHeroPicTest, TheHandleZoomsBetweenTheFitAndTheOwnSizeAndStaysOnItsBar) {
    Show({2000.0f, 900.0f});
    EXPECT_NEAR(m_Pic->MinScale, 0.6244f, 1e-4f);
    EXPECT_TRUE(ZoomBar());
    EXPECT_FLOAT_EQ(HandleX(), -85.0f);
    EXPECT_FLOAT_EQ(Scale(), m_Pic->MinScale);
    // The handle runs from -85 to 85, so this reaches the middle of the bar and of the scale
    // range: 0.6244 + (1 - 0.6244) / 2 = 0.8122. The larger drags below stop at the ends.
    Drag(85.0f);
    EXPECT_FLOAT_EQ(HandleX(), 0.0f);
    EXPECT_NEAR(Scale(), 0.8122f, 1e-4f);
    Drag(5000.0f);
    EXPECT_FLOAT_EQ(HandleX(), 85.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Drag(-9000.0f);
    EXPECT_FLOAT_EQ(HandleX(), -85.0f);
    EXPECT_FLOAT_EQ(Scale(), m_Pic->MinScale);
}

TEST_F(ShowHeroPicTest, TurningFitsTheSwappedFrameAndReopeningStartsInLandscape) {
    Show({2000.0f, 900.0f});
    m_Pic->ClickRotate();
    // The 2050 by 950 frame is fitted as 950 by 2050, which gives 720 / 2050 = 0.3512. The scale
    // changes at once, while the angle takes several frames.
    EXPECT_NEAR(m_Pic->MinScale, 0.3512f, 1e-4f);
    EXPECT_NEAR(Scale(), 0.3512f, 1e-4f);
    m_Clock.frames(1);
    EXPECT_GT(Angle(), 180.0f);  // on its way to -90
    EXPECT_LT(Angle(), 360.0f);
    m_Clock.advance(0.3f);
    EXPECT_NEAR(Angle(), 270.0f, 0.01f);
    // The next press turns back and restores the landscape fit.
    m_Pic->ClickRotate();
    m_Clock.advance(0.3f);
    EXPECT_NEAR(Angle(), 0.0f, 0.01f);
    EXPECT_NEAR(m_Pic->MinScale, 0.6244f, 1e-4f);

    m_Pic->ClickRotate();
    m_Clock.advance(0.3f);
    // Reopened while turned: the angle is back at 0 without the clock moving. The next press must
    // lead to portrait, which shows that the orientation was reset too and not just the angle.
    Show({2000.0f, 900.0f});
    EXPECT_NEAR(Angle(), 0.0f, 0.01f);
    EXPECT_EQ(m_Pic->m_Orientation, ShowHeroPic::Orientation::Landscape);
    m_Pic->ClickRotate();
    EXPECT_EQ(m_Pic->m_Orientation, ShowHeroPic::Orientation::Portrait);
}

TEST_F(ShowHeroPicTest, TheSpecialPictureLoadsOnceAndIsReleasedByTheOwner) {
    Show({1000.0f, 600.0f});
    m_Pic->ClickSwitchHero();
    m_Clock.frames(2);
    EXPECT_EQ(m_Loads, (std::vector<std::string>{"Assets/Bundles/HeroSP/1101.png"}));
    EXPECT_TRUE(m_Pic->HeroSP_Pic->sceneObject().activeSelf());
    EXPECT_FALSE(m_Pic->m_HeroPic->sceneObject().activeSelf());
    // The frame follows the picture shown: 1200 by 1400 plus 50 each way, where the height sets
    // the scale.
    EXPECT_EQ(m_Pic->ScaleAnsRotObjZize, (Vector2{1250.0f, 1450.0f}));
    EXPECT_FLOAT_EQ(m_Pic->MinScale, 720.0f / 1450.0f);

    m_Pic->ClickSwitchHero();
    EXPECT_TRUE(m_Pic->m_HeroPic->sceneObject().activeSelf());
    EXPECT_EQ(m_Pic->ScaleAnsRotObjZize, (Vector2{1050.0f, 650.0f}));
    // The same hero again: its special picture is still set, nothing loads.
    Show({1000.0f, 600.0f});
    m_Pic->ClickSwitchHero();
    m_Clock.frames(1);
    EXPECT_EQ(m_Loads.size(), 1u);
    EXPECT_TRUE(m_Pic->HeroSP_Pic->sceneObject().activeSelf());

    m_Pic->ReleaseResource();
    // The owner's release passes on the path that was loaded and empties the list.
    EXPECT_EQ(m_Host.Released, (std::vector<std::string>{"Assets/Bundles/HeroSP/1101.png"}));
    EXPECT_TRUE(m_Pic->LoadSprites.empty());
}

TEST_F(ShowHeroPicTest, AMissingSpecialPictureKeepsTheNormalOneAndIsTriedAgain) {
    // Set before the first press, so the load finishes without a picture.
    m_Special = nullptr;
    Show({1000.0f, 600.0f});
    m_Pic->ClickSwitchHero();
    m_Clock.frames(2);
    EXPECT_TRUE(m_Pic->m_HeroPic->sceneObject().activeSelf());
    EXPECT_FALSE(m_Pic->HeroSP_Pic->sceneObject().activeSelf());
    // The switch still counts as made although the normal picture is showing. That is why two
    // presses follow: the first switches back, the second asks for the special picture again and
    // causes the second load.
    EXPECT_TRUE(m_Pic->IsChangeHero);
    m_Pic->ClickSwitchHero();
    m_Pic->ClickSwitchHero();
    m_Clock.frames(1);
    EXPECT_EQ(m_Loads.size(), 2u);
}

TEST_F(ShowHeroPicTest, ATapBringsTheButtonsBackExceptTheOneEndingADrag) {
    Show({1000.0f, 600.0f});
    m_Pic->ClickHideBtn();
    EXPECT_FALSE(m_Pic->ButtonPart->activeSelf());
    Engine::SceneObject& area = m_Pic->CheckHeroDrag->sceneObject();
    Engine::Pointer::send(area, Engine::Pointer::Kind::BeginDrag);
    // Called directly in the middle of a drag, as for the tap that ends one, and ignored. After
    // EndDrag a real tap gets through.
    m_Pic->OpenHideBtn();
    EXPECT_FALSE(m_Pic->ButtonPart->activeSelf());
    Engine::Pointer::send(area, Engine::Pointer::Kind::EndDrag);
    Engine::Pointer::tap(area);
    EXPECT_TRUE(m_Pic->ButtonPart->activeSelf());

    Engine::Pointer::tap(m_Pic->m_CloseBtn->sceneObject());
    EXPECT_FALSE(m_Pic->sceneObject().activeSelf());
}

}  // namespace
}  // namespace Velmo::Testing
