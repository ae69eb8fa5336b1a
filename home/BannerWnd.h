// The banner window the home menu opens over itself: a large banner that slides to the next every
// few seconds with a row of page marks, the list of every banner, a banner's detail view, and the
// home hero's picture. Touching the large banner leads to the draw pool, stage or expeditions it
// advertises; opening the window records its banners as seen.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/BannerSystem/Structure/BannerData.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Tweens/TweenPosition.h"

// One banner of the list.
class BannerObj : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Title{"BannerObj.Title"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TimeText{"BannerObj.TimeText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Mark{"BannerObj.Mark"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> NewPic{"BannerObj.NewPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HotPic{"BannerObj.HotPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Bg{"BannerObj.Bg"};
    std::shared_ptr<Velmo::Engine::Sprite> ImportantBg;
    std::shared_ptr<const GameCore::BannerSystem::Structure::BannerData> BannerData;
    std::function<void(BannerObj*)> ClickAction;

    void SetData(std::shared_ptr<const GameCore::BannerSystem::Structure::BannerData> banner,
                 std::function<void(BannerObj*)> action);
    void ClickObj();
    static void Build(Velmo::Engine::SceneObject& root);
};

// One page mark of the rotation.
class BannerCheckBox : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SelectPic{"BannerCheckBox.SelectPic"};

    void SetSelect(bool open);
    static void Build(Velmo::Engine::SceneObject& root);
};

// An event cell: the event group's picture and title; a touch hands the group on.
class ActivityObj : public Velmo::Engine::Component {
public:
    Velmo::Engine::Ref<Velmo::Engine::Image> m_BannerPic;
    Velmo::Engine::Ref<Velmo::Engine::Label> m_ActivityTitle;
    // The event group, whose id is also the title's text id and names the picture.
    uint32_t m_BannerGroup = 0;
    std::function<void(uint32_t)> m_ClickAction;

    void SetData(std::function<void(uint32_t)> action, uint32_t group);
    void ClickObj();
    static void Build(Velmo::Engine::SceneObject& root);
};

class BannerWnd : public Velmo::Engine::Component {
public:
    using BannerData = GameCore::BannerSystem::Structure::BannerData;
    using BannerPtr = std::shared_ptr<const BannerData>;

    static const std::string Path;
    // The screen router's opener the draw jump calls, which a test replaces.
    struct ScreenActions {
        std::function<void(int64_t)> OpenDrawCardWnd;
    };
    static ScreenActions Screen;
    static ScreenActions ShellScreen();
    // The book shown without one.
    static constexpr uint32_t DefaultHeroBook = 10099;
    static constexpr float ChangeSecs = 3.0f;
    // The slide moves the shown banner towards SlideToX and leaves it parked at SlideEndX.
    static constexpr float SlideToX = 680.0f, SlideEndX = 670.0f;
    static constexpr float ListWidth = 815.0f, ListMinHeight = 310.0f, CellHeight = 75.0f, FirstCellY = -40.0f;

    Velmo::Engine::AssetRef<BannerObj> BannerObjPrefab{"BannerWnd.BannerObjPrefab"};
    Velmo::Engine::AssetRef<BannerCheckBox> BannerCheckBoxPrefab{"BannerWnd.BannerCheckBoxPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ShowBannerPic{"BannerWnd.ShowBannerPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ChangeBannerPic{"BannerWnd.ChangeBannerPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CheckBoxParent{"BannerWnd.CheckBoxParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AllBannerArea{"BannerWnd.AllBannerArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BannerContextArea{"BannerWnd.BannerContextArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BannerObjTrans{"BannerWnd.BannerObjTrans"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BannerTime{"BannerWnd.BannerTime"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BannerTitle{"BannerWnd.BannerTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BannerContext{"BannerWnd.BannerContext"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"BannerWnd.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"BannerWnd.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> HeroPicTweenP{"BannerWnd.HeroPicTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> MainAreaTweenP{"BannerWnd.MainAreaTweenP"};

    Velmo::Engine::AssetRefs<BannerObj> BannerObjs{"BannerWnd.BannerObjs"};
    // The rotation: the banners with a window picture; the list: every banner.
    std::vector<BannerPtr> BannerDatas, AllBanners;
    Velmo::Engine::AssetRefs<BannerCheckBox> BannerCheckBoxs{"BannerWnd.BannerCheckBoxs"};
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    std::vector<std::string> LoadPaths;
    std::map<std::string, std::shared_ptr<Velmo::Engine::Sprite>> LoadHeroPics;
    int32_t BannerIndex = 0;
    float MoveSpeed = 0.3f;
    float LastChangeTime = 0.0f;
    bool SlideRunning = false;

    std::function<void()> CloseAction{};
    std::function<void()> ResetBannerInfoAction{};
    std::function<void()> TransformPageAction{};
    bool IsClickClose = false;

    // Ends once the window is shown and filled; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction,
                                         std::function<void()> resetBannerInfo, std::function<void()> transformPageAction,
                                         const GameCore::HeroSystem::HeroBookSetting* herobook);

    Velmo::Engine::Routine SetData(const GameCore::HeroSystem::HeroBookSetting* herobook);
    void SetBannerInfo();
    Velmo::Engine::Routine LoadHeroPic(const GameCore::HeroSystem::HeroBookSetting* heroBook);
    void InitializeBanner();
    void SetBanner();
    void SetCheckBox();
    void SetBannerObj();
    Velmo::Engine::Routine LoopBannerShow();
    Velmo::Engine::Routine ChangeBanner();

    void ClickBanner();
    void ClickBannerObj(BannerObj* obj);
    void BackToAllBanner();
    void CloseWnd();
    void ReleaseResource();

protected:
    void onDestroy() override;

private:
    float Now() const;
    Velmo::Engine::Routine LoadSprite(Velmo::Engine::Ref<Velmo::Engine::Image> image, std::string path,
                                      Velmo::Engine::Vector3 at);
    // Leaves for another screen through the hand-over, behind one loading mask.
    void Jump(std::function<void()> open);

    EscapeEntry m_Escape;
    // The back key stays dead until the window is filled, and while a jump's mask comes up.
    EscapeLock m_EscapeLock;
};
