#pragma once
// How a mesh is drawn: a shader name and named properties (colours, floats, textures). The lit
// shader reads "_Color" and "_MainTex"; other properties are kept for whoever reads them. Materials
// are shared by shared_ptr; copy one to make an instance that can change on its own.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Image.h"
#include "engine/math/Color.h"

namespace engine {

class Material {
public:
    // Shader names the backends know: "" or "lit" (lambert and ambient), "unlit" (colour and
    // texture only). "_Color" starts white.
    explicit Material(std::string name = "", std::string shader = "");

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& shader() const { return m_shader; }
    void SetShader(std::string shader) { m_shader = std::move(shader); }

    // --- The lit shader's properties ---
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<const Image> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<const Image> image) { SetTexture("_MainTex", std::move(image)); }

    // --- Named properties; absent ones read as transparent black, 0 and null ---
    void SetColor(std::string_view name, Color c);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<const Image> image);
    std::shared_ptr<const Image> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

private:
    std::string m_name;
    std::string m_shader;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, std::shared_ptr<const Image>, std::less<>> m_textures;
};

}  // namespace engine
