// A member card: one member with the support hero it lends for a chosen element (rank frame,
// rank, level and head), its level, name and online time. The interface assets place the cards.
#pragma once

#include <memory>

#include "engine/Assets/AssetRef.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/Element.h"

class GuildCharacterEntryBase : public Velmo::Engine::Component {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using Member = IGuildManager::GuildCharacterPtr;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"GuildCharacterEntryBase.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"GuildCharacterEntryBase.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankBgAtlas{"GuildCharacterEntryBase.RankBgAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"GuildCharacterEntryBase.HeroAtlas"};
    std::shared_ptr<Velmo::Engine::Sprite> EmptyHead;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementBall{"GuildCharacterEntryBase.ElementBall"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RankIcon{"GuildCharacterEntryBase.RankIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RankBg{"GuildCharacterEntryBase.RankBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeadPic{"GuildCharacterEntryBase.HeadPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LevelText{"GuildCharacterEntryBase.LevelText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NameText{"GuildCharacterEntryBase.NameText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OnlineTimeText{"GuildCharacterEntryBase.OnlineTimeText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevelText{"GuildCharacterEntryBase.HeroLevelText"};

    const Member& Data() const { return m_Data; }
    // Refreshes the whole card once it started.
    void SetData(Member data);
    GameCore::HeroSystem::Element ShowHeroElement() const { return m_Element; }
    // Refreshes the support hero part once the card started.
    void SetShowHeroElement(GameCore::HeroSystem::Element element);

    // Every card under `parent`, inactive ones included, shows `element`.
    static void SetShowSupportHeroElement(Velmo::Engine::SceneObject& parent, GameCore::HeroSystem::Element element);

    // Has no behaviour: there is no view of another player's details.
    void OnClickDetailButton() {}

protected:
    void awake() override;
    void start() override;

private:
    void Fill();
    void ShowSupportHero();

    Member m_Data;
    GameCore::HeroSystem::Element m_Element = GameCore::HeroSystem::Element::NONE;
    bool m_Started = false;
};

void BuildGuildCharacterEntryBase(Velmo::Engine::SceneObject& root);
