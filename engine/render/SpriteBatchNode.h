// Draws its sprites with one material, whatever their own blend functions; those of its picture share a draw call.
#pragma once

#include <string_view>

#include "render/Material.h"
#include "render/Texture.h"
#include "scene/Node.h"

namespace kavo {

class SpriteBatchNode : public Node {
public:
    // Null when the picture is missing.
    static Ref<SpriteBatchNode> create(std::string_view file);
    bool initWithFile(std::string_view file);

    const Ref<Texture>& getTexture() const { return m_texture; }

    void setBlendFunc(BlendFunc blend) { m_material.blend = blend; }
    BlendFunc getBlendFunc() const { return m_material.blend; }
    void setShaderProgram(ShaderProgram program) { m_material.program = program; }
    ShaderProgram getShaderProgram() const { return m_material.program; }
    void setDepthTest(bool enabled) { m_material.depthTest = enabled; }
    bool hasDepthTest() const { return m_material.depthTest; }

    void visit(Renderer& renderer) override;

private:
    Ref<Texture> m_texture;
    Material m_material;
};

}  // namespace kavo
