/*
 * Shows another player's details with the hero of one slot, and passes the player's choice to the
 * callbacks set on the card. Fill writes the labels, lets SetHero draw the hero part and enters
 * the card for the back key. OK, cancel and the back key all end in CloseWnd, which works once and
 * destroys the card's object; the support button leaves the card open. One template builds both
 * windows that use this card.
 */
#include "social/PlayerCard.h"

#include <string>

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Kit/Caption.h"
#include "social/FriendExtensions.h"
#include "social/FriendHeroLook.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Atlases/SpriteWords.h"

using namespace Velmo::Engine;
using Text = GameCore::GameSettingContextExtensions;
using GameCore::HeroSystem::RankType;

namespace {

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

}  // namespace

std::string_view PlayerCard::RankBgName(RankType rank) { return Atlases::RankWord(rank, "NoHeroBg"); }

// A null info leaves the labels and the hero as they are, but the back key can still close the
// card.
void PlayerCard::Fill(SimpleInfoPtr info, int32_t slot) {
    m_FriendInfo = std::move(info);
    if (m_FriendInfo) {
        SetText(PlayerLevel, Text::Format(GData::Settings(), 3212, m_FriendInfo->PlayerLevel));
        SetText(PlayerName, Velmo::StrOrEmpty(m_FriendInfo->PlayerName));
        SetText(Introduce, Velmo::StrOrEmpty(m_FriendInfo->Message));
        SetText(Designation, FriendExtensions::DesignationText(m_FriendInfo->Designation));
        SetText(LastLoginTime, FriendExtensions::LoginTimeText(m_FriendInfo->LoginTime));
        const auto type = static_cast<uint8_t>(slot);
        SetHero(m_FriendInfo->GetHeroId(type), m_FriendInfo->GetHeroLevel(type));
    }
    // Filling an open card again must not enter it for the back key a second time.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &PlayerCard::CloseWnd));
}

// Three cases: id 0 shows the empty background with the no-hero word and a blank level; a known
// hero shows all parts; an id without a settings row keeps its level text but falls back to the
// empty background, with picture, rank and element hidden.
void PlayerCard::SetHero(uint32_t heroId, int32_t level) {
    FriendHeroLook::Show(HeroBg.get(), true);
    auto showParts = [this](bool shown) {
        FriendHeroLook::Show(HeroPic.get(), shown);
        FriendHeroLook::Show(HeroRank.get(), shown);
        if (ElementObj) ElementObj->setActive(shown);
    };
    if (heroId == 0) {
        FriendHeroLook::SetSprite(HeroBg.get(), RankBgAtlas, "NoHeroBg");
        showParts(false);
        if (NoHeroWord) NoHeroWord->sceneObject().setActive(true);
        SetText(HeroLevel, "");
        return;
    }
    // Undoes what an earlier call with id 0 or an unknown hero may have hidden, as a card can be
    // filled more than once.
    showParts(true);
    if (NoHeroWord) NoHeroWord->sceneObject().setActive(false);
    SetText(HeroLevel, Text::Format(GData::Settings(), 3212, level));
    const auto* row = FriendHeroLook::HeroRow(heroId);
    if (!row) {
        FriendHeroLook::SetSprite(HeroBg.get(), RankBgAtlas, "NoHeroBg");
        showParts(false);
        return;
    }
    FriendHeroLook::SetSprite(HeroBg.get(), RankBgAtlas, RankBgName(row->Rank));
    FriendHeroLook::SetSprite(HeroRank.get(), RankAtlas, Atlases::RankWord(row->Rank));
    FriendHeroLook::SetSprite(ElementPic.get(), HeroElementBallAtlas, Atlases::ElementWord(row->Element));
    // The picture stays hidden when no atlas is set. Its sprite is named after the hero's base
    // group in decimal, so a group of 1201 asks for "1201".
    FriendHeroLook::Show(HeroPic.get(), static_cast<bool>(HeroAtlas));
    FriendHeroLook::SetSprite(HeroPic.get(), HeroAtlas, std::to_string(row->BaseGroupID));
}

