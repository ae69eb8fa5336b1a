// A decoded value of any type: its run-time type and its storage. A record is held as the object
// itself (which may be of a type derived from the one asked for); every other value as storage of
// its type (see TypeInfo.h).
#pragma once

#include <memory>
#include <type_traits>

#include "core/Serialization/TypeInfo.h"
#include "core/System/Errors.h"

namespace Velmo::Serialization {

class BoxedValue {
public:
    BoxedValue() = default;
    BoxedValue(const TypeInfo& type, std::shared_ptr<void> storage) : m_Type(&type), m_Storage(std::move(storage)) {}
    // `type` is the record's run-time type, or for an absent record the type it was sent as.
    BoxedValue(const TypeInfo& type, std::shared_ptr<Object> record) : m_Type(&type), m_Record(std::move(record)) {}

    // None for a default-constructed box.
    const TypeInfo* Type() const { return m_Type; }
    // An absent record, string or array.
    bool IsNull() const {
        if (!m_Type) return true;
        if (m_Type->IsRecord()) return !m_Record;
        return m_Type->Ops.IsNull && m_Type->Ops.IsNull(m_Storage.get());
    }
    // Storage of Type(); none for records.
    const void* Storage() const { return m_Storage.get(); }
    const std::shared_ptr<Object>& Record() const { return m_Record; }

    // The value as storage form S (std::shared_ptr<R> for a record of R or a derived type,
    // std::optional<T> for a T). An absent reference converts to any reference form. Anything else
    // is an InvalidCastException.
    template <class S>
    S Get() const& {
        return Convert<S>(*this, false);
    }
    template <class S>
    S Get() && {
        return Convert<S>(*this, true);
    }

private:
    template <class S>
    static S Convert(const BoxedValue& box, bool move) {
        const TypeInfo& wanted = TypeOf<S>();
        if constexpr (Detail::IsSharedPtr<S>::value) {
            using R = typename Detail::IsSharedPtr<S>::Element;
            if (box.IsNull()) return nullptr;
            if (box.m_Type->IsRecord() && R::StaticType().IsAssignableFrom(box.m_Record->GetType()))
                return std::static_pointer_cast<R>(box.m_Record);
        } else if constexpr (Detail::IsOptional<S>::value && !std::is_same_v<S, Velmo::String>) {
            using V = typename Detail::IsOptional<S>::Element;
            if (box.IsNull()) return std::nullopt;
            if (box.m_Type == &TypeOf<V>()) return Take<V>(box, move);
        } else {
            if (box.m_Type == &wanted) return Take<S>(box, move);
            if (box.IsNull() && wanted.Ops.SetNull) {
                S s{};
                wanted.Ops.SetNull(&s);
                return s;
            }
        }
        throw InvalidCastException("Unable to cast object of type '" +
                                   (box.m_Type ? box.m_Type->FullName : std::string("null")) + "' to type '" +
                                   wanted.FullName + "'.");
    }

    template <class S>
    static S Take(const BoxedValue& box, bool move) {
        auto* p = static_cast<S*>(box.m_Storage.get());
        if (move) return std::move(*p);
        return *p;
    }

    const TypeInfo* m_Type = nullptr;
    std::shared_ptr<void> m_Storage;
    std::shared_ptr<Object> m_Record;
};

}  // namespace Velmo::Serialization
