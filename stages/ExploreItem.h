// Pieces of a destination card: a reward icon whose amount counts up, with a tap and a long press,
// and a hero slot of the detail panel.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Pointer.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/ItemSetting.h"

class ExploreItem : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    static constexpr float CountSeconds = 0.3f;
    static constexpr float LongPressSeconds = 0.5f;
    static constexpr float BadgeScale = 0.75f;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"ExploreItem.ItemPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemAmount{"ExploreItem.ItemAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"ExploreItem.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankObj{"ExploreItem.RankObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ProbPrompt{"ExploreItem.ProbPrompt"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"ExploreItem.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"ExploreItem.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"ExploreItem.CrystalAtlas"};

    std::function<void(ExploreItem&)> ClickAction;
    std::function<void(ExploreItem&)> LongPressAction;
    bool LongPressTriggered = false;
    const GameCore::ItemSystem::ItemSetting* ItemXml = nullptr;

    // What the count shows at that share of its time: the eased share of the amount, truncated.
    static uint32_t CountValue(uint32_t amount, float elapsed);
    // Money and free points are stored in units of the row's first parameter.
    static uint32_t ShownAmount(const GameCore::ItemSystem::ItemSetting& row, uint32_t amount);

    void SetData(uint32_t itemID, int32_t prob);
    void SetAmount(uint32_t amount);
    void ClearAmount();

    void onPointerDown(const Velmo::Engine::PointerEventData&) override;
    void onPointerUp(const Velmo::Engine::PointerEventData&) override;

private:
    Velmo::Engine::Routine Count(uint32_t amount);
    Velmo::Engine::Routine WaitLongPress();
    void TriggerLongPress();

    Velmo::Engine::RoutineHandle m_CountRoutine;
    Velmo::Engine::RoutineHandle m_PressRoutine;
};

class ExploreHeroUnit : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"ExploreHeroUnit.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Bacgkround{"ExploreHeroUnit.Bacgkround"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"ExploreHeroUnit.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Element{"ExploreHeroUnit.Element"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"ExploreHeroUnit.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ElementObj{"ExploreHeroUnit.ElementObj"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"ExploreHeroUnit.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"ExploreHeroUnit.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BgAtlas{"ExploreHeroUnit.BgAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"ExploreHeroUnit.HeroAtlas"};
    std::shared_ptr<Velmo::Engine::Sprite> NoHeroBg;

    HeroPtr NowHero;
    int Target = 0;
    std::function<void(int)> ClickAction;

    void SetData(const HeroPtr& hero);
    void ClickObj();
};

void BuildExploreItem(Velmo::Engine::SceneObject& root);
void BuildExploreHeroUnit(Velmo::Engine::SceneObject& root);

// The popup of a reward's row on the alert canvas: the treasure contents for the treasure kinds,
// the item popup otherwise. Nothing for a missing row.
void OpenExploreItemInfo(const GameCore::ItemSystem::ItemSetting* row);
