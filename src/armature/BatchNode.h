// The node that draws all sprites of an armature in one call.
#pragma once

#include <string_view>

#include "render/SpriteBatchNode.h"

namespace kavo::VORA::VOArmature {

enum RENDER_TYPE {
    BATCHNODE_ZORDER = 1,
    // Sorts by vertex z under the depth test, and so cannot show partial opacity.
    BATCHNODE_VERTEXZ = 2,
};

class BatchNode : public SpriteBatchNode {
public:
    // Null when the picture cannot be loaded.
    static Ref<BatchNode> create(std::string_view imageFile);

    void setRenderType(RENDER_TYPE type);
    RENDER_TYPE getRenderType() const { return hasDepthTest() ? BATCHNODE_VERTEXZ : BATCHNODE_ZORDER; }
};

}  // namespace kavo::VORA::VOArmature
