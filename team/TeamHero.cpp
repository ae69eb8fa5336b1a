#include "team/TeamHero.h"

#include <string>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Network/Network.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Sprite.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "heroes/HeroProtocolHandle.h"
#include "team/TeamHeroes.h"

using namespace Velmo::Engine;
using namespace GameCore::HeroSystem::Protocols;
using GameCore::GameSettingContextExtensions;

namespace {

using namespace TeamHeroes::Cells;

}  // namespace

Velmo::Platform::EventSource<const M2C_HeroChangeNowStyle&>& TeamHero::HeroChangeStyleAction() {
    return HeroProtocolHandle::HeroChangeStyleReplyAction;
}

void TeamHero::start() {
    transform().setLocalScale(Vector3::one());
    Show(HeroPart, false);
    Show(SupportPart, false);
    Show(NonePart, true);
    Started = true;
    SetData(Hero);
    m_StyleSubscription = HeroChangeStyleAction().Subscribe([this](const M2C_HeroChangeNowStyle& m) { HeroChangeStyleCallBack(m); });
    m_Subscribed = true;
}

void TeamHero::onDestroy() {
    if (m_Subscribed) HeroChangeStyleAction().Unsubscribe(m_StyleSubscription);
    m_Subscribed = false;
    // A slot that goes while its style request runs must not leave the mask up.
    if (ClickStyleLock) MainScreen::OutChangeMask();
}

int32_t TeamHero::Cost() const {
    if (IsSupport || !Hero) return 0;
    return TeamHeroes::Cost(Hero->DBHero);
}

void TeamHero::ShowBlocks() {
    if (HeroInfoPart) HeroInfoPart->transform().setLocalPosition({0.0f, IsDetail ? -280.0f : -105.0f, 0.0f});
    if (HeroDetailInfoPart) {
        HeroDetailInfoPart->transform().setLocalPosition({0.0f, IsDetail ? -50.0f : -395.0f, 0.0f});
        HeroDetailInfoPart->transform().setLocalScale(IsDetail ? Vector3::one() : Vector3(0.85f, 0.85f, 1.0f));
    }
}

void TeamHero::SetData(TeamHeroes::BattleHeroPtr hero) {
    Hero = std::move(hero);
    if (!Started) return;
    ShowBlocks();
    if (Hero) {
        Show(HeroPart, true);
        Show(NonePart, false);
        Show(SupportPart, false);
        Show(HeroInfoPart, !IsDetail);
        Show(HeroDetailInfoPart, IsDetail);
        if (PosPic) PosPic->sceneObject().setActive(false);
        SelectHeroUid = Hero->UniqueId();
        if (!Hero->HeroBookXml) return;
        const auto& settings = GData::Settings();
        // Names are data: shown as they are, never used as a format.
        Text(DetailHeroName, Hero->Name());
        Text(HeroLevel, "Lv" + std::to_string(Hero->Level()));
        Text(HeroCost, GameSettingContextExtensions::Format(settings, CostText, Cost()));
        ShowValues();
        return;
    }
    Show(HeroPart, false);
    Show(NonePart, !IsSupport);
    Show(SupportPart, IsSupport);
    SelectHeroUid = Velmo::Guid();
    if (PosPic) {
        PosPic->sceneObject().setActive(OpenPosPic);
        if (OpenPosPic) PosPic->sprite = std::make_shared<Sprite>(Target >= 3 ? BenchPic : ForwardPic);
    }
}

