/*
 * Runs the friend search page, which makes two requests in turn. Typed text passes CheckInviteId
 * before the select request is sent; SetSelectResult turns a player record into a result card,
 * whose OK action leads to ClickApplyBtn, and there CheckApply runs before the apply request. Both
 * checks return a text id for an alert, and a refusal means nothing is sent. SetData has to run
 * before ClickCopy, since it fills the id that is copied.
 */
#include "social/AddFriendWnd.h"

#include <cctype>
#include <charconv>

#include "app/GData.h"
#include "app/Platform/PlatformNative.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "ui/Kit/Caption.h"
#include "social/FriendManager.h"
#include "social/PlayerCard.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using namespace GameCore::FriendSystem::Protocols;

namespace {

// std::isspace is undefined for negative values other than EOF, and a plain char may be negative,
// hence the cast.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A signed 64-bit decimal integer, white space around it and a leading sign allowed.
bool ParsesAsInt64(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // from_chars takes a leading minus but no plus, so the plus is removed by hand. Without the
    // inner test "+-5" would then pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both conditions are needed: "12a" gives 12 without an error but stops before the end, while
    // 99999999999999999999 is read to its end and reported as out of range.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The order of the tests decides which text the player sees: "abc" is also too short but gets
// 3234, while "12345" passes as a number and gets 3235.
std::optional<uint32_t> AddFriendWnd::CheckInviteId(std::string_view input, std::string_view own) {
    if (input.empty()) return 3233;
    if (!ParsesAsInt64(input)) return 3234;
    if (input.size() != 10) return 3235;
    if (input == own) return 3259;
    return std::nullopt;
}

std::optional<uint32_t> AddFriendWnd::CheckApply(const Structure::FriendSimpleInfo& info) {
    const std::string id = Velmo::StrOrEmpty(info.InviteId);
    // The store may be absent or of another type. The pending-request test is then skipped, and
    // only the comparison with the player's own id remains.
    const auto* store = dynamic_cast<const FriendManager*>(GData::Find(StoreSlot::FriendManager));
    if (store && store->RequestSentTo(id)) return 3285;
    if (id == FriendManager::OwnInviteId()) return 3250;
    return std::nullopt;
}

void AddFriendWnd::SetData() {
    // Kept as well as shown, so ClickCopy does not depend on the label being there.
    m_InviteId = FriendManager::OwnInviteId();
    if (m_InviteText) m_InviteText->setText(m_InviteId);
    ResetInput();
}

void AddFriendWnd::ResetInput() {
    if (m_InputField) m_InputField->setText("");
    if (m_Placeholder) m_Placeholder->setText(UIHost::GetString(3210));
}

void AddFriendWnd::SelectFriend() {
    const std::string input = m_InputField ? m_InputField->text() : std::string();
    if (const auto refusal = CheckInviteId(input, FriendManager::OwnInviteId())) {
        AlertWnd::Create(*refusal, 0);
        return;
    }
    auto request = std::make_shared<C2M_SelectFriend>();
    request->FriendInviteId = input;
    m_Select.Send<M2C_SelectFriend>(request);
}

void AddFriendWnd::ClickCopy() { PlatformNative::Instance().SetClipboard(m_InviteId); }

void AddFriendWnd::SetSelectResult(const SimpleInfoPtr& info) {
    if (!info || !SelectFriendResultTemplate) return;
    SelectFriendResult& card = sceneObject().scene()->instantiate(*SelectFriendResultTemplate, &sceneObject());
    card.sceneObject().setActive(true);
    card.ClickOKAction = Kit::Bound(*this, &AddFriendWnd::ClickApplyBtn);
    card.ClickSupportAction = Kit::Bound(*this, &AddFriendWnd::OpenSupport);
    card.SetData(info);
}

void AddFriendWnd::ClearApplyResult() { ResetInput(); }

void AddFriendWnd::ClickApplyBtn(const SimpleInfoPtr& info) {
    if (!info) return;
    if (const auto refusal = CheckApply(*info)) {
        AlertWnd::Create(*refusal, 0);
        return;
    }
    auto request = std::make_shared<C2M_ApplyFriend>();
    request->FriendInviteId = info->InviteId;
    request->FriendLevel = info->PlayerLevel;
    request->NeedShowErrorMessage = true;
    m_Apply.Send<M2C_ApplyFriend>(request);
}

void AddFriendWnd::OpenSupport(const SimpleInfoPtr& info) {
    if (OpenSupportAction) OpenSupportAction(info);
}

void BuildAddFriendWnd(SceneObject& root) {
    WindowBuilder<AddFriendWnd> b(root);
    b.bindTemplate("Templates/SelectFriendResult", BuildSelectFriendResult, &AddFriendWnd::SelectFriendResultTemplate);
    // Keeps the template itself off the page. The cards made from it hang under the window's own
    // object, not under this hidden part.
    b.part("Templates").setActive(false);
    b.label("InviteId", &AddFriendWnd::m_InviteText);
    b.image("CopyBtn", nullptr, "btn_blue_n");
    b.button("CopyBtn", &AddFriendWnd::ClickCopy);
    Kit::Caption(b, "CopyBtn", AddFriendWnd::CopyText);
    b.input("InputField", &AddFriendWnd::m_InputField);
    b.label("InputField/Placeholder", &AddFriendWnd::m_Placeholder);
    b.image("SearchBtn", nullptr, "btn_orange_n");
    b.button("SearchBtn", &AddFriendWnd::SelectFriend);
    Kit::Caption(b, "SearchBtn", AddFriendWnd::SearchText);
}
