// A member of an object or an element of a non-primitive array: the type code of the value's
// run-time type, then its encoding; an absent value is the code 0xFFFFFFFF alone.
#pragma once

#include <atomic>

#include "core/Serialization/ITypeResolver.h"

namespace Velmo::Serialization::Formatters {

// The declared type of a member or of an array's elements, with the formatter of that very type
// (a nullable's underlying type) once resolved. Except for records, a value's run-time type is its
// declared type, and most records are of their declared type too, so the resolver is rarely asked.
class TaggedSlot {
public:
    explicit TaggedSlot(const TypeInfo& declared) : m_Declared(&declared) {}
    TaggedSlot(const TaggedSlot& o) : m_Declared(o.m_Declared) {}
    TaggedSlot& operator=(const TaggedSlot&) = delete;

    const TypeInfo& Declared() const { return *m_Declared; }
    // The formatter of the declared type's values; for records, of the declared record itself.
    const IFormatter& ValueFormatter(ITypeResolver& resolver) const {
        if (const IFormatter* f = m_Formatter.load(std::memory_order_acquire)) return *f;
        return ResolveValueFormatter(resolver);
    }
    const IFormatter* Cached() const { return m_Formatter.load(std::memory_order_acquire); }
    // The cached formatter when it has `code`; else none.
    const IFormatter* CachedFor(uint32_t code) const {
        const IFormatter* f = m_Formatter.load(std::memory_order_acquire);
        return f && m_Code.load(std::memory_order_relaxed) == code ? f : nullptr;
    }
    // Keeps the formatter of the declared type, with its write and read plan. Several threads may
    // store here; they all store the one formatter that the resolver cached, so the same plan.
    void Remember(const IFormatter& f) const;

    // The plan, valid once Cached() has answered a formatter: which built-in formatter class
    // handles the storage (0 when none is known, so the formatter is called through its
    // interface), the object it is called on (an enumeration's underlying formatter), and the
    // formatter's fixed size hint.
    uint8_t Path() const { return m_Path.load(std::memory_order_relaxed); }
    const IFormatter* Target() const { return m_Target.load(std::memory_order_relaxed); }
    int Hint() const { return m_Hint.load(std::memory_order_relaxed); }
    uint32_t Code() const { return m_Code.load(std::memory_order_relaxed); }
    // For a fixed-size built-in type whose encoding is the bytes of its storage, their number; 0
    // until planned, or for any other type. Once it answers, Code() is the code to write.
    uint8_t PlainSize() const { return m_PlainSize.load(std::memory_order_acquire); }

private:
    const IFormatter& ResolveValueFormatter(ITypeResolver& resolver) const;

    const TypeInfo* m_Declared;
    mutable std::atomic<uint32_t> m_Code{0};
    mutable std::atomic<uint8_t> m_Path{0};
    mutable std::atomic<uint8_t> m_PlainSize{0};
    mutable std::atomic<int> m_Hint{0};
    mutable std::atomic<const IFormatter*> m_Target{nullptr};
    mutable std::atomic<const IFormatter*> m_Formatter{nullptr};
};

// Room for an array's records of exactly the declared type, allocated a block at a time rather
// than one object each. Left counts the elements still to read, the current one included.
struct RecordBlock {
    std::shared_ptr<void> Block;
    size_t Used = 0, Size = 0, Left = 0;
};

class TaggedValue {
public:
    // Where a read value goes: a member (a mismatch is an argument error) or an array element (an
    // invalid-cast error).
    enum class Target { Member, ArrayElement };

    // `value` is storage of the slot's declared type. Returns the formatter used, none for an
    // absent value.
    static const IFormatter* Write(BinaryWriter& writer, ITypeResolver& resolver, const TaggedSlot& slot,
                                   const void* value);
    // Reads into storage of the declared type; a received type that does not fit is rejected. A
    // record of exactly the declared type takes its object from `block` when one is given.
    static const IFormatter* Read(BinaryReader& reader, ITypeResolver& resolver, const TaggedSlot& slot, void* value,
                                  Target target, RecordBlock* block = nullptr);

    // A value of a plain fixed-size type (see TaggedSlot::PlainSize): its tag and its storage's
    // bytes, without a formatter call. False when the slot has planned no such type (yet); the
    // caller then takes the general road.
    static bool WritePlain(BinaryWriter& writer, const TaggedSlot& slot, const void* value) {
        size_t size = slot.PlainSize();
        if (size == 0) return false;
        uint32_t code = slot.Code();
        writer.WriteBytes(&code, sizeof code);
        writer.WriteBytes(value, size);
        return true;
    }
};

}  // namespace Velmo::Serialization::Formatters
