// A material: a shader name and named float and colour properties ("_Cutoff", "_Color", ...).
#pragma once

#include "engine/Math/Color.h"

#include <map>
#include <optional>
#include <string>

namespace Velmo::Engine {

// Keeps float and colour properties in two separate maps, so one name may hold a value in each.
// Setters create or overwrite an entry, and getters report a missing one as an empty optional; the
// main colour is an ordinary entry reached through shortcuts.
class Material {
public:
    explicit Material(std::string shader = "Default") : m_Shader(std::move(shader)) {}

    const std::string& shader() const { return m_Shader; }
    void setShader(std::string shader) { m_Shader = std::move(shader); }

    // True if either map has the name, so it does not tell which getter will find a value.
    bool hasProperty(const std::string& name) const { return m_Floats.count(name) || m_Colors.count(name); }
    void setFloat(const std::string& name, float value) { m_Floats[name] = value; }
    std::optional<float> getFloat(const std::string& name) const {
        // Uses find because operator[] would insert a zero; an unset property stays distinct from
        // one set to 0.
        auto it = m_Floats.find(name);
        return it == m_Floats.end() ? std::nullopt : std::optional<float>(it->second);
    }
    void setColor(const std::string& name, Color value) { m_Colors[name] = value; }
    std::optional<Color> getColor(const std::string& name) const {
        auto it = m_Colors.find(name);
        return it == m_Colors.end() ? std::nullopt : std::optional<Color>(it->second);
    }
    // The main colour, "_Color"; white when unset.
    Color color() const { return getColor("_Color").value_or(Color::white()); }
    void setColor(Color value) { setColor("_Color", value); }

private:
    std::string m_Shader;
    std::map<std::string, float> m_Floats;
    std::map<std::string, Color> m_Colors;
};

}  // namespace Velmo::Engine
