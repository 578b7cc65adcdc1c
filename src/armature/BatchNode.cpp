/*
 * Builds a batch node from a picture and sets its depth test and shader together from one render
 * type, which is read back from the depth test.
 */
#include "armature/BatchNode.h"

namespace kavo::VORA::VOArmature {

Ref<BatchNode> BatchNode::create(std::string_view imageFile) {
    Ref<BatchNode> node = makeRef<BatchNode>();
    return node->initWithFile(imageFile) ? node : nullptr;
}

void BatchNode::setRenderType(RENDER_TYPE type) {
    const bool byDepth = type == BATCHNODE_VERTEXZ;
    setDepthTest(byDepth);
    setShaderProgram(byDepth ? ShaderProgram::PositionTextureColorAlphaTest : ShaderProgram::PositionTextureColor);
}

}  // namespace kavo::VORA::VOArmature
