/*
 * Keeps a material's properties in three maps, one per value type, with Put and Read doing the
 * work for all of them. The maps' transparent comparison lets a string_view be looked up directly,
 * so only a new name builds a string. One name can hold a colour, a float and a texture at once.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {

template <class Map, class Value>
void Put(Map& map, std::string_view name, Value value) {
    if (auto it = map.find(name); it != map.end())
        it->second = std::move(value);
    else
        map.emplace(std::string(name), std::move(value));
}

// Returns a copy, because a reference to the fallback parameter would dangle.
template <class Map>
auto Read(const Map& map, std::string_view name, typename Map::mapped_type fallback) {
    auto it = map.find(name);
    return it != map.end() ? it->second : fallback;
}

}  // namespace

Material::Material(std::string name, std::string shader) : m_name(std::move(name)), m_shader(std::move(shader)) {
    // Without this entry color() would give transparent black.
    m_colors.emplace("_Color", Color::white());
}

void Material::SetColor(std::string_view name, Color c) { Put(m_colors, name, c); }
Color Material::GetColor(std::string_view name) const { return Read(m_colors, name, Color::clear()); }
void Material::SetFloat(std::string_view name, float value) { Put(m_floats, name, value); }
float Material::GetFloat(std::string_view name) const { return Read(m_floats, name, 0.0f); }
void Material::SetTexture(std::string_view name, std::shared_ptr<const Image> image) {
    Put(m_textures, name, std::move(image));
}
std::shared_ptr<const Image> Material::GetTexture(std::string_view name) const {
    return Read(m_textures, name, nullptr);
}

bool Material::HasProperty(std::string_view name) const {
    return m_colors.count(name) || m_floats.count(name) || m_textures.count(name);
}

}  // namespace engine
