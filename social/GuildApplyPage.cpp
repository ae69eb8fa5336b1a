/*
 * Lists the players waiting to join the guild and sends the approval or rejection of one of them.
 * The page asks the store for the requests once when it starts; each update event then copies them
 * into the page's own list and reloads the scroller, which asks back for its cells. A click on a
 * row only sends a message, so the list changes when the next update event arrives.
 */
#include "social/GuildApplyPage.h"

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/Caption.h"
#include "social/GuildListRows.h"

using namespace Velmo::Engine;

namespace {

// Gives null both for an empty slot and for a store of another type, so callers test the result.
IGuildManager* Store() { return dynamic_cast<IGuildManager*>(GData::Find(StoreSlot::GuildManager)); }

}  // namespace

// Without a store or a member on the row the click does nothing.
void GuildCharacterListEntryInApplying::OnClickConfirmButton() {
    if (IGuildManager* store = Store(); store && Data) store->SendApproveJoin(Data->Id);
}

void GuildCharacterListEntryInApplying::OnClickRejectButton() {
    if (IGuildManager* store = Store(); store && Data) store->SendRejectJoin(Data->Id);
}

void GuildCharacterListInApplyingPage::start() {
    if (IGuildManager* store = Store()) {
        // Subscribed before the query goes out, so that an answer arriving at once is not missed.
        m_Events.Listen(store->ReceiveUpdateGuildJoinRequest, *this, &GuildCharacterListInApplyingPage::UpdateView);
        store->SendQueryInApplyingCharacter();
    }
    if (Scroller) Scroller->setDataSource(*this);
}

void GuildCharacterListInApplyingPage::UpdateView() {
    const IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    // Cleared before the guild is tested, so losing the guild empties the list instead of leaving
    // old requests.
    Datas.clear();
    if (guild) Datas.assign(guild->JoinRequests.begin(), guild->JoinRequests.end());
    // Runs after `Datas` is replaced, so a handler that reads the list sees the new requests, even
    // when there are none.
    if (ShowSignAction) ShowSignAction();
    if (Scroller) {
        // Every update returns the list to its top, since the old offset may lie past the end of a
        // shorter list.
        Scroller->setScrollOffset(0.0f);
        Scroller->reload();
        GuildListRows::ParkHidden<GuildCharacterListEntryInApplying>(*Scroller);
    }
}

void GuildCharacterListInApplyingPage::fillCell(SceneObject& cell, int index) {
    auto* row = cell.getComponent<GuildCharacterListEntryInApplying>();
    if (!row || index < 0) return;
    GuildListRows::Name(cell, index);
    // An index past the end clears the row with a null member: with 3 requests, index 3 gets null.
    row->SetData(static_cast<size_t>(index) < Datas.size() ? Datas[static_cast<size_t>(index)] : nullptr);
}

void BuildGuildCharacterListEntryInApplying(SceneObject& root) {
    using W = GuildCharacterListEntryInApplying;
    WindowBuilder<W> b(root);
    BuildCharacterRowParts(b);
    b.image("ConfirmBtn", nullptr, "btn_orange_n");
    b.button("ConfirmBtn", &W::OnClickConfirmButton);
    Kit::Caption(b, "ConfirmBtn", W::ConfirmText);
    b.image("RejectBtn", nullptr, "btn_blue_n");
    b.button("RejectBtn", &W::OnClickRejectButton);
    Kit::Caption(b, "RejectBtn", W::RejectText);
}

void BuildGuildCharacterListInApplyingPage(SceneObject& root) {
    using W = GuildCharacterListInApplyingPage;
    WindowBuilder<W> b(root);
    RecyclingList& list = b.add<RecyclingList>("Scroller", &W::Scroller);
    list.transform().setSize({900.0f, 500.0f});
    // Cells are as wide as the list and 100 high, so its height of 500 fits five rows.
    list.cellSize = {900.0f, W::CellViewSize};
    list.cellTemplate = &b.bindTemplate("Templates/GuildCharacterListEntryInApplying",
                                        BuildGuildCharacterListEntryInApplying, &W::RowTemplate)
                             .sceneObject();
}
