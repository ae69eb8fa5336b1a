// The paged help overlay: one asset holds the pages of every feature; the arguments choose the
// feature, the first page and whether pages can be turned. At most one overlay is open; asking
// again while it is open refills it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "ui/Escape/EscapeEntry.h"

struct HelpWndInfo {
    GameCore::GuideSystem::DispersionGroup DispersionGroup = GameCore::GuideSystem::DispersionGroup::None;
    int OpenPage = 0;
    std::function<void()> CloaseAction{};
    // When false an arrow tap closes the overlay.
    bool CanChangePage = true;
    bool OpenLeftArrow = true;
    bool ShowPage = true;
};

class HelpWnd : public Velmo::Engine::Component {
public:
    using SceneObjectRef = Velmo::Engine::Ref<Velmo::Engine::SceneObject>;

    static const std::string Path;
    static Velmo::Engine::Ref<HelpWnd> Instance;

    SceneObjectRef LeftArrow;
    SceneObjectRef RightArrow;
    SceneObjectRef BattlePart;
    std::vector<SceneObjectRef> BattlePics;
    SceneObjectRef HeroPart;
    std::vector<SceneObjectRef> HeroPics;
    SceneObjectRef BadgePart;
    std::vector<SceneObjectRef> BadgePics;
    SceneObjectRef GuildPart;
    std::vector<SceneObjectRef> GuildPics;
    SceneObjectRef ShopPart;
    std::vector<SceneObjectRef> ShopPics;
    SceneObjectRef ExplorePart;
    std::vector<SceneObjectRef> ExplorePics;
    SceneObjectRef PresidentPart;
    std::vector<SceneObjectRef> PresidentPics;
    SceneObjectRef DrawCardPart;
    std::vector<SceneObjectRef> DrawCardPics;
    SceneObjectRef FastPassPart;
    std::vector<SceneObjectRef> FastPassPics;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Page{"HelpWnd.Page"};
    std::function<void()> CloseAction;
    std::vector<SceneObjectRef> ShowGuidePics;
    int NowPage = 0;
    GameCore::GuideSystem::DispersionGroup DispersionGroup = GameCore::GuideSystem::DispersionGroup::None;
    HelpWndInfo Info;

    int MaxPage() const { return static_cast<int>(ShowGuidePics.size()) - 1; }

    // Loads the overlay under `parent` unless one is open, then shows it with `info`. A missing
    // asset ends without an overlay.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, HelpWndInfo info);

    void SetData(HelpWndInfo info);
    // The arrows: -1 and +1.
    void ClickChangePage(int addPage);
    void ClickLeft() { ClickChangePage(-1); }
    void ClickRight() { ClickChangePage(1); }
    void CloseWnd();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void DrawPage();
    void DrawArrows();

    EscapeEntry m_Escape;
};
