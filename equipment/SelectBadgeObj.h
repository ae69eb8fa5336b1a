// One badge of the badge window's lists: icon, name and the small portrait of the hero wearing
// it; reports a tap (with its click sound) and a long press to its row.
#pragma once

#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "equipment/BadgePress.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "ui/Items/ItemKit.h"

class SelectBadgeObj : public BadgePress {
public:
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;
    using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;

    std::shared_ptr<ItemData> m_ItemData;
    const GameCore::ItemSystem::BadgeSetting* m_BadgeSetting = nullptr;
    std::function<void(SelectBadgeObj*)> m_ClickAction;
    std::function<void(SelectBadgeObj*)> LongPressAction;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"SelectBadgeObj.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"SelectBadgeObj.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectBg{"SelectBadgeObj.SelectBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroPart{"SelectBadgeObj.HeroPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BadgeIcon{"SelectBadgeObj.BadgeIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"SelectBadgeObj.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BadgeName{"SelectBadgeObj.BadgeName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroText{"SelectBadgeObj.HeroText"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"SelectBadgeObj.ClickSound"};

    // `hero` is not read: the wearer comes from the record and the hero store.
    void SetData(std::shared_ptr<ItemData> item, std::shared_ptr<HeroData> hero);
    void SetSelect(bool on);

protected:
    void OnTap() override;
    bool OnLongPress() override;
};

void BuildSelectBadgeObj(Velmo::Engine::SceneObject& root);
