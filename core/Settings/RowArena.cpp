/*
 * Cuts storage from the current block by advancing a pointer, and starts a new block when a
 * request does not fit; the old block's remainder stays unused.
 */
#include "core/Settings/RowArena.h"

#include <algorithm>
#include <cstdint>

namespace Velmo::Settings {
namespace {

constexpr size_t kMinBlock = 256;
constexpr size_t kMaxBlock = 1 << 20;

}  // namespace

RowArena::RowArena(size_t expected) : m_BlockSize(BlockSize(expected)) {}

RowArena::RowArena(size_t expected, std::byte* first, size_t firstSize)
    : m_Next(first), m_End(first + firstSize), m_BlockSize(BlockSize(expected)) {}

size_t RowArena::BlockSize(size_t expected) { return std::clamp(expected, kMinBlock, kMaxBlock); }

void RowArena::Expect(size_t expected) { m_BlockSize = BlockSize(expected); }

void* RowArena::Allocate(size_t size, size_t align) {
    // Rounds up to a power-of-two alignment: address 13 with align 8 gives 16.
    auto aligned = [align](std::byte* p) {
        auto v = reinterpret_cast<uintptr_t>(p);
        return reinterpret_cast<std::byte*>((v + align - 1) & ~(uintptr_t(align) - 1));
    };
    std::byte* p = m_Next ? aligned(m_Next) : nullptr;
    // Rounding may pass the end; the cast of a negative difference would then look like ample
    // room.
    if (!p || p > m_End || static_cast<size_t>(m_End - p) < size) {
        // The extra align bytes cover what rounding skips.
        size_t block = std::max(m_BlockSize, size + align);
        m_Blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(block));
        m_Next = m_Blocks.back().get();
        m_End = m_Next + block;
        p = aligned(m_Next);
    }
    m_Next = p + size;
    return p;
}

}  // namespace Velmo::Settings