void TeamHero::ShowValues() {
    if (!Hero) return;
    IsStyleA = Hero->IsStyleA();
    if (StyleA) StyleA->sprite = std::make_shared<Sprite>(TeamHeroes::StylePicName(Hero->StyleA(), IsStyleA ? "" : "_Dark"));
    if (StyleB) StyleB->sprite = std::make_shared<Sprite>(TeamHeroes::StylePicName(Hero->StyleB(), IsStyleA ? "_Dark" : ""));
    using TeamHeroes::PercentText;
    Text(StyleCrit, PercentText(CritText, Hero->Crit()));
    Text(StyleAntiCrit, PercentText(AntiCritText, 0.0f));
    Text(StyleAntiDamage, PercentText(AntiDamageText, Hero->Def()));
    Text(StyleNegativeBuff, PercentText(NegativeBuffHitText, Hero->NegativeBuffHit()));
    Text(StyleAntiNegativeBuff, PercentText(AntiNegativeBuffText, Hero->AntiNegativeBuff()));
    Text(StyleHPRecovery, PercentText(HPRecoveryText, Hero->HPRecoverRate()));
    Text(StyleSkillAtk, PercentText(SkillAtkText, Hero->GetSkillTypeDamageRate(GameCore::BattleSystem::SkillTypeEnum::INITIATIVE)));
    Text(HeroHP, std::to_string(Hero->MaxHP()));
    Text(HeroAtk, std::to_string(Hero->Atk()));
    Text(HeroSpeed, std::to_string(Hero->Speed()));
}

void TeamHero::SeDetail(bool detail) {
    IsDetail = detail;
    ShowBlocks();
    if (Hero) {
        Show(HeroInfoPart, !IsDetail);
        Show(HeroDetailInfoPart, IsDetail);
    }
}

void TeamHero::ClickStyle(bool isStyleA) {
    if (!Hero || isStyleA == IsStyleA || ClickStyleLock || ActionLock) return;
    if (Hero->AccountId() != GData::Character().AccountId()) {
        // A borrowed hero: only the shown style changes; the sortie applies the choice.
        const uint32_t styleId = isStyleA ? (Hero->HeroXml ? Hero->HeroXml->StyleA : 0) : (Hero->HeroXml ? Hero->HeroXml->StyleB : 0);
        if (styleId != 0) Hero->ChangeStyle(styleId);
        PlayerPrefsManager::SetTeamSupportStyle(isStyleA ? 0 : 1);
        ShowValues();
        return;
    }
    ClickStyleLock = true;
    auto request = std::make_shared<C2M_HeroChangeNowStyle>();
    request->HeroUniqueId = Hero->UniqueId();
    request->NowStlye = isStyleA ? Structure::NowBattleStyle::StyleA : Structure::NowBattleStyle::StyleB;
    Ref<TeamHero> self(this);
    MainScreen::IntoChangeMask(
        [self, request] {
            ::Network::SendProtocol<M2C_HeroChangeNowStyle>(request, [self] { if (self) self->StyleReplyTimeout(); },
                                                            StyleReplyTimeoutSecs);
        },
        ChangeMask::MaskType::CONNECTING, false);
}

void TeamHero::StyleReplyTimeout() {
    ClickStyleLock = false;
    MainScreen::OutChangeMask();
}

void TeamHero::HeroChangeStyleCallBack(const M2C_HeroChangeNowStyle& message) {
    const auto& record = message.UpdateHero;
    if (record && Hero && record->UniqueId == Hero->UniqueId()) {
        Hero = TeamHeroes::Build(record, record->NowStyle);
        ShowValues();
    }
    // Any reply ends the wait of the slot that asked, with or without a record.
    if (ClickStyleLock) {
        ClickStyleLock = false;
        MainScreen::OutChangeMask();
    }
}

void TeamHero::SetInitializePos() { InitializePosition = transform().position(); }

void TeamHero::SetHeroDrag(bool isDrag) {
    HeroIsDraging = isDrag;
    if (isDrag) transform().setPosition(InitializePosition);
}

Routine TeamHero::LongPressTimer() {
    co_await WaitForSecondsRealtime{LongPressSeconds};
    m_LongPress = {};
    if (LongPressAction && !LongPressTriggered && !ActionLock && !CanDrag) {
        LongPressTriggered = true;
        LongPressAction(*this);
    }
}

void TeamHero::onPointerDown(const PointerEventData& data) {
    if (ActionLock) return;
    if (!CanDrag) {
        if (!sceneObject().activeInHierarchy()) return;
        LongPressTriggered = false;
        if (m_LongPress) stopRoutine(m_LongPress);
        m_LongPress = startRoutine(LongPressTimer());
        return;
    }
    if (HeroDrag || HeroIsDraging) return;
    const Vector3 at = transform().position();
    transform().setPosition({data.position.x, data.position.y, at.z});
    HeroDrag = true;
}

