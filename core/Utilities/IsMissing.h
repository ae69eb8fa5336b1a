// Whether an argument counts as missing: a null pointer, an empty smart pointer or an empty
// optional. Values of other types are never missing.
#pragma once

#include <type_traits>

namespace Velmo::Utilities::detail {

template <typename T>
bool IsMissing(const T& value) {
    if constexpr (std::is_pointer_v<T>)
        return value == nullptr;
    else if constexpr (requires {
                           typename T::element_type;
                           static_cast<bool>(value);
                       })
        return !static_cast<bool>(value);
    else if constexpr (requires { value.has_value(); })
        return !value.has_value();
    else
        return false;
}

}  // namespace Velmo::Utilities::detail
