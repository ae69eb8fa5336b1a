// A row of the login-gift table: one day's gift of a login-gift group.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"

namespace GameCore::LoginGiftSystem {

class LoginGiftSetting : public Velmo::Settings::IGroupingSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    Velmo::String Title;
    uint32_t ItemXid = 0;
    uint32_t Amount = 0;
    uint32_t GroupId = 0;
    // The day of this gift in its group; the gift whose GetOrder equals LoginGiftCount was taken last.
    int32_t GetOrder = 0;
    Velmo::String Background;  // picture "LoginGift/" + name + ".png"
    Velmo::String Comment;

    uint32_t GroupKey() const override { return GroupId; }
    bool OnLoadFinished() override { return Id != 0; }

    VELMO_RECORD(LoginGiftSetting, "GameCore.LoginGiftSystem.LoginGiftSetting", ::Velmo::Serialization::Object, Id,
                 Title, ItemXid, Amount, GroupId, GetOrder, Background, Comment)
    VELMO_SETTING(LoginGiftSetting, VELMO_FILES("login_gift.xml"), (Id, "id"), (Title, "title"), (ItemXid, "item_id"),
                  (Amount, "num"), (GroupId, "group_id"), (GetOrder, "get_order"), (Background, "background"),
                  (Comment, "comment"))
};

}  // namespace GameCore::LoginGiftSystem
