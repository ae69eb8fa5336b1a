// The one definition of every setting-row record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/DialogSetting.h"
#include "gamecore/EnvironmentVariableSetting.h"
#include "gamecore/ParameterSetting.h"
#include "gamecore/StringSettingBase.h"

namespace GameCore {

VELMO_DEFINE_RECORDS(
    DialogSetting,
    EnvironmentVariableSetting,
    ParameterSetting,
    StringSetting,
    ReservedSetting,
    FilterSetting,
    LoadingCommentSetting)

}  // namespace GameCore
