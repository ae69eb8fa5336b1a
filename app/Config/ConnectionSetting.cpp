/*
 * Expands the record definitions of ConnectionSetting in this source file.
 */
#include "app/Config/ConnectionSetting.h"

VELMO_DEFINE_RECORDS(GameCore::ConnectionSetting)
