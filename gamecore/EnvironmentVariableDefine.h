// The row ids of the string environment table: the game server's time zone and its addresses. In
// "environment_variable.xml" each id is written as its decimal value.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"
#include "core/Settings/XmlConvert.h"

namespace GameCore {

enum class EnvironmentVariableDefine : int32_t {
    TimeZone = 1,
    Server_Status_Url = 2,
    GooglePlayStoreUrl = 3,
    AppleAppStoreUrl = 4,
    ShareToTwitterUrl = 5,
    InvitePageUrl = 6,
    ContactCustomerServiceUrl = 7,
};
VELMO_ENUM(EnvironmentVariableDefine, "GameCore.EnvironmentVariableDefine")
VELMO_XML_ENUM_VALUES(EnvironmentVariableDefine, TimeZone, Server_Status_Url, GooglePlayStoreUrl, AppleAppStoreUrl,
                      ShareToTwitterUrl, InvitePageUrl, ContactCustomerServiceUrl)

}  // namespace GameCore
