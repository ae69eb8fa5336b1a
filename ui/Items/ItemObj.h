// The item icon cell of every list of items, rewards and drops: icon by the row's folder, rank
// badge, amount, frame and selection mark; a tap selects, a long press asks for information.
#pragma once

#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Math/Vector3.h"
#include "gamecore/BattleSystem/Protocols/Structure/DropItemData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "ui/Items/ItemKit.h"
#include "ui/Tweens/TweenAlpha.h"

class ItemObj : public ItemPress {
public:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;

    static constexpr uint32_t GuildPointItemId = 1;
    static constexpr uint32_t StageMoneyItemId = 111;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"ItemObj.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"ItemObj.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"ItemObj.CrystalAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Icon{"ItemObj.Icon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Choice{"ItemObj.Choice"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Amount{"ItemObj.Amount"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankObj{"ItemObj.RankObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"ItemObj.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Frame{"ItemObj.Frame"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> TweenA{"ItemObj.TweenA"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"ItemObj.ClickSound"};
    Velmo::Engine::Vector3 ItemScale = Velmo::Engine::Vector3::one();
    std::shared_ptr<ItemData> Data;
    const ItemSetting* ItemXml = nullptr;
    std::function<void(ItemObj*)> ClickAction;
    std::function<void(ItemObj*)> LongPressAction;

    // A null row hides the cell.
    void SetData(const ItemSetting* data, bool showFrame);
    // With frame and the record's amount; a null record or one without row hides the cell.
    void SetData(std::shared_ptr<ItemData> data);
    // Without frame, the amount label left as it is.
    void SetData(uint32_t itemId);
    void SetData(const ItemSetting* data, uint32_t amount);
    // With frame and amount; the fade-in is rewound for a later PlayAlpha.
    void SetData(const std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::DropItemData>& data);
    void SetData(const std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::DrawCardTransformItem>& data);
    void SetGuildPoint(uint32_t point);
    void SetStageMoney(uint32_t money);
    // Empty for 0.
    void SetAmount(uint32_t amount);
    // Empty for 0; money rows show amount times Parameter1.
    void SetAmount(const ItemSetting* xml, uint32_t amount);
    void PlayAlpha(float delay);
    void SetFrame(bool show);
    void SetChoice(bool show);

protected:
    void start() override;
    void OnTap() override;
    void OnLongPress() override;

private:
    bool Draw(const ItemSetting* row, bool showFrame);
    void DrawIconAndRank();
};

// The cell's template, for the assets that hold lists of item cells.
void BuildItemObj(Velmo::Engine::SceneObject& root);
