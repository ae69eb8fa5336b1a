// The guaranteed-point exchange of a draw pool: the pool's exchangeable heroes in one section per
// rarity with their price, greyed where the points fall short; a hero opens the confirmation,
// which sends the exchange.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"

namespace GuaranteedExchange {

using Pool = std::shared_ptr<const GameCore::HeroSystem::Protocols::Structure::DrawCardData>;
using Row = GameCore::HeroSystem::DrawCardSetting;

// The points a hero of that rarity costs: the SR and R parameters, the SSR one for any other.
int32_t Price(GameCore::HeroSystem::RankType rank);
// The text id of the rarity word: 6304 SR, 6305 R, 6303 any other.
uint32_t RankWordId(GameCore::HeroSystem::RankType rank);
// The player's points in the pool; 0 without a record.
int64_t Points(int64_t drawCardId);

}  // namespace GuaranteedExchange

class GuarenteedSelectHero : public Velmo::Engine::Component {
public:
    // The exchange button's caption.
    static constexpr uint32_t ExchangeText = 6307;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"GuarenteedSelectHero.HeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ExChangeAmount{"GuarenteedSelectHero.ExChangeAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"GuarenteedSelectHero.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExchangeBtnPic{"GuarenteedSelectHero.ExchangeBtnPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> ExchangeBtn{"GuarenteedSelectHero.ExchangeBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ExchangeBtnText{"GuarenteedSelectHero.ExchangeBtnText"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"GuarenteedSelectHero.HeroAtlas"};
    std::string GrayShader = "UI/Gray";

    std::function<void(const GuaranteedExchange::Row*)> ClickExchangeAction;
    const GuaranteedExchange::Row* DrawXml = nullptr;
    int64_t DrawCardId = 0;
    int32_t NeedAmount = 0;

    void SetData(const GuaranteedExchange::Row* row, const GuaranteedExchange::Pool& pool);
    void ClickExchange();
    bool CanExchange() const;
};

class GuaranteedRankSelect : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroRank{"GuaranteedRankSelect.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroParent{"GuaranteedRankSelect.HeroParent"};
    Velmo::Engine::AssetRef<GuarenteedSelectHero> HeroPrefab{"GuaranteedRankSelect.HeroPrefab"};
    // Filled at run time: the rarity's hero cells, copies of the cell template.
    std::vector<Velmo::Engine::Ref<GuarenteedSelectHero>> Heros;
    std::function<void(const GuaranteedExchange::Row*)> ClickExchangeAction;

    void SetData(GameCore::HeroSystem::RankType rank, const GuaranteedExchange::Pool& pool,
                 const std::vector<const GuaranteedExchange::Row*>& rows);
    void ClickExchange(const GuaranteedExchange::Row* row);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        for (auto& hero : Heros) v(hero);
    }
};

class GuarenteedSelectWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuaranteedPointAmount{"GuarenteedSelectWnd.GuaranteedPointAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankSelectPart{"GuarenteedSelectWnd.RankSelectPart"};
    Velmo::Engine::AssetRef<GuaranteedRankSelect> RankSelectPrefab{"GuarenteedSelectWnd.RankSelectPrefab"};
    // Filled at run time: one section per rarity, copies of the section template.
    std::vector<Velmo::Engine::Ref<GuaranteedRankSelect>> GuaranteedRankSelects;

    GuaranteedExchange::Pool DrawCardData;

    void SetData(GuaranteedExchange::Pool pool);
    void ClickExchange(const GuaranteedExchange::Row* row);
    void SendExchangeProtocol(const GuaranteedExchange::Row* row);
    void CloseWnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        for (auto& section : GuaranteedRankSelects) v(section);
    }

protected:
    void update() override;

private:
    EscapeEntry m_Escape;
    // Held from an exchange tap until the screen is uncovered again.
    EscapeLock m_OpeningLock;
    bool m_OpeningCovered = false;
    Kit::Request m_Exchange;
};

void BuildGuarenteedSelectWnd(Velmo::Engine::SceneObject& root);
