// What every member row of the guild window shows alike: the figurehead picture, the name, the
// level and the online time. A row whose record or picture row is missing hides itself.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Atlases/Atlases.h"

class GuildCharacterRowBase : public Velmo::Engine::Component {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using Member = IGuildManager::GuildCharacterPtr;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"GuildCharacterRowBase.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"GuildCharacterRowBase.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerName{"GuildCharacterRowBase.PlayerName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Level{"GuildCharacterRowBase.Level"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OnlineTime{"GuildCharacterRowBase.OnlineTime"};

    Member Data;
    uint32_t HeroBookID = 0;

protected:
    // False (the row hidden) without a record or without its figurehead's book row.
    bool FillCommon(Member member);
};

// The common parts of a row, under its root.
template <class W>
void BuildCharacterRowParts(Velmo::Engine::WindowBuilder<W>& b) {
    b.window().HeroAtlas = Atlases::HeroPictures("HeroAtlas");
    b.image("HeroPic", &W::HeroPic);
    b.label("PlayerName", &W::PlayerName);
    b.label("Level", &W::Level);
    b.label("OnlineTime", &W::OnlineTime);
}
