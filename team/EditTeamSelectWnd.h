// The hero picker of a team slot or of an own support slot: the player's heroes, two a row, sorted
// by a key in either direction, with marks for heroes in use, on an expedition or over the cost
// limit; beside the list a detail panel of the hero under the cursor (stats, styles, skill strip
// and the animated figure). It marks and returns a choice; the caller decides. In team mode the
// list starts with a take-off cell. It closes by destroying itself.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/ScrollRect.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"
#include "gamecore/HeroSystem/Element.h"
#include "heroes/HeroSD.h"
#include "heroes/HeroManager.h"
#include "team/EditHeroUnit.h"
#include "team/EditSkillObj.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/OwnMask.h"
#include "ui/Kit/Request.h"
#include "ui/Widgets/LongPressEvent.h"

class FilterWnd;
class HeroLinkOverlay;
class StyleInfoWnd;
class ExceedInfo;
class Team;
class EditSupportWnd;

class EditTeamSelectWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using HeroPtr = EditHeroUnit::HeroPtr;
    using EditType = EditTeamSelectEditType;
    using EditTeamPtr = std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>;
    using EditDataPtr = std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditData>;
    using Element = GameCore::HeroSystem::Element;
    using SpritePtr = std::shared_ptr<Velmo::Engine::Sprite>;
    using SpriteLoad = std::shared_ptr<AssetLoader::LoadAssetOperation<Velmo::Engine::Sprite>>;
    enum class SortType : int32_t { LEVEL = 0, RANK = 1, ELEMENT = 2, HP = 3, ATTACK = 4 };

    static constexpr const char* Path = "GUI/EditTeam/EditTeamSelectWnd";
    static constexpr const char* SortKey = "EditTeamSortKey";
    static constexpr const char* IsReverseKey = "EditTeamIsReverse";
    static constexpr float RowHeight = 100.0f;
    static constexpr float FigureFrameRate = 8.0f;
    // The tutorial's two heroes, put first while it runs.
    static constexpr uint32_t GuideFirstSubGroup = 10098;
    static constexpr uint32_t GuideSecondSubGroup = 10099;

    // Loads one figure frame; the shell's asset loader unless a test replaces it.
    static inline std::function<SpriteLoad(const std::string&)> Loader = [](const std::string& path) {
        return AssetLoader::LoadAsync<Velmo::Engine::Sprite>(path);
    };

    // The openers behind the team page's and the support page's seams: each makes the picker on
    // first use, hides it and opens it inside the loading mask its caller put up.
    static void OpenForTeam(Team& page, EditTeamPtr team, Velmo::Guid hero, std::function<void(HeroPtr)> action);
    static void OpenForSupport(EditSupportWnd& page, Element element, Velmo::Guid hero,
                               std::function<void(HeroPtr)> action);

    // The level against its cap, as rich text.
    static std::string LevelText(int32_t level, int32_t cap);
    // The skill strip's width for a number of skills.
    static float StripWidth(size_t count);
    // The list order of a collection of heroes: sorted by the key (then hero id ascending), the
    // tutorial's heroes first while it runs, and in team mode the take-off entry at the head.
    static std::vector<HeroPtr> SortHeroList(const std::vector<HeroPtr>& heroes, int32_t sortIndex, bool isReverse,
                                             bool teamMode, bool guide);

    // State of the list.
    EditType m_EditType = EditType::EDITHERO;
    EditTeamPtr m_EditTeamData;
    std::vector<EditDataPtr> m_EditDatas;
    std::vector<Velmo::Guid> m_SelectHero;
    std::vector<HeroPtr> m_HeroLists;
    HeroPtr m_Hero;
    HeroPtr OldHero;
    uint32_t OldPosHero = 0;
    bool ReleasePosHero = false;
    std::function<void(HeroPtr)> m_ClickAction;
    Element m_Attribute = Element::NONE;
    int32_t SortIndex = 0;
    bool IsReverse = false;
    std::vector<std::string> Options;
    int32_t NumberOfCellsPerRow = 2;
    Velmo::Engine::Ref<FilterWnd> m_FilterWnd;

    // State of the detail panel.
    bool m_IsStyleA = true;
    std::vector<StrengthSkillInfo> StrengthSkillInfos, NormalSkillInfos, InitativeSkillInfos, PassiveSkillInfos,
        BadgeSkillInfos;
    std::vector<Velmo::Engine::Ref<EditSkillObj>> m_SkillObjs;
    Velmo::Engine::Ref<EditSkillObj> m_TargetSkill;
    std::map<uint32_t, std::vector<SpritePtr>> LoadHeroSDs;
    std::map<std::string, std::string> LoadPaths;
    Velmo::Engine::Ref<HeroLinkOverlay> m_HeroLinkOverlay;

    // The list's parts.
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"EditTeamSelectWnd.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"EditTeamSelectWnd.SortText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ChangeWord{"EditTeamSelectWnd.ChangeWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReversePic{"EditTeamSelectWnd.ReversePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> ChangeButton{"EditTeamSelectWnd.ChangeButton"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ChangePic{"EditTeamSelectWnd.ChangePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> Group{"EditTeamSelectWnd.Group"};
    Velmo::Engine::AssetRef<Velmo::Engine::Canvas> WndCanvas{"EditTeamSelectWnd.WndCanvas"};
    Velmo::Engine::AssetRef<FilterWnd> FilterWndPrefab{"EditTeamSelectWnd.FilterWndPrefab"};
    std::string GrayShader = "UI/Gray";

    // The detail panel's parts.
    Velmo::Engine::Ref<Velmo::Engine::Label> m_HeroName, HeroLevel, HeroHP, HeroATK, HeroSPEED, HeroCost,
        HeroFavorabilityLevel, NextLevelNeedExp, SkillName, SkillLevel, SkillCD, SkillComment;
    Velmo::Engine::Ref<Velmo::Engine::Image> ExpBar, m_StyleA, m_StyleB, m_Rank, m_AttributeBall;
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> ExceedPics, m_SelectStyles;
    Velmo::Engine::Ref<HeroSD> m_HeroSD;
    Velmo::Engine::Ref<Velmo::Engine::ScrollRect> m_SkillScrollRect;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_SkillObjTrans, LeftBlack, LeftYellow, RightBlack, RightYellow;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"EditTeamSelectWnd.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"EditTeamSelectWnd.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StyleAtlas{"EditTeamSelectWnd.StyleAtlas"};
    Velmo::Engine::AssetRef<LongPressEvent> LongPressStyleAEvent{"EditTeamSelectWnd.LongPressStyleAEvent"};
    Velmo::Engine::AssetRef<LongPressEvent> LongPressStyleBEvent{"EditTeamSelectWnd.LongPressStyleBEvent"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickStyleSound{"EditTeamSelectWnd.ClickStyleSound"};
    Velmo::Engine::AssetRef<EditSkillObj> EditSkillObjPrefab{"EditTeamSelectWnd.EditSkillObjPrefab"};
    Velmo::Engine::AssetRef<StyleInfoWnd> StyleInfoWndPrefab{"EditTeamSelectWnd.StyleInfoWndPrefab"};
    Velmo::Engine::AssetRef<ExceedInfo> ExceedInfoPrefab{"EditTeamSelectWnd.ExceedInfoPrefab"};

    // Opening, called by the openers.
    void InitialSelfTeam(EditTeamPtr editData, Velmo::Guid selectHero, std::function<void(HeroPtr)> action);
    void InitialSupportTeam(Velmo::Guid selectHero, std::function<void(HeroPtr)> action, Element attribute);
    void SetSortingOrder(int32_t order);
    // A take-off of the slot's hero succeeded.
    void ReleaseEditTeamCallBack();
    // Closed and gone at the end of the frame.
    bool Closing() const { return m_Closed; }

    // The list's controls.
    void ClickOKBtn();
    void ClickCloseWnd();
    void ClickSelectSort();
    void SortSelectChange(int index);
    void ClickReverseBtn();
    void ClickHeroCallBack(EditHeroUnit& cell);
    void RefreshHero(const HeroPtr& hero);
    void ReleaseTeam(EditHeroUnit* cell);
    // The tutorial's tap on the second cell of the second row.
    void GuideClickHero();
    // The row of a data index, when it is shown.
    MultiHeroUnits* RowAt(int32_t dataIndex) const;

    // The detail panel.
    void SetElement(const HeroPtr& hero);
    void SetSkillObj(const HeroPtr& hero);
    void SetExceedPic();
    Velmo::Engine::Routine WaitHeroLoad(HeroPtr hero);
    void ClickStyleA() { ClickStyle(true); }
    void ClickStyleB() { ClickStyle(false); }
    void LongPressStyleA() { LongPressStyle(true); }
    void LongPressStyleB() { LongPressStyle(false); }
    void ClickStyle(bool isStyleA);
    void LongPressStyle(bool isStyleA);
    void ClickNextSkill();
    void ClickLastSkill();
    void ClickExceed();
    void OpenHeroLink();
    void SetSkillArrow();
    void ClickSkillObj(EditSkillObj& cell);
    void LongPressSkillObj(EditSkillObj& cell);

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_FilterWnd);
        v(m_SkillObjs);
        v(m_TargetSkill);
        v(m_HeroLinkOverlay);
    }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void Initialize();
    void BuildList(const std::vector<HeroPtr>& heroes);
    std::vector<HeroPtr> SupportCandidates(Element attribute) const;
    void Reload(bool keepScroll);
    void SetSortText();
    void TurnReversePic();
    void SetSkillText();
    void SelectSkill(int32_t index);
    void PlayFigure();
    void SetData(std::vector<EditDataPtr> editDatas);
    void SetData(Velmo::Guid selectHero, Element attribute);
    void StartHeroSwitch(HeroPtr hero);
    void CloseOwnMask();
    void DestroyWnd();
    Velmo::Engine::Routine SelfTeamRoutine(std::vector<EditDataPtr> editDatas);
    Velmo::Engine::Routine SupportTeamRoutine(Velmo::Guid selectHero, Element attribute);
    Velmo::Engine::Routine WaitClickHero(HeroPtr hero);

    Velmo::Engine::RoutineHandle m_HeroLoad;
    // A loading mask is up that this picker lifts: its opener's, or its own for a hero switch.
    Kit::OwnMask m_Mask;
    bool m_Closed = false;
    EscapeEntry m_Escape;
    Kit::Request m_Release;
};

void BuildEditTeamSelectWnd(Velmo::Engine::SceneObject& root);
