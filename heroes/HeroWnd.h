// The hero screen as the screen router opens it: the hero list when no hero is given, the detail
// area for a chosen one, and the ways back to where it was opened from.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

class HeroSelectList;

// The hero window's opening arguments.
struct HeroWndInfo {
    enum class TabType : int32_t { ATTRIBUTE = 0, STYLE = 1, SKILL = 2, ADDEXP = 3, RANKUP = 4 };
    TabType StartTabType = TabType::ATTRIBUTE;
    std::shared_ptr<const GameCore::HeroSystem::Protocols::Structure::HeroData> SelectHeroData{};
    std::function<void()> BackAction{};
    std::function<void()> StartBattleAction{};
    bool CanOpenSourceWnd = true;
};

class HeroWnd : public Velmo::Engine::Component {
public:
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    static const std::string Path;

    // Exactly one of the two is shown.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> SelectAdventurerPart;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> AdventurerDataPart;
    Velmo::Engine::Ref<HeroSelectList> HeroSelectListPrefab;
    Velmo::Engine::Ref<HeroSelectList> SelectList;

    HeroWndInfo HeroWndOpenInfo{};
    HeroPtr NowHero;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, HeroWndInfo info);
    using TabType = HeroWndInfo::TabType;
    void SetData(HeroWndInfo info);

    void OpenSelectWnd();
    void SelectHeroBack(const HeroPtr& hero);
    void ClickBackBtn();
    void ClickHomeBtn();
    void CloseWnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(SelectList);
    }

protected:
    void onDestroy() override;

private:
    void ShowDetail();
    void PushEscape(std::function<void()> action);

    // The back-key stack's depth below this window's own entries, which all go when it closes.
    size_t m_EscapeBase = 0;
    bool m_EscapeBaseSet = false;
};
