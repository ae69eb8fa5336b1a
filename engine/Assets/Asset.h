// Loaded assets: shared, immutable once loaded, addressed by path. `TextAsset` holds the raw
// bytes of any file that has no richer type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class Asset {
public:
    explicit Asset(std::string name) : m_Name(std::move(name)) {}
    virtual ~Asset() = default;
    // File name without folder and extension, as windows compare clip and sprite names.
    const std::string& name() const { return m_Name; }

private:
    std::string m_Name;
};

class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes) : Asset(std::move(name)), m_Bytes(std::move(bytes)) {}
    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }
    std::string_view text() const { return {reinterpret_cast<const char*>(m_Bytes.data()), m_Bytes.size()}; }

private:
    std::vector<std::uint8_t> m_Bytes;
};

// "GUI/LoginWnd/LoginWnd.prefab" -> "LoginWnd".
inline std::string assetNameOf(std::string_view path) {
    const auto slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = file.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return std::string(file);
}

}  // namespace Velmo::Engine
