/*
 * Shows one player in one of two modes: from a relation, whose summary is fetched from the store,
 * or from a recommended summary alone. Both modes set their buttons first and then share SetData,
 * which fills the labels and ends in SetHeroData for the pictures. The chosen hero slot is kept in
 * NowElement, so a slot change redraws only the hero part. Clicks are handed to the actions the
 * owning page has set, except accepting, which sends its own request.
 */
#include "social/FriendObj.h"

#include <string>

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Kit/Caption.h"
#include "social/FriendExtensions.h"
#include "social/FriendHeroLook.h"
#include "social/FriendManager.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Atlases/SpriteWords.h"

using namespace Velmo::Engine;
using Text = GameCore::GameSettingContextExtensions;
using GameCore::FriendSystem::Protocols::C2M_ArgeeFriend;
using GameCore::FriendSystem::Protocols::M2C_ArgeeFriend;

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

FriendManager* Store() { return dynamic_cast<FriendManager*>(GData::Find(StoreSlot::FriendManager)); }

}  // namespace

// Sets the buttons from the relation before looking for the summary. When the store has no summary
// for the player, Info is null and SetData returns at once, but the delete button still works on
// the relation.
void FriendObj::SetDataByFriendData(FriendPtr data, int32_t slot, bool showBecomeTime) {
    Data = std::move(data);
    NowElement = slot;
    ShowBecomeTime = showBecomeTime;
    if (!Data) return;
    const std::string own = FriendManager::OwnInviteId();
    // A relation holds two invite ids; passing the player's own one yields the other side's.
    const std::string other = Velmo::StrOrEmpty(Data->GetFriendInviteId(own));
    // A pending request counts as received when the player is the invited side; otherwise the
    // player sent it.
    const bool received = !Data->IsFriend() && Velmo::StrOrEmpty(Data->BeInvitedId) == own;
    Show(DeleteBtn, true);
    if (DeleteBtn) DeleteBtn->transform().setLocalPosition({288.0f, Data->IsFriend() ? -13.0f : -35.0f, 0.0f});
    // One button serves three cases: 3271 for a friend, 3275 for a received request, 3219 for a
    // sent one.
    SetText(DeleteWord, UIHost::GetString(Data->IsFriend() ? 3271 : received ? 3275 : 3219));
    Show(AgreeBtn, received);
    FriendManager* store = Store();
    Info = store ? store->GetFriendInfo(other) : nullptr;
    SetData();
}

void FriendObj::SetDataByFriendInfo(SimpleInfoPtr info, int32_t slot) {
    Info = std::move(info);
    NowElement = slot;
    Show(DeleteBtn, false);
    Show(AgreeBtn, false);
    // The test of Info must come first, as NoRelationWithPlayer dereferences it.
    Show(ApplyBtn, Info && NoRelationWithPlayer());
    SetData();
}

// Needs a non-null Info. Without a store no relation can be found, so the answer is true and the
// apply button may show.
bool FriendObj::NoRelationWithPlayer() const {
    const FriendManager* store = Store();
    return !store || !store->FirstRelationWith(Velmo::StrOrEmpty(Info->InviteId));
}

void FriendObj::SetData() {
    if (!Info) return;
    const auto& settings = GData::Settings();
    SetText(PlayerLevel, Text::Format(settings, 3212, Info->PlayerLevel));
    // Other players' names and messages are shown as data.
    SetText(PlayerName, Velmo::StrOrEmpty(Info->PlayerName));
    SetText(Introduce, Velmo::StrOrEmpty(Info->Message));
    Show(SupportBtn, true);
    SetText(Designation, FriendExtensions::DesignationText(Info->Designation));
    // Data is tested too, since an entry filled from a recommendation has no relation to take a
    // date from. A friend shows the day the friendship began, a pending request the day it was
    // created.
    if (ShowBecomeTime && Data) {
        const Velmo::DateTime since = Data->IsFriend() ? Data->BecomeFriendTime : Data->CreateTime;
        SetText(LoginTime, Text::Format(settings, 3248, Velmo::Text::Format("{0:yyyy/MM/dd}", since)));
    } else {
        SetText(LoginTime, FriendExtensions::LoginTimeText(Info->LoginTime));
    }
    SetHeroData();
}

