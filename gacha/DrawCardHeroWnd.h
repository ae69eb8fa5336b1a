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

#include "engine/Assets/AssetRef.h"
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
    // The size of a style mark's art.
    static constexpr Velmo::Engine::Vector2 StyleMarkSize{96.0f, 96.0f};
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
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"DrawCardHeroWnd.Scroller"};
    Velmo::Engine::AssetRef<ExceedInfo> ExceedInfoPrefab{"DrawCardHeroWnd.ExceedInfoPrefab"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"DrawCardHeroWnd.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"DrawCardHeroWnd.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StyleAtlas{"DrawCardHeroWnd.StyleAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> DrawCardHeroAtlas{"DrawCardHeroWnd.DrawCardHeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RightArrow{"DrawCardHeroWnd.RightArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LeftArrow{"DrawCardHeroWnd.LeftArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroHP{"DrawCardHeroWnd.HeroHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroATK{"DrawCardHeroWnd.HeroATK"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroSPEED{"DrawCardHeroWnd.HeroSPEED"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroCost{"DrawCardHeroWnd.HeroCost"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"DrawCardHeroWnd.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillComment{"DrawCardHeroWnd.SkillComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillName{"DrawCardHeroWnd.SkillName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AddHP{"DrawCardHeroWnd.AddHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AddATK{"DrawCardHeroWnd.AddATK"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AddSpeed{"DrawCardHeroWnd.AddSpeed"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CardName{"DrawCardHeroWnd.CardName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleA{"DrawCardHeroWnd.StyleA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleB{"DrawCardHeroWnd.StyleB"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Rank{"DrawCardHeroWnd.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementPic{"DrawCardHeroWnd.ElementPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CardBody{"DrawCardHeroWnd.CardBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CardFace{"DrawCardHeroWnd.CardFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CardBackground{"DrawCardHeroWnd.CardBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CardFrame{"DrawCardHeroWnd.CardFrame"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CardRank{"DrawCardHeroWnd.CardRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CardElement{"DrawCardHeroWnd.CardElement"};
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> SelectStylePic{"DrawCardHeroWnd.SelectStylePic"};
    Velmo::Engine::AssetRef<HeroSD> Hero{"DrawCardHeroWnd.Hero"};
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> ExceedPics{"DrawCardHeroWnd.ExceedPics"};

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
    // Filled at run time: the skill cells the list shows now.
    std::vector<Velmo::Engine::Ref<HeroSkillObj>> SkillObjs;
    Velmo::Engine::Ref<HeroSkillObj> m_HeroSkillObj;
    // Filled at run time: the popup made from its template on first use.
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
