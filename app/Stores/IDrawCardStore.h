// What the hero handler needs of the draw store: the draw replies come in the hero message family
// and fill the pools and release the draw buttons.
#pragma once

#include <memory>
#include <span>

#include "app/GData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"

class IDrawCardStore : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::DrawCardManager;
    using DrawCardPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::DrawCardData>;

    // Every pool stored, then the store marked loaded.
    virtual void LoadDrawCard(std::span<const DrawCardPtr> datas) = 0;
    // The held pools forgotten, then the given ones stored; the loaded flag stays as it is.
    virtual void ReloadDrawCards(std::span<const DrawCardPtr> datas) = 0;
    // A draw reply has come: the draw entry points work again.
    virtual void ReleaseDrawButtons() = 0;
};