// The look of a slot without a hero: the background stays on with its own sprite and the note is
// shown, while the picture, rank and element are hidden.
void FriendObj::EmptyHero() {
    if (RankBackground) {
        RankBackground->sceneObject().setActive(true);
        FriendHeroLook::SetSprite(RankBackground.get(), RankBgAtlas, "NoHeroBg");
    }
    FriendHeroLook::Show(HeroPic.get(), false);
    FriendHeroLook::Show(Rank.get(), false);
    Show(ElementObj, false);
    if (NoHeroWord) NoHeroWord->sceneObject().setActive(true);
    SetText(HeroLevel, "");
}

// Draws the hero of the current slot. It is also reached through ResetAttribute, where Info may be
// null; that counts as hero id 0 and gives the empty look.
void FriendObj::SetHeroData() {
    const uint32_t heroId = Info ? Info->GetHeroId(static_cast<uint8_t>(NowElement)) : 0;
    if (heroId == 0) {
        EmptyHero();
        return;
    }
    // An entry is redrawn in place when the slot changes, so whatever EmptyHero switched off for
    // the previous slot has to be switched on again.
    if (NoHeroWord) NoHeroWord->sceneObject().setActive(false);
    FriendHeroLook::Show(RankBackground.get(), true);
    FriendHeroLook::Show(HeroPic.get(), true);
    FriendHeroLook::Show(Rank.get(), true);
    Show(ElementObj, true);
    // The hero id only finds the row; the sprites are named by the row's fields. The picture goes
    // by SubGroupID, so heroes sharing that number share a picture.
    if (const auto* row = FriendHeroLook::HeroRow(heroId)) {
        FriendHeroLook::SetSprite(RankBackground.get(), RankBgAtlas, Atlases::RankWord(row->Rank));
        FriendHeroLook::SetSprite(Rank.get(), RankAtlas, Atlases::RankWord(row->Rank));
        FriendHeroLook::SetSprite(Element.get(), ElementAtlas, Atlases::ElementWord(row->Element));
        FriendHeroLook::SetSprite(HeroPic.get(), HeroAtlas, std::to_string(row->SubGroupID));
    } else {
        EmptyHero();
    }
    // Info is non-null here, because a null one gave hero id 0 and returned above.
    SetText(HeroLevel, Text::Format(GData::Settings(), 3212, Info->GetHeroLevel(static_cast<uint8_t>(NowElement))));
}

void FriendObj::ResetAttribute(int32_t slot) {
    NowElement = slot;
    SetHeroData();
}

// Asks the store again whether a relation exists, so the apply button disappears once a request to
// this player is recorded there.
void FriendObj::RecommendFriendCallBack() {
    if (Info) Show(ApplyBtn, NoRelationWithPlayer());
}

void FriendObj::ClickApplyBtn() {
    if (ClickApplyAction) ClickApplyAction(Info);
}

void FriendObj::ClickSupport() {
    if (Info && ClickSupportAction) ClickSupportAction(Info);
}

// Works from the summary and the store, not from Data, and sends nothing when either is missing or
// the relation has gone.
void FriendObj::ClickArgeeBtn() {
    const FriendManager* store = Store();
    if (!Info || !store) return;
    // The first relation naming the player, as the request page lists them.
    const auto relation = store->FirstRelationWith(Velmo::StrOrEmpty(Info->InviteId));
    if (!relation) return;
    auto request = std::make_shared<C2M_ArgeeFriend>();
    request->FriendUniqueId = relation->UniqueId;
    m_Agree.Send<M2C_ArgeeFriend>(request);
}

