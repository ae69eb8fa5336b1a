// The font swap and the following camera: a text gets the game's font only where there is a text
// and a font, and the camera eases a fixed share of the way toward its target each frame.
#include <gtest/gtest.h>

#include <memory>

#include "app/Components/CameraController.h"
#include "app/Components/ChangeFont.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "ui/UIHost.h"

namespace {

using Velmo::Engine::AssetCatalogue;
using Velmo::Engine::Font;
using Velmo::Engine::Label;
using Velmo::Engine::Vector3;

// A host with nothing behind it except asset loading, which goes on to the base class after the
// path is noted. Counting requests separates a load that was never asked for from one that was
// asked for and found no font; the label's font alone looks the same in both cases.
class LoadCountingHost final : public UIHost {
public:
    Velmo::Engine::SceneObject* AlertCanvas() const override { return nullptr; }
    const GameCore::GameSettingContext* Settings() const override { return nullptr; }
    EscapeManager* Escape() const override { return nullptr; }
    Velmo::Engine::RoutineHandle StartCoroutine(Velmo::Engine::Routine) override { return {}; }
    Velmo::Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    std::shared_ptr<Velmo::Engine::AssetRequest> LoadAssetAsync(std::string_view path) override {
        Loads.emplace_back(path);
        return UIHost::LoadAssetAsync(path);
    }
    std::vector<std::string> Loads;
};

// The host is installed as a bare pointer to a member, so the destructor has to take it out before
// the members go. The scene and its components are destroyed after that, with no host installed.
class ChangeFontTest : public testing::Test {
protected:
    ChangeFontTest() { UIHost::Install(&m_Host); }
    ~ChangeFontTest() override {
        UIHost::Install(nullptr);
        // The catalogue is one shared instance, so a font left registered here would still be
        // found by later tests in the same process.
        AssetCatalogue::instance().remove(ChangeFont::FontPath);
    }

    LoadCountingHost m_Host;
    Velmo::Engine::Scene m_Scene;
    Velmo::Engine::ScriptedClock m_Clock{m_Scene};
};

TEST_F(ChangeFontTest, TheGameFontReplacesTheTextsFontWhenItLoads) {
    auto builtin = std::make_shared<Font>("Builtin");
    // ExpectedFont is checked only for rows with a label. The missing font row expects one load
    // and the old font: a failed request must leave the text as it was, not clear its font.
    struct Case {
        const char* Name;
        bool HasText;
        bool FontInBundles;
        bool Preset;
        const char* ExpectedFont;  // "" for none
        size_t Loads;
    } cases[] = {
        {"no text element", false, true, false, "", 0},
        {"font from the bundles", true, true, false, "Font", 1},
        {"missing font", true, false, false, "Builtin", 1},
        {"preset font", true, true, true, "Preset", 0},
    };
    for (const Case& c : cases) {
        // All cases share one scene, so components of earlier rows are still there while later
        // ones run. Clearing the list makes the count cover this row alone, and an earlier
        // component asking again would show up as an extra load.
        m_Host.Loads.clear();
        if (c.FontInBundles)
            AssetCatalogue::instance().registerAsset(ChangeFont::FontPath, std::make_shared<Font>("Font"));
        else
            AssetCatalogue::instance().remove(ChangeFont::FontPath);
        auto& object = m_Scene.createObject(c.Name);
        Label* label = c.HasText ? &object.addComponent<Label>() : nullptr;
        if (label) label->font = builtin;
        auto& change = object.addComponent<ChangeFont>();
        // The preset has to be in place before the first frame runs; the component then uses it
        // and sends no request, hence zero loads in that row.
        if (c.Preset) change.m_LoadFont = std::make_shared<Font>("Preset");
        m_Clock.frames(3);
        EXPECT_EQ(m_Host.Loads.size(), c.Loads) << c.Name;
        if (label) {
            ASSERT_TRUE(label->font) << c.Name;
            EXPECT_EQ(label->font->name(), c.ExpectedFont) << c.Name;
        }
    }
}

class CameraControllerTest : public testing::Test {
protected:
    Velmo::Engine::Scene m_Scene;
    Velmo::Engine::ScriptedClock m_Clock{m_Scene, 1.0f / 60.0f};
};

// The camera starts at the origin and rests at an offset from its target. With the hero at (10, 5,
// 0) the resting point is (11, 5, -15), and a tenth of that is (1.1, 0.5, -1.5) after one frame.
TEST_F(CameraControllerTest, EasesATenthOfTheWayPerFrameAtTheDefaultSpeed) {
    auto& target = m_Scene.createObject("Hero");
    target.transform().setPosition({10.0f, 5.0f, 0.0f});
    auto& camera = m_Scene.createObject("Camera").addComponent<CameraController>();
    camera.target = &target.transform();
    m_Clock.frames(1);
    const Vector3 p = camera.transform().position();
    EXPECT_NEAR(p.x, 1.1f, 1e-4f);
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    EXPECT_NEAR(p.z, -1.5f, 1e-4f);
    // A tenth of the remaining way per frame leaves 0.9 to the power of 600, which is nothing at
    // this tolerance, so the position read is the resting point itself.
    m_Clock.frames(600);
    EXPECT_NEAR(camera.transform().position().x, 11.0f, 1e-3f);
    EXPECT_NEAR(camera.transform().position().z, -15.0f, 1e-3f);
}

TEST_F(CameraControllerTest, WithoutATargetItFollowsTheCharacterIfThereIsOne) {
    auto& stage = m_Scene.createObject("Stage");
    // The character sits below another object, so the lookup must reach past the scene's top
    // level.
    m_Scene.createObject("Character", &stage).transform().setPosition({4.0f, 0.0f, 0.0f});
    auto& follows = m_Scene.createObject("Camera").addComponent<CameraController>();
    m_Clock.frames(1);
    ASSERT_TRUE(follows.target);
    EXPECT_GT(follows.transform().position().x, 0.0f);

    // A second scene is needed because the first one holds a character that the lookup would find.
    Velmo::Engine::Scene empty;
    Velmo::Engine::ScriptedClock clock(empty, 1.0f / 60.0f);
    auto& alone = empty.createObject("Camera").addComponent<CameraController>();
    alone.transform().setPosition({1.0f, 2.0f, 3.0f});
    clock.frames(5);
    EXPECT_FALSE(alone.target);
    // The comparison is exact: without a target the camera must not be moved at all, not even by
    // its resting offset.
    EXPECT_EQ(alone.transform().position(), (Vector3{1.0f, 2.0f, 3.0f}));
}

}  // namespace
