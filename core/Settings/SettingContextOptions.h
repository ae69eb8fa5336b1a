// How a settings context reads XML and writes and reads its snapshots.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Serialization/ObjectSerializerOptions.h"
#include "core/Settings/SnapshotCipher.h"
#include "core/Settings/XmlSettingSerializer.h"

namespace Velmo::Settings {

struct SettingContextOptions {
    // Snapshots pass through an LZ4 chunk stream (1 MiB blocks).
    bool SerializeCompressed = true;
    // When not empty, snapshots pass through a symmetric cipher keyed from this text.
    std::string SerializeSecret;
    // Makes that cipher; none, or a result of none, means Triple DES.
    std::function<std::unique_ptr<SnapshotCipher>()> CreateSecretAlgorithm;
    // Passed to every XML read; selects the builder forms of the reads.
    Velmo::Settings::XmlSerializerBuilder XmlSerializerBuilder;
    // The object serializer used for snapshots: its modules must list the row types.
    Serialization::ObjectSerializerOptions SerializerOptions;
    // Receives the diagnostic lines of discovery and snapshots.
    std::function<void(std::string_view)> DebugOutput;

    explicit SettingContextOptions(Serialization::ObjectSerializerOptions serializerOptions = {})
        : SerializerOptions(std::move(serializerOptions)) {}
};

}  // namespace Velmo::Settings