// A pending request is confirmed here, with words for rejecting (3284, 3277) or cancelling (3221,
// 3220). A friend skips this dialog and goes straight to the page's action, which in the friend
// list opens a card of its own.
void FriendObj::DeleteFriend() {
    if (Data && Info && !Data->IsFriend()) {
        const bool received = Velmo::StrOrEmpty(Data->BeInvitedId) == FriendManager::OwnInviteId();
        const auto& settings = GData::Settings();
        const std::string comment =
            Text::Format(settings, received ? 3277 : 3220, Velmo::StrOrEmpty(Info->PlayerName), Info->PlayerLevel);
        AlertYesNoWnd::Create(UIHost::GetString(received ? 3284 : 3221), comment, UIHost::GetString(1002),
                              UIHost::GetString(1001),
                              Kit::Bound(*this,
                                         [](FriendObj& obj) {
                                             // The action is tested when the dialog calls back, as
                                             // calling an empty std::function throws.
                                             if (obj.ClickDeleteAction) obj.ClickDeleteAction(obj);
                                         }),
                              nullptr, 0.0f);
        return;
    }
    if (ClickDeleteAction) ClickDeleteAction(*this);
}

void FillFriendObjAtlases(FriendObj& obj) {
    // NoHeroBg is listed beside the rank words because EmptyHero and SetHeroData draw the
    // background from the same atlas.
    obj.RankBgAtlas = Atlases::Named("RankBgAtlas", Atlases::Join({{"NoHeroBg"}, Atlases::RankWords()}));
    obj.ElementAtlas = Atlases::Elements("ElementAtlas");
    obj.RankAtlas = Atlases::Ranks("RankAtlas");
    obj.HeroAtlas = Atlases::HeroPictures("HeroAtlas");
}

// Binds the parts by their paths under the root, so a renamed part must be renamed here too. The
// four buttons start hidden, and the SetData methods show those that apply.
void BuildFriendObj(SceneObject& root) {
    WindowBuilder<FriendObj> b(root);
    root.transform().setSize({770.0f, 150.0f});
    FillFriendObjAtlases(b.window());
    b.label("PlayerLevel", &FriendObj::PlayerLevel);
    b.label("PlayerName", &FriendObj::PlayerName);
    b.label("LoginTime", &FriendObj::LoginTime);
    b.label("Introduce", &FriendObj::Introduce);
    b.label("Designation", &FriendObj::Designation);
    b.image("Hero/RankBackground", &FriendObj::RankBackground);
    b.image("Hero/HeroPic", &FriendObj::HeroPic);
    b.image("Hero/Rank", &FriendObj::Rank);
    b.object("Hero/ElementObj", &FriendObj::ElementObj);
    b.image("Hero/ElementObj/Element", &FriendObj::Element);
    b.label("Hero/HeroLevel", &FriendObj::HeroLevel);
    Kit::Text(b, "Hero/NoHeroWord", FriendObj::NoHeroText);
    // The label is dereferenced unchecked, so the part must carry a Label by now.
    b.bind(&FriendObj::NoHeroWord, *b.part("Hero/NoHeroWord").getComponent<Label>());
    b.image("DeleteBtn", nullptr, "btn_blue_n");
    b.button("DeleteBtn", &FriendObj::DeleteFriend);
    b.object("DeleteBtn", &FriendObj::DeleteBtn).setActive(false);
    b.label("DeleteBtn/DeleteWord", &FriendObj::DeleteWord);
    b.image("AgreeBtn", nullptr, "btn_orange_n");
    b.button("AgreeBtn", &FriendObj::ClickArgeeBtn);
    Kit::Caption(b, "AgreeBtn", FriendObj::AgreeText);
    b.object("AgreeBtn", &FriendObj::AgreeBtn).setActive(false);
    b.image("ApplyBtn", nullptr, "btn_orange_n");
    b.button("ApplyBtn", &FriendObj::ClickApplyBtn);
    Kit::Caption(b, "ApplyBtn", FriendObj::ApplyText);
    b.object("ApplyBtn", &FriendObj::ApplyBtn).setActive(false);
    b.image("SupportBtn", nullptr, "btn_blue_n");
    b.button("SupportBtn", &FriendObj::ClickSupport);
    Kit::Caption(b, "SupportBtn", FriendObj::SupportText);
    b.object("SupportBtn", &FriendObj::SupportBtn).setActive(false);
}
