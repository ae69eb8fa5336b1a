// The list of heroes an exceed item can be used on, with a confirmation. The warehouse opens it
// for an exceed item, sends the request from ClickHeroAction and opens the exceed table from
// ClickExceedAction.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "ui/Escape/EscapeEntry.h"

// One card of the list. It holds no rules about what a tap means: it draws the hero it is given
// and passes taps to the two callbacks.
class SelectExceedHero : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;

    // The window builder fills the five atlases on the template cell, and SetData picks sprites
    // from them by name.
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"SelectExceedHero.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"SelectExceedHero.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> WarehouseAtlas{"SelectExceedHero.WarehouseAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"SelectExceedHero.HeroAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankBackgroundAtlas{"SelectExceedHero.RankBackgroundAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementBall{"SelectExceedHero.ElementBall"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"SelectExceedHero.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"SelectExceedHero.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Rank{"SelectExceedHero.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Level{"SelectExceedHero.Level"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"SelectExceedHero.HeroName"};
    // Ordered by level: entry 0 is the mark for the first exceed level. The order matters because
    // SetData compares the index with ExceedTimes.
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> ExceedPics{"SelectExceedHero.ExceedPics"};
    // Dark cover shown when ExceedTimes has reached the hero's limit; it is only a sign and does
    // not block the tap.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BlackPart{"SelectExceedHero.BlackPart"};

    // Either callback may be empty, in which case the tap does nothing.
    std::function<void(const HeroPtr&)> ClickAction;
    std::function<void(SelectExceedHero&)> ClickExceedPicAction;
    // The hero handed to ClickAction. It is shared with the hero list, not a copy of the data.
    HeroPtr NowHero;

    void SetData(const HeroPtr& hero, std::function<void(const HeroPtr&)> clickAction,
                 std::function<void(SelectExceedHero&)> clickExceedPicAction);
    void ClickObj();
    void ClickExceed();
};

// The window is also the scroller's data source: cellCount and fillCell serve AllHeros, so changes
// to that list need a reload afterwards.
class SelectExceedHeroWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using HeroPtr = SelectExceedHero::HeroPtr;
    using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;
    using ExceedItemRows = std::vector<std::shared_ptr<GameCore::HeroSystem::ExceedItemSetting>>;
    // The key under which the builder is registered as an asset.
    static const std::string Path;
    // Row height of the scroller cells. The list's visible height is set separately in the
    // builder, so changing one means checking the other.
    static constexpr float CellHeight = 184.0f;

    // The same object the scroller uses as its cell template, and therefore inactive.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroObjPrefab{"SelectExceedHeroWnd.HeroObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"SelectExceedHeroWnd.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReversePic{"SelectExceedHeroWnd.ReversePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CheckWnd{"SelectExceedHeroWnd.CheckWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckWord{"SelectExceedHeroWnd.CheckWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforeSource{"SelectExceedHeroWnd.BeforeSource"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterSource{"SelectExceedHeroWnd.AfterSource"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"SelectExceedHeroWnd.ItemPic"};
    // Supplies the icon in the confirmation, looked up by the Icon name in the item's row.
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"SelectExceedHeroWnd.ItemAtlas"};

    // Receives the chosen hero once OK is pressed. It has to be set before then, or the window
    // closes without a request.
    std::function<void(const HeroPtr&)> ClickHeroAction;
    // Receives the card whose marks were tapped; the picker stays open.
    std::function<void(SelectExceedHero&)> ClickExceedAction;
    // False puts the lowest exceed level first. The flag is read whenever the list is rebuilt.
    bool IsReverse = false;
    std::vector<HeroPtr> AllHeros;
    // Kept after SetData because each change of direction builds the list from these rows again.
    ExceedItemRows ExceedItems;
    // The item to be spent; its amount is read when a hero is tapped, so the confirmation shows
    // the count at that moment.
    ItemPtr UseItem;
    // Set by ClickHeroObj before the confirmation appears, and read by CheckWndOK.
    HeroPtr SelectHero;

    // The owned heroes of the rows' base groups, each once: those below their highest exceed level
    // by level (stable, descending when reversed), then those at it in the order found.
    static std::vector<HeroPtr> HeroList(const ExceedItemRows& exceedItems, bool reverse);

    void SetData(ExceedItemRows exceedItems, ItemPtr item);
    // Only refreshes AllHeros; the caller reloads the scroller.
    void SetHeroList();
    void ClickReverseBtn();
    void ClickBackBtn();
    void CheckWndOK();
    void CheckWndCancel();
    void ClickHeroObj(const HeroPtr& hero);
    void ClickExceed(SelectExceedHero& cell);

    int cellCount() const override { return static_cast<int>(AllHeros.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

private:
    // The picker's own entry, and the confirmation's above it.
    EscapeEntry m_Escape, m_CheckEscape;
};

void BuildSelectExceedHeroWnd(Velmo::Engine::SceneObject& root);
