// A row of the connection file: the game server's address. The file is "connection.xml" with one
// "connection" element per row under "root", every column an attribute named like the field.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"

namespace GameCore {

class ConnectionSetting : public Velmo::Settings::IIndexableSettingEntry<uint8_t> {
public:
    uint8_t Id = 0;
    Velmo::String Name;
    Velmo::String Host;
    uint16_t Port = 0;
    uint16_t PortWs = 0;

    uint8_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    VELMO_RECORD(ConnectionSetting, "GameCore.ConnectionSetting", ::Velmo::Serialization::Object, Id, Name, Host, Port,
                 PortWs)
    VELMO_SETTING(ConnectionSetting, VELMO_FILES("connection.xml"), (Id, "Id"), (Name, "Name"), (Host, "Host"),
                  (Port, "Port"), (PortWs, "PortWs"))
};

}  // namespace GameCore
