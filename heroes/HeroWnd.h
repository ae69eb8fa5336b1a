// The hero screen as the screen router opens it: the hero list when no hero is given, otherwise one
// hero in detail with its header, pictures, tap voices, tab marks and five tab panels; the arrows
// step through the heroes in list order, and the ways back lead to where it was opened from.
#pragma once

#include <array>
#include <deque>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Assets/AssetLoader.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "equipment/SourceMaterialInfo.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/HeroSystem/VoiceSetting.h"
#include "heroes/HeroManager.h"
#include "platform/EventSource.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"

class ExceedInfo;
class HeroAddExpWnd;
class HeroAttributeWnd;
class HeroRankupWnd;
class HeroSelectList;
class HeroSD;
class HeroStrengthenSkillWnd;
class HeroStyleWnd;
class ShowHeroPic;
class StyleInfoWnd;
struct HelpWndInfo;

// The hero window's opening arguments.
struct HeroWndInfo {
    enum class TabType : int32_t { ATTRIBUTE = 0, STYLE = 1, SKILL = 2, ADDEXP = 3, RANKUP = 4 };
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    TabType StartTabType = TabType::ATTRIBUTE;
    std::shared_ptr<const GameCore::HeroSystem::Protocols::Structure::HeroData> SelectHeroData{};
    std::function<void()> BackAction{};
    // The heroes the arrows step through, in this order; empty: all, in the list's order.
    std::vector<HeroPtr> EditHeros{};
    std::function<void()> StartBattleAction{};
    bool CanOpenSourceWnd = true;
    // A material-source context to resume: its hero, tab and style are taken.
    std::optional<SourceMaterialInfo> SourceInfo{};
};

class HeroWnd : public Velmo::Engine::Component {
public:
    using HeroPtr = HeroWndInfo::HeroPtr;
    using TabType = HeroWndInfo::TabType;
    using SpritePtr = std::shared_ptr<Velmo::Engine::Sprite>;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using Action = std::function<void()>;
    static const std::string Path;
    static constexpr size_t TabCount = 5;

    // What the window asks of the screen router; tests answer at once instead.
    struct ScreenActions {
        std::function<void(Action)> IntoChangeMask;  // the LOADING mask with blur, then the action
        std::function<void()> OutChangeMask;
        std::function<void()> OpenMainWnd;
        std::function<void(const HelpWndInfo&)> OpenHelpWnd;
        std::function<void(uint32_t)> Alert;
    };
    static ScreenActions Screen;
    static ScreenActions ShellScreen();
    // How a picture or figure frame is loaded; the shell's asset loader unless a test replaces it.
    using PictureLoad =
        std::function<std::shared_ptr<AssetLoader::LoadAssetOperation<Velmo::Engine::Sprite>>(const std::string&)>;
    static PictureLoad PictureLoader;

    // Exactly one of the two is shown.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectAdventurerPart{"HeroWnd.SelectAdventurerPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AdventurerDataPart{"HeroWnd.AdventurerDataPart"};
    Velmo::Engine::AssetRef<HeroSelectList> HeroSelectListPrefab{"HeroWnd.HeroSelectListPrefab"};
    // The list copied from its template at the first opening.
    Velmo::Engine::Ref<HeroSelectList> SelectList;

