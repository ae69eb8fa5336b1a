// The battle-style popup: emblem and texts by style, and its back-key entry.
#include "heroes/StyleInfoWnd.h"

#include <gtest/gtest.h>

#include "tests/ui/TestUIHost.h"
#include "ui/Escape/EscapeEntry.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::StyleType;

class StyleInfoWndTest : public KitTest {
protected:
    StyleInfoWnd& Open(StyleType style) {
        Engine::SceneObject& root = m_Scene.createObject("StyleInfoWnd");
        BuildStyleInfoWnd(root);
        root.setActive(true);
        auto& wnd = *root.getComponent<StyleInfoWnd>();
        std::vector<std::shared_ptr<Engine::Sprite>> emblems;
        for (const char* n : {"Style_Attack", "Style_Curse", "Style_Special"})
            emblems.push_back(std::make_shared<Engine::Sprite>(n));
        wnd.StyleAtlas = std::make_shared<Engine::SpriteAtlas>("Styles", emblems);
        m_Row.Style = style;
        wnd.SetData(&m_Row);
        return wnd;
    }
    GameCore::BattleSystem::BattleStyleSetting m_Row;
};

TEST_F(StyleInfoWndTest, EmblemAndTextsByStyle) {
    struct Case {
        StyleType style;
        const char *emblem, *name, *comment;
        size_t pushed;
    };
    for (const Case& c :
         {Case{StyleType::ATTACK, "Style_Attack", "string#6002", "string#6003", 1},
          Case{StyleType::CURSE, "Style_Curse", "string#6012", "string#6013", 1},
          Case{StyleType::SPECIAL, "Style_Special", "", "", 1}, Case{static_cast<StyleType>(9), "", "", "", 0}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        const size_t before = Stack().ActionStack.size();
        StyleInfoWnd& wnd = Open(c.style);
        EXPECT_EQ(wnd.StyleBg->spriteName(), c.emblem);
        EXPECT_EQ(wnd.StyleName->text(), c.name);
        EXPECT_EQ(wnd.StyleComment->text(), c.comment);
        EXPECT_EQ(Stack().ActionStack.size(), before + c.pushed);
    }
}

TEST_F(StyleInfoWndTest, TheBackKeyClosesIt) {
    EscapeEntry opener;
    opener.Push([] {});
    Engine::Ref<StyleInfoWnd> wnd(&Open(StyleType::GUARD));
    EXPECT_EQ(Stack().ActionStack.size(), 2u);
    BackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(wnd);
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
}

}  // namespace
}  // namespace Velmo::Testing
