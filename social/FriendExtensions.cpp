/*
 * Turns ids, times and counts into the strings the friend pages show, looking up setting rows as
 * it goes; a missing pointer or row ends as an empty string.
 */
#include "social/FriendExtensions.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Stores/LoginTimeText.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/QuestSystem/QuestSetting.h"

using Text = GameCore::GameSettingContextExtensions;

std::string FriendExtensions::FriendName(const GameCore::FriendSystem::Protocols::Structure::FriendInfo* info) {
    return info && info->AccountData ? Velmo::StrOrEmpty(info->AccountData->Name) : "";
}

// The leading :: picks the free function; without it the name would resolve to this member, which
// would call itself endlessly.
std::string FriendExtensions::LoginTimeText(Velmo::DateTime loginTime) { return ::LoginTimeText(loginTime); }

std::string FriendExtensions::DesignationText(uint32_t designation) {
    const auto& settings = GData::Settings();
    if (designation == 0) return Text::GetString(settings, 3260);
    const auto* row = settings.Quest ? settings.Quest->Find(designation) : nullptr;
    return row ? Velmo::StrOrEmpty(row->GetTitle) : "";
}

std::string FriendExtensions::FriendAmountText(int32_t friendCount) {
    const auto& settings = GData::Settings();
    const int32_t level = GData::Character().Level();
    // A negative level is refused before the cast, which would otherwise turn it into a huge key.
    const auto* row = settings.Exp && level >= 0 ? settings.Exp->Find(static_cast<uint32_t>(level)) : nullptr;
    return row ? Text::Format(settings, 3217, friendCount, row->FriendAmount) : "";
}