    // Header.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"HeroWnd.HeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"HeroWnd.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Rank{"HeroWnd.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementPic{"HeroWnd.ElementPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleA{"HeroWnd.StyleA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleB{"HeroWnd.StyleB"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"HeroWnd.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"HeroWnd.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StyleAtlas{"HeroWnd.StyleAtlas"};
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> ExceedPics{"HeroWnd.ExceedPics"};
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> SelectStylePic{"HeroWnd.SelectStylePic"};
    // Pictures.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroObj{"HeroWnd.HeroObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"HeroWnd.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"HeroWnd.HeroFace"};
    // The picture group's tap motion ("touch 0").
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> HeroAnimator{"HeroWnd.HeroAnimator"};
    Velmo::Engine::Ref<HeroSD> m_HeroSD;
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickStyleSound{"HeroWnd.ClickStyleSound"};
    // Tabs and their marks and locks.
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> Tabs{"HeroWnd.Tabs"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> EquipBtnImage{"HeroWnd.EquipBtnImage"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> SkillBtnImage{"HeroWnd.SkillBtnImage"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> LevelBtnImage{"HeroWnd.LevelBtnImage"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> RankupBtnImage{"HeroWnd.RankupBtnImage"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EquipMark{"HeroWnd.EquipMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SkillMark{"HeroWnd.SkillMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LevelMark{"HeroWnd.LevelMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankupMark{"HeroWnd.RankupMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroRankUpLock{"HeroWnd.HeroRankUpLock"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SkillLevelUpLock{"HeroWnd.SkillLevelUpLock"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StyleParent{"HeroWnd.StyleParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ArrowArea{"HeroWnd.ArrowArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ShowHeroBtn{"HeroWnd.ShowHeroBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BackBtn{"HeroWnd.BackBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BaseBackground{"HeroWnd.BaseBackground"};
    // What the panels are handed: the level text's scale tween and the background's position tween.
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> LevelupTweenScale{"HeroWnd.LevelupTweenScale"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> BaseBackgroundTweenP{"HeroWnd.BaseBackgroundTweenP"};
    // Where the material-source window, the picture viewer and the exceed popup are made.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SourceWndParent{"HeroWnd.SourceWndParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ShowHeroPicPart{"HeroWnd.ShowHeroPicPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExceedInfoPart{"HeroWnd.ExceedInfoPart"};

    HeroWndInfo HeroWndOpenInfo{};
    HeroPtr NowHero;
    TabType NowTabType = TabType::ATTRIBUTE;
    bool IsStyleA = true;
    bool IsPlayVoice = false;
    bool IsSelectEquip = false;
    std::vector<HeroInfo> AllHeros;
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    std::vector<const GameCore::HeroSystem::VoiceSetting*> HeroClickVoices;

    // Each tab's panel: created once on first use, then only shown and hidden.
    std::array<Velmo::Engine::Ref<Velmo::Engine::SceneObject>, TabCount> Panels{};
    // Templates of the panels and popups, and the copies made of them.
    Velmo::Engine::AssetRef<HeroAttributeWnd> HeroAttributeWndPrefab{"HeroWnd.HeroAttributeWndPrefab"};
    Velmo::Engine::Ref<HeroAttributeWnd> AttributeWnd;
    Velmo::Engine::AssetRef<HeroStrengthenSkillWnd> HeroStrengthenSkillWndPrefab{
        "HeroWnd.HeroStrengthenSkillWndPrefab"};
    Velmo::Engine::Ref<HeroStrengthenSkillWnd> SkillWnd;
    Velmo::Engine::AssetRef<HeroAddExpWnd> HeroAddExpWndPrefab{"HeroWnd.HeroAddExpWndPrefab"};
    Velmo::Engine::Ref<HeroAddExpWnd> AddExpWnd;
    Velmo::Engine::AssetRef<HeroRankupWnd> HeroRankupWndPrefab{"HeroWnd.HeroRankupWndPrefab"};
    Velmo::Engine::Ref<HeroRankupWnd> RankupWnd;
    Velmo::Engine::AssetRef<HeroStyleWnd> HeroStyleWndPrefab{"HeroWnd.HeroStyleWndPrefab"};
    Velmo::Engine::Ref<HeroStyleWnd> StyleWnd;
    Velmo::Engine::AssetRef<ExceedInfo> ExceedInfoPrefab{"HeroWnd.ExceedInfoPrefab"};
    // The popup and the viewer copied from their templates when first opened.
    Velmo::Engine::Ref<ExceedInfo> ExceedInfoWnd;
    Velmo::Engine::AssetRef<ShowHeroPic> ShowHeroPicPrefab{"HeroWnd.ShowHeroPicPrefab"};
    Velmo::Engine::Ref<ShowHeroPic> ShowHeroPicWnd;
    Velmo::Engine::AssetRef<StyleInfoWnd> StyleInfoWndPrefab{"HeroWnd.StyleInfoWndPrefab"};

    // Picture caches per hero book, and the path of every picture kept, whose bundle reference the
    // close gives back.
    std::map<std::string, std::string> LoadPaths;
    std::map<uint32_t, std::map<std::string, SpritePtr>> LoadHeroPics;
    std::map<uint32_t, std::vector<SpritePtr>> LoadHeroSDs;
    std::map<std::string, SpritePtr> HeroSprites;
    std::vector<SpritePtr> SDSprites;

    // Ends once the window has opened (with its first hero shown); a missing asset ends it without
    // a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, HeroWndInfo info);
    static bool HeroRankUpIsOpen();
    static bool SkillLevelUpIsOpen();

    Velmo::Engine::Routine SetData(HeroWndInfo info);
    void RefreshHeroList();
    Velmo::Engine::Routine WaitHeroLoad();
    void NextHero();
    void PreviousHero();

    void OpenSelectWnd();
    void SelectHeroBack(const HeroPtr& hero);
    void ClickBackBtn();
    void ClickHomeBtn();
    void CloseWnd();

    void UpdateHeroInfo();
    void UpdatePrompt();
    Velmo::Engine::Routine LoadHeroPicAsync(const GameCore::HeroSystem::HeroBookSetting* heroBook, std::string faceId);
    void ClickHero();
    void PlayVoiceEnd();

    void ClickTabBtn(int32_t target);
    void SetTabArea();
    void SelectEquip(bool open);
    void ClickStyle(bool isStyleA);
    void ClickStyleA() { ClickStyle(true); }
    void ClickStyleB() { ClickStyle(false); }
    void LongPressStyle(bool isStyleA);
    void CloseAddExpPrompt();
    void OpenHelpWnd();
    void OpenExceedInfo();
    void ShowHero();
    // Hands the window to the running tutorial, whose steps drive it.
    void CheckGuide();
    // Tutorial steps; each acts only when the part it uses exists.
    void GuideSelectHero();
    void GuideClickStyleB() { ClickStyle(false); }
    void GuideSelectAddEXPItem();
    // The style tab's tutorial steps, passed on to the tab while it shows.
    void GuideEquipBadge();
    void GuideSelectBadge();
    void GuideClickChangeBadgeBtn();
    void GuideCloseEquipGetSkillWnd();
    void GuideClickCrystal();
    void GuideSelectCrystal();
    void GuideClickCrystalBtn();
    // The where-to-get-material window over the window, asked by the skill and rank-up panels.
    void OpenSourceWnd(const SourceMaterialInfo& info);
    void CloseSourceWnd();
    void SourceStartBattle();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(SelectList);
        for (auto& panel : Panels) v(panel);
        v(AttributeWnd);
        v(SkillWnd);
        v(AddExpWnd);
        v(RankupWnd);
        v(StyleWnd);
        v(ExceedInfoWnd);
        v(ShowHeroPicWnd);
    }

protected:
    void onDisable() override;

private:
    void SetTabButtons();
    void SendPendingExp();
    void CloseViewer();
    void OpenPanel(TabType tab);
    void ShowHeroAfterMask();
    void EndHeroLoad();
    void StyleAnimation();
    void StopVoice();
    void ShowBaseFace(bool place);
    void RefreshAfterReply(bool reread, bool marks, bool header);
    void ListenToReplies();
    void PushWayToList();
    bool HasItemSource(const SourceMaterialInfo& info) const;
    void StartSourceWnd(SourceMaterialInfo info);
    Velmo::Engine::Routine VoiceRoutine(const GameCore::HeroSystem::VoiceSetting* voice);
    Velmo::Engine::Routine LoadSprite(std::string path, std::map<std::string, SpritePtr>& into, std::string key);

    Velmo::Engine::RoutineHandle m_VoiceRoutine;
    bool m_VoiceStarted = false;
    Kit::Subscriptions m_Events;

    // The window's own back-key entries, which all go when it closes: the way out (back to the
    // opener, or home from the list), one way back to the list per hero shown from it, the picture
    // viewer's and the where-to-get window's.
    EscapeEntry m_Escape;
    std::deque<EscapeEntry> m_WaysToList;
    EscapeEntry m_ViewerEscape, m_SourceEscape;
    // The back key waits while a hero is being shown, from the rising of its mask to the end of the
    // showing: pressed meanwhile, it would open the list under the mask and the hero would then be
    // shown over it or leave a stale way back to the list.
    EscapeLock m_ShowingLock;
    int m_HeroLoads = 0;
    // The close has given back the pictures' references.
    bool m_Closed = false;
};