void TeamHero::onPointerUp(const PointerEventData&) {
    if (ActionLock) return;
    if (CanDrag) {
        if (HeroIsDraging) return;
        transform().setPosition(InitializePosition);
        HeroDrag = false;
        return;
    }
    if (m_LongPress) {
        stopRoutine(m_LongPress);
        m_LongPress = {};
        if (ClickAction) ClickAction(*this);
        return;
    }
    if (!LongPressTriggered && LongPressAction) {
        LongPressTriggered = true;
        LongPressAction(*this);
    }
}

void TeamHero::onBeginDrag(const PointerEventData& data) {
    if (ActionLock || (CanDrag && HeroIsDraging)) return;
    if (BeginDragAction) BeginDragAction(data, *this);
}

void TeamHero::onDrag(const PointerEventData& data) {
    if (ActionLock) return;
    if (!CanDrag) {
        if (DragAction) DragAction(data);
        return;
    }
    if (HeroDrag && !HeroIsDraging) {
        const Vector3 at = transform().position();
        transform().setPosition({data.position.x, data.position.y, at.z});
    }
}

void TeamHero::onEndDrag(const PointerEventData& data) {
    if (ActionLock) return;
    if (EndDragAction) EndDragAction(data);
}

void TeamHero::OnDrop() {
    if (ActionLock || !CanDrag) return;
    if (DropAction) DropAction(*this);
}

void BuildTeamHero(SceneObject& root) {
    WindowBuilder<TeamHero> b(root);
    b.object("HeroPart", &TeamHero::HeroPart);
    b.object("HeroPart/HeroInfo", &TeamHero::HeroInfoPart);
    b.object("HeroPart/HeroDetailInfo", &TeamHero::HeroDetailInfoPart);
    b.object("NonePart", &TeamHero::NonePart);
    b.object("SupportPart", &TeamHero::SupportPart);
    b.image("PosPic", &TeamHero::PosPic, "team_forward");
    b.image("HeroPart/HeroInfo/StyleA", &TeamHero::StyleA);
    b.image("HeroPart/HeroInfo/StyleB", &TeamHero::StyleB);
    b.button("HeroPart/HeroInfo/StyleA", nullptr).onClick.bind(b.window(), [](TeamHero& w) { w.ClickStyle(true); });
    b.button("HeroPart/HeroInfo/StyleB", nullptr).onClick.bind(b.window(), [](TeamHero& w) { w.ClickStyle(false); });
    b.label("HeroPart/HeroInfo/HeroLevel", &TeamHero::HeroLevel, "");
    b.label("HeroPart/HeroInfo/HeroHP", &TeamHero::HeroHP, "");
    b.label("HeroPart/HeroInfo/HeroAtk", &TeamHero::HeroAtk, "");
    b.label("HeroPart/HeroInfo/HeroSpeed", &TeamHero::HeroSpeed, "");
    b.label("HeroPart/HeroInfo/HeroCost", &TeamHero::HeroCost, "");
    b.label("HeroPart/HeroDetailInfo/DetailHeroName", &TeamHero::DetailHeroName, "");
    b.label("HeroPart/HeroDetailInfo/StyleCrit", &TeamHero::StyleCrit, "");
    b.label("HeroPart/HeroDetailInfo/StyleAntiCrit", &TeamHero::StyleAntiCrit, "");
    b.label("HeroPart/HeroDetailInfo/StyleAntiDamage", &TeamHero::StyleAntiDamage, "");
    b.label("HeroPart/HeroDetailInfo/StyleNegativeBuffHit", &TeamHero::StyleNegativeBuff, "");
    b.label("HeroPart/HeroDetailInfo/StyleAntiNegativeBuff", &TeamHero::StyleAntiNegativeBuff, "");
    b.label("HeroPart/HeroDetailInfo/StyleHPRecovery", &TeamHero::StyleHPRecovery, "");
    b.label("HeroPart/HeroDetailInfo/StyleSkillAtk", &TeamHero::StyleSkillAtk, "");
}

namespace {
const AssetRegistration g_Registration(TeamHero::Path, BuildTeamHero);
}  // namespace
