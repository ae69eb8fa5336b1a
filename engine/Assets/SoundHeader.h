// The length of an encoded sound, read from its frame headers. The bundles carry MP3 files;
// nothing plays here, so the audio itself is never decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Velmo::Engine {

// Seconds of an MPEG audio layer III stream (after an optional ID3v2 tag): the frames that follow
// one another from the start, up to the first bytes that are no whole frame (an ID3v1 tag, say).
// Empty when not even one whole frame is there.
std::optional<float> ReadSoundLength(std::span<const std::uint8_t> bytes);

}  // namespace Velmo::Engine
