// The still card of one drawn hero in the reveal's grid: card picture, rank frame and background,
// element, name, the new mark, the exceed count and the first item the draw gave instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/ShowCardHeroInfo.h"
#include "ui/Items/ItemObj.h"
#include "ui/Items/ItemPopups.h"

class ShowCardHero : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"ShowCardHero.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BackgroundAtals{"ShowCardHero.BackgroundAtals"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ShowCardHeroAtlas{"ShowCardHero.ShowCardHeroAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"ShowCardHero.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroCardAtlas{"ShowCardHero.HeroCardAtlas"};
    Velmo::Engine::AssetRef<ItemObj> ItemObjPrefab{"ShowCardHero.ItemObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"ShowCardHero.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"ShowCardHero.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Frame{"ShowCardHero.Frame"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroElement{"ShowCardHero.HeroElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"ShowCardHero.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExceedTimes{"ShowCardHero.ExceedTimes"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"ShowCardHero.HeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NewObj{"ShowCardHero.NewObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemParent{"ShowCardHero.ItemParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExceedWord{"ShowCardHero.ExceedWord"};
    // Filled at run time: the icon made when a repeat turns into items.
    Velmo::Engine::Ref<ItemObj> TransformItem;
    std::function<void(const GameCore::HeroSystem::HeroSetting*, int32_t)> OpenHeroWndAction;
    std::shared_ptr<const ShowCardHeroInfo> Info;

    void SetData(std::shared_ptr<const ShowCardHeroInfo> info);
    bool IsNew() const { return Info && Info->IsNew(); }
    // Wider than the record's: the exceed count or the points inside the level changed.
    bool IsExceed() const { return Info && (Info->IsExceed || Info->IsExceedAccumulationTimeChange); }
    void OpenHeroWnd();
    void OpenItemInfo(const ItemObj* item) { Popups.Open(item); }
    ItemPopups Popups;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(TransformItem);
        Popups.visitRefs(v);
    }
};

void BuildShowCardHero(Velmo::Engine::SceneObject& root);