void PlayerCard::ClickOkBtn() {
    if (m_Closed) return;
    // The action may close the card or change its fields, so all that is needed during and after
    // the call is copied into locals first. If the action has already closed the card, m_Closed
    // makes a further CloseWnd do nothing.
    auto action = ClickOKAction;
    auto info = m_FriendInfo;
    auto close = Kit::Bound(*this, &PlayerCard::CloseWnd);
    if (action) action(info);
    close();
}

void PlayerCard::ClickCancelBtn() { CloseWnd(); }

void PlayerCard::ClickSupport() {
    if (m_FriendInfo && ClickSupportAction) ClickSupportAction(m_FriendInfo);
}

void PlayerCard::CloseWnd() {
    if (m_Closed) return;
    // Set before the object is destroyed, so a second press or a back key in between cannot close
    // the card twice.
    m_Closed = true;
    m_Escape.Remove();
    destroy(&sceneObject());
}

namespace {

// W has to offer PlayerCard's fields and click methods, since the builder binds them as members of
// W. The captions come from PlayerCard itself and are the same for both windows.
template <class W>
void BuildCard(SceneObject& root) {
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    W& card = b.window();
    // The empty background is added to the rank names because SetHero asks this atlas for
    // "NoHeroBg" too.
    card.RankBgAtlas = Atlases::Named("RankBgAtlas", Atlases::Join({{"NoHeroBg"}, Atlases::RankWords()}));
    card.HeroElementBallAtlas = Atlases::Elements("HeroElementBallAtlas");
    card.RankAtlas = Atlases::Ranks("RankAtlas");
    card.HeroAtlas = Atlases::HeroPictures("HeroAtlas");
    b.label("Panel/PlayerLevel", &W::PlayerLevel);
    b.label("Panel/PlayerName", &W::PlayerName);
    b.label("Panel/LastLoginTime", &W::LastLoginTime);
    b.label("Panel/Introduce", &W::Introduce);
    b.label("Panel/Designation", &W::Designation);
    b.image("Panel/Hero/HeroBg", &W::HeroBg);
    b.image("Panel/Hero/HeroPic", &W::HeroPic);
    b.image("Panel/Hero/HeroRank", &W::HeroRank);
    b.object("Panel/Hero/ElementObj", &W::ElementObj);
    b.image("Panel/Hero/ElementObj/ElementPic", &W::ElementPic);
    b.label("Panel/Hero/HeroLevel", &W::HeroLevel);
    // The text has to be made before the next line, which fetches its Label and dereferences it
    // without a check.
    Kit::Text(b, "Panel/Hero/NoHeroWord", PlayerCard::NoHeroText);
    b.bind(&W::NoHeroWord, *b.part("Panel/Hero/NoHeroWord").template getComponent<Label>());
    b.image("Panel/OKBtn", nullptr, "btn_orange_n");
    b.button("Panel/OKBtn", &W::ClickOkBtn);
    Kit::Caption(b, "Panel/OKBtn", PlayerCard::OkText);
    b.image("Panel/CancelBtn", nullptr, "btn_blue_n");
    b.button("Panel/CancelBtn", &W::ClickCancelBtn);
    Kit::Caption(b, "Panel/CancelBtn", PlayerCard::CancelText);
    b.image("Panel/SupportBtn", nullptr, "btn_blue_n");
    b.button("Panel/SupportBtn", &W::ClickSupport);
    Kit::Caption(b, "Panel/SupportBtn", PlayerCard::SupportText);
}

}  // namespace

void BuildSelectFriendResult(SceneObject& root) { BuildCard<SelectFriendResult>(root); }
void BuildDeleteFriendWnd(SceneObject& root) { BuildCard<DeleteFriendWnd>(root); }
