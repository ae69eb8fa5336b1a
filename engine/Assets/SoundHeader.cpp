/*
 * Works out how long an MPEG Layer III sound plays from its frame headers alone, decoding no
 * audio. ReadSoundLength skips a leading tag with AfterTag, then steps from header to header with
 * ReadFrameHeader, adding up samples. The walk ends at the first bytes that don't fit, and the
 * frames counted until then give the result.
 */
#include "engine/Assets/SoundHeader.h"

namespace Velmo::Engine {

namespace {

struct Frame {
    std::uint32_t length = 0;
    std::uint32_t samples = 0;
    std::uint32_t sampleRate = 0;
};

// Layer III bit rates in kbit/s by index; 0 (free format) and 15 are not accepted.
constexpr std::uint32_t Mpeg1Rates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::uint32_t Mpeg2Rates[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::uint32_t SampleRates[3] = {44100, 48000, 32000};

std::optional<Frame> ReadFrameHeader(std::span<const std::uint8_t> bytes, size_t at) {
    // Needs at <= bytes.size(), or the unsigned difference wraps; ReadSoundLength's checks keep it
    // so.
    if (bytes.size() - at < 4) return std::nullopt;
    const std::uint8_t b1 = bytes[at + 1], b2 = bytes[at + 2], b3 = bytes[at + 3];
    if (bytes[at] != 0xFF || (b1 & 0xE0) != 0xE0) return std::nullopt;
    const unsigned version = (b1 >> 3) & 3;  // 0: MPEG 2.5, 1: reserved, 2: MPEG 2, 3: MPEG 1
    const unsigned layer = (b1 >> 1) & 3;    // 1: layer III
    const unsigned rateIndex = b2 >> 4;
    const unsigned sampleIndex = (b2 >> 2) & 3;
    if (version == 1 || layer != 1 || sampleIndex == 3 || (b3 & 3) == 2) return std::nullopt;
    const bool mpeg1 = version == 3;
    const std::uint32_t kbps = (mpeg1 ? Mpeg1Rates : Mpeg2Rates)[rateIndex];
    if (kbps == 0) return std::nullopt;
    Frame frame;
    frame.sampleRate = SampleRates[sampleIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    frame.samples = mpeg1 ? 1152 : 576;
    // MPEG 1 at 128 kbit/s and 44100 Hz gives 144000 * 128 / 44100 = 417 bytes, header included,
    // or 418 with the padding bit.
    frame.length = (mpeg1 ? 144000 : 72000) * kbps / frame.sampleRate + ((b2 >> 1) & 1);
    return frame;
}

// Past an ID3v2 tag at the start: its size is four 7-bit bytes, plus a footer when flagged.
std::optional<size_t> AfterTag(std::span<const std::uint8_t> bytes) {
    // No tag means frames start at 0; an empty result is kept for a tag cut short or malformed.
    if (bytes.size() < 3 || bytes[0] != 'I' || bytes[1] != 'D' || bytes[2] != '3') return 0;
    if (bytes.size() < 10) return std::nullopt;
    size_t size = 0;
    for (size_t i = 6; i < 10; ++i) {
        if (bytes[i] & 0x80) return std::nullopt;
        // Bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so end is 267 without a footer.
        size = (size << 7) | bytes[i];
    }
    const size_t end = 10 + size + ((bytes[5] & 0x10) ? 10 : 0);
    if (end > bytes.size()) return std::nullopt;
    return end;
}

}  // namespace

std::optional<float> ReadSoundLength(std::span<const std::uint8_t> bytes) {
    const auto start = AfterTag(bytes);
    if (!start) return std::nullopt;
    size_t at = *start;
    std::uint64_t samples = 0;
    std::uint32_t sampleRate = 0;
    while (const auto frame = ReadFrameHeader(bytes, at)) {
        // A frame cut off by the end of the data is not counted, and one sample rate must hold
        // throughout because the division below uses a single rate.
        if (frame->length > bytes.size() - at || (sampleRate != 0 && frame->sampleRate != sampleRate)) break;
        sampleRate = frame->sampleRate;
        samples += frame->samples;
        at += frame->length;
    }
    // Also keeps the division from running with a sampleRate still at 0.
    if (samples == 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(samples) / sampleRate);
}

}  // namespace Velmo::Engine
