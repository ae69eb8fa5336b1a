// The add-friend page: the player's own invite id with a copy button, and a search by another
// player's invite id whose result card sends the friend request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendSimpleInfo.h"
#include "ui/Kit/Request.h"

class SelectFriendResult;

class AddFriendWnd : public Velmo::Engine::Component {
public:
    using SimpleInfoPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendSimpleInfo>;
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    static constexpr uint32_t CopyText = 9661;
    static constexpr uint32_t SearchText = 9662;

    Ref<Velmo::Engine::Label> m_InviteText;
    Ref<Velmo::Engine::InputField> m_InputField;
    Ref<Velmo::Engine::Label> m_Placeholder;
    Velmo::Engine::AssetRef<SelectFriendResult> SelectFriendResultTemplate{"AddFriendWnd.SelectFriendResultTemplate"};
    std::string m_InviteId;
    std::function<void(const SimpleInfoPtr&)> OpenSupportAction;

    void SetData();
    void SelectFriend();
    void ClickCopy();
    void SetSelectResult(const SimpleInfoPtr& info);
    void ClearApplyResult();
    void ClickApplyBtn(const SimpleInfoPtr& info);
    void OpenSupport(const SimpleInfoPtr& info);

    // The refusal text of a typed invite id before anything is sent: empty 3233, not a signed
    // 64-bit number 3234, not 10 characters 3235, the player's own 3259; none when it may go.
    static std::optional<uint32_t> CheckInviteId(std::string_view input, std::string_view own);
    // The refusal text of a friend request to `info`: pending request 3285, oneself 3250.
    static std::optional<uint32_t> CheckApply(const GameCore::FriendSystem::Protocols::Structure::FriendSimpleInfo& info);

private:
    void ResetInput();
    Kit::Request m_Select;
    Kit::Request m_Apply;
};

void BuildAddFriendWnd(Velmo::Engine::SceneObject& root);
