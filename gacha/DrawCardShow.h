// The reveal of one draw's cards after the draw scene: the cards laid out two rows of five, turned
// up one by one (a new hero with its animation, a duplicate whose exceed changed with the exceed
// animation), then the close and again-draw buttons. DrawCardShowInfo is the draw it shows and
// answers whether the same draw can be made again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gacha/CoinInfo.h"
#include "gacha/ShowCardHero.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "heroes/ShowCardHeroInfo.h"
#include "platform/EventSource.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

class AlertDrawWnd;
class DrawCardAni;
class DrawCardHeroWnd;
class ExceedAni;

class DrawCardShowInfo {
public:
    using DrawCardType = GameCore::HeroSystem::Protocols::Structure::DrawCardType;
    using DrawCardData = GameCore::HeroSystem::Protocols::Structure::DrawCardData;
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;

    std::vector<std::shared_ptr<const ShowCardHeroInfo>> HeroInfos;
    DrawCardType DrawType = DrawCardType::ONE_DRAW;
    std::shared_ptr<const DrawCardData> DrawData;
    const GameCore::ShopSystem::ShopItemSetting* ShopXml = nullptr;
    const GameCore::ItemSystem::ItemSetting* RedemptionItemXml = nullptr;
    std::shared_ptr<const ItemData> RedemptionItem;
    const GameCore::ItemSystem::ItemSetting* DrawItemXml = nullptr;
    std::shared_ptr<const ItemData> DrawItem;

    DrawCardShowInfo() = default;
    explicit DrawCardShowInfo(const GameCore::HeroSystem::Protocols::M2C_DrawCard* data);

    const std::shared_ptr<const DrawCardData>& GetDrawData() const { return DrawData; }
    bool HaveRedemptionItem() const;
    bool HaveDrawItem() const;
    std::shared_ptr<Velmo::Engine::Sprite> GetDrawCoinPicAndPrice(const ShowCardHero::AtlasPtr& coinAtlas,
                                                                  const ShowCardHero::AtlasPtr& itemAtlas,
                                                                  uint32_t& price) const;
    // Whether the same draw can be made now; the refusal's alert only with showAlert.
    bool CheckAgainDraw(bool showAlert) const;
    std::optional<CoinInfoParameter> GetCoinInfoParameter() const;
    std::string AgainDrawMessage() const;
    // The draw confirmation's text for that draw of the pool paid with the entry; empty without
    // either, or for an entry paid in items the player lacks.
    static std::string ConfirmMessage(DrawCardType type, const DrawCardData* pool,
                                      const GameCore::ShopSystem::ShopItemSetting* shopXml);
    std::shared_ptr<GameCore::HeroSystem::Protocols::C2M_DrawCard> GetC2M_DrawCardProtocol() const;
};

class DrawCardShow : public Velmo::Engine::Component {
public:
    static const std::string Path;
    using Action = std::function<void()>;
    using AtlasPtr = ShowCardHero::AtlasPtr;

    // The first card's place of a ten-draw, and the steps between cards and rows.
    static constexpr float MultiOriginX = -464.0f, MultiOriginY = 185.0f, StepX = 232.0f, StepY = -285.0f;
    static constexpr int Columns = 5;
    // A card's local place in the grid.
    static Velmo::Engine::Vector3 CardPosition(DrawCardShowInfo::DrawCardType type, int index);

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> DrawCardShowAtlas{"DrawCardShow.DrawCardShowAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"DrawCardShow.ItemAtlas"};
    Velmo::Engine::AssetRef<DrawCardAni> DrawCardAniPrefab{"DrawCardShow.DrawCardAniPrefab"};
    Velmo::Engine::AssetRef<ShowCardHero> ShowCardHeroPrefab{"DrawCardShow.ShowCardHeroPrefab"};
    Velmo::Engine::AssetRef<ExceedAni> ExceedAniPrefab{"DrawCardShow.ExceedAniPrefab"};
    Velmo::Engine::AssetRef<CoinInfo> CoinInfoPrefab{"DrawCardShow.CoinInfoPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GuideAlertWnd{"DrawCardShow.GuideAlertWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CardParent{"DrawCardShow.CardParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Mask{"DrawCardShow.Mask"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> WhiteBackground{"DrawCardShow.WhiteBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AnimationParent{"DrawCardShow.AnimationParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AnimationMask{"DrawCardShow.AnimationMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SkipBtn{"DrawCardShow.SkipBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CoinInfoParent{"DrawCardShow.CoinInfoParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CloseBtn{"DrawCardShow.CloseBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExchangeParent{"DrawCardShow.ExchangeParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ExchangePoint{"DrawCardShow.ExchangePoint"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DrawWord{"DrawCardShow.DrawWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DrawPrice{"DrawCardShow.DrawPrice"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AgainDrawBtn{"DrawCardShow.AgainDrawBtn"};
    // The size of the again-draw button's art.
    static constexpr Velmo::Engine::Vector2 AgainDrawBtnSize{240.0f, 90.0f};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CoinPic{"DrawCardShow.CoinPic"};

    std::shared_ptr<DrawCardShowInfo> Info;
    Action CloseAction;
    Action AgainDrawCardAction;
    // Filled at run time: the cards of this draw, copies of the card template.
    std::vector<Velmo::Engine::Ref<ShowCardHero>> ShowCardHeros;
    int CardIndex = 0;
    bool Skip = false;
    bool Lock = false;
    // Filled at run time: the confirmation it opened.
    Velmo::Engine::Ref<AlertDrawWnd> AskDrawWnd;
    // Filled at run time: the animations now playing.
    Velmo::Engine::Ref<DrawCardAni> DrawCardAnimation;
    Velmo::Engine::Ref<ExceedAni> ExceedAniAnimation;

    void ClickSkip();
    void Close();
    void ClickAgainDrawCard();
    void ClickAnimationMask();
    void GuideAgainDraw();
    void GuideDrawCardConfirm();
    void OpenDrawCardHeroWnd(const GameCore::HeroSystem::HeroSetting* heroXml, int32_t exceed);
    void GuideDrawConfirmCallBack();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void onEnable() override;
    void start() override;
    void onDestroy() override;

private:
    void TurnUp();
    void NextCard();
    void ShowExceedAni(int index);
    void End();
    void AgainDrawCard();
    void LeaveForAgainDraw();

    EscapeEntry m_Escape;
    EscapeLock m_EscapeLock;
    Kit::Request m_Confirm;
    Kit::Subscriptions m_Events;
    bool m_Closed = false;
    // Every card is turned: the back key is the reveal's close from here.
    bool m_Ended = false;
    Velmo::Engine::Ref<DrawCardAni> m_SkippedAni;
};

void BuildDrawCardShow(Velmo::Engine::SceneObject& root);
