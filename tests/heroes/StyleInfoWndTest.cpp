// The battle-style popup: emblem and texts by style, and its back-key entry.
#include "heroes/StyleInfoWnd.h"

#include <gtest/gtest.h>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Escape/EscapeEntry.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::StyleType;

// Loads the popup's prefab, instantiates it in the test scene and fills it from a style row, then
// compares its widgets and the depth of the back-key stack with what that style should give. Both
// tests go through Open, which builds a new window on each call and closes none. The back-key test
// works with the same stack that filling the window pushes to.
class StyleInfoWndTest : public KitTest {
protected:
    StyleInfoWnd& Open(StyleType style) {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(StyleInfoWnd::Path);
        EXPECT_TRUE(prefab);
        Engine::SceneObject& root = m_Scene.instantiate(prefab->root(), nullptr);
        root.setActive(true);
        auto& wnd = *root.getComponent<StyleInfoWnd>();
        m_Row.Style = style;
        wnd.SetData(&m_Row);
        return wnd;
    }
    // SetData gets this member's address, so the row has to live as long as the window may read
    // it; another Open rewrites the same row.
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
          Case{StyleType::GUARD, "Style_Guard", "string#6008", "string#6009", 1},
          Case{StyleType::SPECIAL, "Style_Special", "", "", 1}, Case{static_cast<StyleType>(9), "", "", "", 0}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        // The loop closes no window, so the depth is taken afresh for each case and the growth
        // alone is compared.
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
    // The frame lets the closed window go, after which the Ref reads false; the opener's own entry
    // stays.
    m_Clock.frames(1);
    EXPECT_FALSE(wnd);
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
}

}  // namespace
}  // namespace Velmo::Testing
