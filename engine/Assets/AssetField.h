// A field an interface asset fills with an asset of its own (an atlas, a sound clip, a prefab):
// it reads like the shared pointer it holds, and a read of it while no asset line (nor code) has
// set it is reported once to the asset audit, naming "<Component>.<Field>". A field the game
// allows to stay empty is declared Optional where it is declared.
#pragma once

#include "engine/Assets/AssetAudit.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Velmo::Engine {

enum class AssetNeed { Required, Optional };

template <class T>
class AssetField {
public:
    explicit AssetField(const char* name, AssetNeed need = AssetNeed::Required)
        : m_Name(name), m_Optional(need == AssetNeed::Optional) {}

    AssetField& operator=(std::shared_ptr<T> value) {
        m_Value = std::move(value);
        m_Set = true;
        return *this;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*>
    AssetField& operator=(std::shared_ptr<U> value) {
        return *this = std::shared_ptr<T>(std::move(value));
    }
    AssetField& operator=(std::nullptr_t) { return *this = std::shared_ptr<T>(); }

    // The value; a read of a field nothing set is reported.
    const std::shared_ptr<T>& get() const {
        if (!m_Set && !m_Optional) AssetAudit::Report(std::string("field never set: ") + m_Name);
        return m_Value;
    }
    operator const std::shared_ptr<T>&() const { return get(); }
    T* operator->() const { return get().get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const AssetField& field, std::nullptr_t) { return field.get() == nullptr; }
    friend bool operator==(const AssetField& field, const std::shared_ptr<T>& other) { return field.get() == other; }

    // Whether a line or code set it, without reporting (the audit's own checks).
    bool isSet() const { return m_Set; }
    const char* name() const { return m_Name; }

private:
    const char* m_Name;
    bool m_Optional;
    bool m_Set = false;
    std::shared_ptr<T> m_Value;
};

}  // namespace Velmo::Engine
