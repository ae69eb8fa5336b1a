// A field an interface asset fills with an asset of its own (an atlas, a sound clip): it reads like
// the shared pointer it holds, and a read of it while no asset line (nor code) has set it is
// reported once to the asset audit, naming "<Component>.<Field>", as an editor reports a missing
// reference. A field the game allows to stay empty is declared Optional where it is declared.
#pragma once

#include "engine/Assets/AssetAudit.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace Velmo::Engine {

enum class AssetNeed { Required, Optional };

class SpriteAtlas;

template <class T>
class AssetField {
public:
    explicit AssetField(const char* name, AssetNeed need = AssetNeed::Required)
        : m_Name(name), m_Optional(need == AssetNeed::Optional) {}
    // A copy of a part (a nested asset's copied in) holds that asset's atlases, not the builder's.
    AssetField(const AssetField&) = default;
    // Takes the other's value and whether it was set; keeps its own name.
    AssetField& operator=(const AssetField& other) {
        m_Value = other.m_Value;
        m_Set = other.m_Set;
        noteBuilt();
        return *this;
    }
    AssetField& operator=(std::shared_ptr<T> value) {
        m_Value = std::move(value);
        m_Set = true;
        noteBuilt();
        return *this;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> &&(!std::is_same_v<U, T>)AssetField& operator=(std::shared_ptr<U> value) {
        return *this = std::shared_ptr<T>(std::move(value));
    }
    AssetField& operator=(std::nullptr_t) { return *this = std::shared_ptr<T>(); }
    void reset() { *this = nullptr; }

    // The value; a read of a field nothing set is reported.
    const std::shared_ptr<T>& value() const {
        if (!m_Set && !m_Optional) AssetAudit::Report(std::string("field never set: ") + m_Name);
        return m_Value;
    }
    operator const std::shared_ptr<T>&() const { return value(); }
    T* get() const { return value().get(); }
    T* operator->() const { return value().get(); }
    T& operator*() const { return *value(); }
    explicit operator bool() const { return value() != nullptr; }
    friend bool operator==(const AssetField& field, std::nullptr_t) { return field.value() == nullptr; }
    friend bool operator==(const AssetField& field, const std::shared_ptr<T>& other) { return field.value() == other; }

    const char* name() const { return m_Name; }

private:
    // An atlas set while an asset is built belongs to it (AssetAudit::Building).
    void noteBuilt() const {
        if constexpr (std::is_same_v<T, SpriteAtlas>) AssetAudit::NoteAtlas(m_Value.get());
    }

    const char* m_Name;
    bool m_Optional;
    bool m_Set = false;
    std::shared_ptr<T> m_Value;
};

}  // namespace Velmo::Engine
