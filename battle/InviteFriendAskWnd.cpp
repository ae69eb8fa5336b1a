/*
 * Fills a window with the details of the player in Friend and closes it on either button or the
 * back key. Friend and CloseAction have to be set before start runs, because start draws
 * everything once and nothing redraws it later. Both buttons end in Close, which m_Closed limits
 * to a single run; OK posts the friend request first. The builder leaves the root inactive, which
 * gives the owner time to fill those fields before showing it.
 */
#include "battle/InviteFriendAskWnd.h"

#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Stores/LoginTimeText.h"
#include "ui/Atlases/SpriteWords.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "heroes/HeroExtensions.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/PictureButton.h"

using namespace Velmo::Engine;
using Text = GameCore::GameSettingContextExtensions;

namespace {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

void Show(const Ref<Image>& image, bool shown) {
    if (image) image->sceneObject().setActive(shown);
}

}  // namespace

// The leading :: picks the free function. Without it the name would resolve to this static member,
// which would then call itself without end.
std::string InviteFriendAskWnd::LoginTimeText(Velmo::DateTime loginTime) { return ::LoginTimeText(loginTime); }

void InviteFriendAskWnd::start() {
    // Pushed before the check on Friend, so that the early ClickCancel below finds an entry to
    // remove.
    m_Escape.Push(Kit::Bound(*this, &InviteFriendAskWnd::ClickCancel));
    // With no player to show, the window closes at once, and CloseAction still runs so the owner
    // can carry on.
    if (!Friend) {
        ClickCancel();
        return;
    }
    const auto& settings = GData::Settings();
    // Another player's name, title and message are shown as data.
    const std::string name = Velmo::StrOrEmpty(Friend->Name);
    SetText(Message, Text::Format(settings, MessageTextId, name));
    SetHero();
    // A designation id of 0, a missing quest table and an id the table does not hold all give null
    // here, and the label then shows the text for having no title.
    const auto* quest =
        Friend->DesignationId != 0 && settings.Quest ? settings.Quest->Find(Friend->DesignationId) : nullptr;
    SetText(Designation, quest ? Velmo::StrOrEmpty(quest->GetTitle) : Text::GetString(settings, NoDesignationTextId));
    SetText(PlayerName, name);
    SetText(PlayerLevel, "Lv" + std::to_string(Friend->Level));
    SetText(LoginTime, LoginTimeText(Friend->LoginTime));
    SetText(Introduction, Velmo::StrOrEmpty(Friend->Introduction));
}

// Reads Friend without a test, so it may only be called after start has checked it.
void InviteFriendAskWnd::SetHero() {
    const auto& hero = Friend->Hero;
    const auto& table = GData::Settings().Hero;
    const auto* row = hero && table ? table->Find(hero->HeroId) : nullptr;
    // All four pictures appear or vanish together. Without a row for the hero they are hidden and
    // the level is blanked, so no half-filled hero remains.
    for (const auto* image : {&RankBackground, &HeroPic, &Element, &HeroRank}) Show(*image, row != nullptr);
    if (!row) {
        SetText(HeroLevel, "");
        return;
    }
    HeroExtensions::SetRankPic(row->Rank, RankBackground.get(), RankBackgroundAtlas, "{0}");
    if (HeroPic) {
        const auto sprite = HeroPicAtlas ? HeroPicAtlas->getSprite(std::to_string(row->SubGroupID)) : nullptr;
        HeroPic->sprite = sprite;
        // Only a sprite that was found has a size to take over.
        if (sprite) HeroPic->setNativeSize();
    }
    HeroExtensions::SetElement(row->Element, Element.get(), ElementAtlas, "{0}");
    SetText(HeroLevel, "Lv" + std::to_string(hero->Level));
    HeroExtensions::SetRankPic(row->Rank, HeroRank.get(), RankAtlas, "{0}");
}

void InviteFriendAskWnd::ClickOK() {
    // A second tap after closing must not post a second request.
    if (m_Closed || !Friend) return;
    auto request = std::make_shared<GameCore::FriendSystem::Protocols::C2M_ApplyFriend>();
    request->FriendInviteId = Friend->InviteId;
    request->FriendLevel = Friend->Level;
    request->NeedShowErrorMessage = false;
    // The reply is not waited for; the window closes straight after posting.
    Kit::Request::Post(request);
    Close();
}

void InviteFriendAskWnd::ClickCancel() { Close(); }

void InviteFriendAskWnd::Close() {
    if (m_Closed) return;
    // Set before CloseAction runs, so a callback that closes the window again returns at once and
    // does not loop.
    m_Closed = true;
    m_Escape.Remove();
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}

void InviteFriendAskWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    // A new label or image member has to be added to these lists as well, or the visitor will not
    // see it.
    for (auto* label : {&Message, &HeroLevel, &Designation, &PlayerName, &PlayerLevel, &LoginTime, &Introduction})
        v(*label);
    for (auto* image : {&RankBackground, &HeroPic, &Element, &HeroRank}) v(*image);
}

void BuildInviteFriendAskWnd(SceneObject& root) {
    using W = InviteFriendAskWnd;
    WindowBuilder<W> b(root);
    b.window().RankBackgroundAtlas = Atlases::Ranks("RankBackgroundAtlas");
    b.window().ElementAtlas = Atlases::Elements("ElementAtlas");
    b.window().RankAtlas = Atlases::Ranks("RankAtlas");
    b.window().HeroPicAtlas = Atlases::HeroIcons("HeroPicAtlas");
    b.label("Panel/Message", &W::Message);
    b.image("Panel/Hero/RankBackground", &W::RankBackground);
    b.image("Panel/Hero/HeroPic", &W::HeroPic);
    b.image("Panel/Hero/Element", &W::Element);
    b.label("Panel/Hero/HeroLevel", &W::HeroLevel);
    b.image("Panel/Hero/HeroRank", &W::HeroRank);
    b.label("Panel/Designation", &W::Designation);
    b.label("Panel/PlayerName", &W::PlayerName);
    b.label("Panel/PlayerLevel", &W::PlayerLevel);
    b.label("Panel/LoginTime", &W::LoginTime);
    b.label("Panel/Introduction", &W::Introduction);
    Kit::PictureButton(b, "Panel/OKBtn", &W::ClickOK, "common_ok_btn");
    Kit::PictureButton(b, "Panel/CancelBtn", &W::ClickCancel, "common_cancel_btn");
    root.setActive(false);
}
