// The hero preview popup: what a hero would be like at a given level and exceed count without the
// player owning it. The stats come from a battle hero built from a temporary record; the player
// switches style, selects a skill and, with several heroes, steps through them with wrapping
// arrows. The opener shows the loading mask; the popup takes it away once the first hero stands.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "heroes/ExceedInfo.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroSD.h"
#include "heroes/HeroSkillObj.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/OwnMask.h"

class DrawCardHeroWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    static const std::string Path;
    // Every row of the skill list is this high.
    static constexpr float CellHeight = 75.0f;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    // Inputs.
    std::vector<const GameCore::HeroSystem::HeroSetting*> HeroXmls;
    bool IsMaxMode = false;
    int32_t Level = 1;
    int32_t Exceed = 0;
    std::function<void()> BackAction;
    int32_t Index() const { return m_Index; }
    // Wraps: at or past the end gives 0, below 0 the last index.
    void SetIndex(int32_t value);

    // The skill list; its cells are copies of its HeroSkillObj template.
    Velmo::Engine::Ref<Velmo::Engine::RecyclingList> Scroller;
    Velmo::Engine::Ref<ExceedInfo> ExceedInfoPrefab;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"DrawCardHeroWnd.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"DrawCardHeroWnd.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StyleAtlas{"DrawCardHeroWnd.StyleAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> DrawCardHeroAtlas{"DrawCardHeroWnd.DrawCardHeroAtlas"};
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> RightArrow, LeftArrow;
    Velmo::Engine::Ref<Velmo::Engine::Label> HeroHP, HeroATK, HeroSPEED, HeroCost, HeroLevel, SkillComment, SkillName,
        AddHP, AddATK, AddSpeed, CardName;
    Velmo::Engine::Ref<Velmo::Engine::Image> StyleA, StyleB, Rank, ElementPic, CardBody, CardFace, CardBackground,
        CardFrame, CardRank, CardElement;
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> SelectStylePic;
    Velmo::Engine::Ref<HeroSD> Hero;
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> ExceedPics;

    // State.
    const GameCore::HeroSystem::HeroSetting* HeroXml = nullptr;
    std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData> DBHero;
    std::shared_ptr<GameCore::BattleSystem::Model::BattleHero> BHero;
    bool IsStyleA = true;
    int32_t MaxLevel = 1;
    std::map<std::string, std::shared_ptr<Velmo::Engine::Sprite>> HeroPics;
    // The small-character sprite sets by folder; like HeroPics, kept until the popup closes.
    std::map<std::string, std::vector<std::shared_ptr<Velmo::Engine::Sprite>>> HeroSDs;
    std::vector<StrengthSkillInfo> StrengthSkillInfos;
    std::vector<Velmo::Engine::Ref<HeroSkillObj>> SkillObjs;
    Velmo::Engine::Ref<HeroSkillObj> m_HeroSkillObj;
    Velmo::Engine::Ref<ExceedInfo> ExceedInfoWnd;

    // Opens the popup under `parent` from its asset; the opener has shown the loading mask.
    static void Open(Velmo::Engine::SceneObject& parent, std::vector<uint32_t> heroIds, bool isMaxMode, int32_t level,
                     int32_t exceed, std::function<void()> backAction, int32_t index = 0);

    // The skill groups in list order: normal and ultimate first, then active, then buff and
    // trigger, then any other kind; by group id within a kind.
    static std::vector<uint32_t> SortSkillGroups(std::vector<uint32_t> groups);

    void ClickChangeHero(int addValue);
    void ClickRightArrow() { ClickChangeHero(1); }
    void ClickLeftArrow() { ClickChangeHero(-1); }
    void ClickStyle(bool isStyleA);
    void ClickStyleA() { ClickStyle(true); }
    void ClickStyleB() { ClickStyle(false); }
    void ClickSkillObj(HeroSkillObj& obj);
    void OpenExceedInfo();
    void ClickBack();

    int cellCount() const override { return static_cast<int>(StrengthSkillInfos.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine StartUp();
    Velmo::Engine::Routine ChangeHero();
    Velmo::Engine::Routine LoadPictures();
    Velmo::Engine::Routine LoadPicture(std::string path);
    Velmo::Engine::Routine LoadSD(std::string folder);
    Velmo::Engine::Routine SelectFirstSkill();
    void BuildSample();
    void UpdateHeroInfo();
    void UpdateStyleInfo();
    void SetSD();
    void SetSkillObj();
    void UpdateSkillText();

    int32_t m_Index = 0;
    EscapeEntry m_Escape;
    // The opener's mask until the first hero stands, then the mask of each change of hero.
    Kit::OwnMask m_Mask;
    Velmo::Engine::RoutineHandle m_FirstSkill;
    bool m_Closed = false;
};

void BuildDrawCardHeroWnd(Velmo::Engine::SceneObject& root);
