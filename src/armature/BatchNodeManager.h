// Knows which screen new animations appear on, and hands out that screen's batch nodes by key.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace kavo {
class Node;
}

namespace kavo::VORA::VOArmature {

class BatchNode;

class BatchNodeManager {
public:
    static BatchNodeManager* sharedBatchNodeManager();

    // Makes the layer current; true when it had not registered under that name yet. Layers that share a name each
    // keep their own batch nodes.
    bool initWithLayer(kavo::Node* layer, std::string_view layerName);
    // Forgets the layer, whose batch nodes stay its children. May be called from the layer's destructor.
    void removeBatchNodes(const kavo::Node* layer);
    // Of the layers still alive, the one that was made current last.
    kavo::Node* getCurrentLayer();

    // The current layer's node under `key`, or under `imageFile` for an empty key, made on demand. Null when there
    // is no layer or the picture cannot be loaded.
    BatchNode* getBatchNode(std::string_view imageFile, std::string_view key);
    void addBatchNode(std::string_view key, BatchNode* node, int z);

    // Nodes that draw by depth discard whatever is not more opaque than this.
    void setBatchNodeAlphaTestValue(float value);

private:
    friend class BatchLayerScope;

    struct Registration {
        WeakRef<kavo::Node> layer;
        std::string name;
        std::map<std::string, WeakRef<BatchNode>, std::less<>> nodes;
    };

    Registration* current();

    std::vector<Registration> m_layers;  // the current one last
};

// For overlays that make their own effects: when the scope ends, the layers known at its start are back in their
// order, ahead of any that registered within it.
class BatchLayerScope {
public:
    BatchLayerScope();
    BatchLayerScope(const BatchLayerScope&) = delete;
    BatchLayerScope& operator=(const BatchLayerScope&) = delete;
    ~BatchLayerScope();

private:
    std::vector<std::pair<WeakRef<kavo::Node>, std::string>> m_earlierLayers;
};

}  // namespace kavo::VORA::VOArmature

namespace kavo {
using VORA::VOArmature::BatchLayerScope;
using VORA::VOArmature::BatchNodeManager;
}  // namespace kavo
