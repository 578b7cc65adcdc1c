/*
 * Keeps a list of layers, held weakly, whose last living entry is the current one, and finds or
 * makes batch nodes as children of that layer. The entries point to their batch nodes weakly too,
 * so a dead layer is passed over and a dead node is made anew. BatchLayerScope notes the list at
 * its start and registers those layers again at its end.
 */
#include "armature/BatchNodeManager.h"

#include <algorithm>
#include <optional>

#include "armature/BatchNode.h"
#include "base/Log.h"
#include "render/Renderer.h"

namespace kavo::VORA::VOArmature {
namespace {

constexpr float kAlphaTestValue = 0.5f;

// Not a function's static, so that it outlives the scenes that the engine's statics hold.
std::optional<BatchNodeManager> g_manager;

}  // namespace

BatchNodeManager* BatchNodeManager::sharedBatchNodeManager() {
    // Built on first use, and the alpha test value goes to the renderer with it.
    if (!g_manager) g_manager.emplace().setBatchNodeAlphaTestValue(kAlphaTestValue);
    return &*g_manager;
}

bool BatchNodeManager::initWithLayer(kavo::Node* layer, std::string_view layerName) {
    const auto known = std::ranges::find_if(
        m_layers, [&](const Registration& entry) { return entry.layer == layer && entry.name == layerName; });
    if (known == m_layers.end()) {
        m_layers.push_back({.layer = layer, .name = std::string(layerName)});
        return true;
    }
    // Moves the entry to the end and keeps the others in order: with A, B, C known, A again gives
    // B, C, A.
    std::rotate(known, known + 1, m_layers.end());
    return false;
}

void BatchNodeManager::removeBatchNodes(const kavo::Node* layer) {
    std::erase_if(m_layers, [&](const Registration& entry) { return !entry.layer || entry.layer == layer; });
}

BatchNodeManager::Registration* BatchNodeManager::current() {
    while (!m_layers.empty() && !m_layers.back().layer) m_layers.pop_back();
    return m_layers.empty() ? nullptr : &m_layers.back();
}

kavo::Node* BatchNodeManager::getCurrentLayer() {
    const Registration* entry = current();
    return entry ? entry->layer.get() : nullptr;
}

BatchNode* BatchNodeManager::getBatchNode(std::string_view imageFile, std::string_view key) {
    const Registration* entry = current();
    if (!entry) {
        logLine("no screen to show ", imageFile, " on");
        return nullptr;
    }
    if (key.empty()) key = imageFile;
    if (const auto known = entry->nodes.find(key); known != entry->nodes.end() && known->second) {
        return known->second.get();
    }
    const Ref<BatchNode> node = BatchNode::create(imageFile);
    // The local reference keeps the new node alive until the layer has taken it as a child.
    if (node) addBatchNode(key, node.get(), 0);
    return node.get();
}

void BatchNodeManager::addBatchNode(std::string_view key, BatchNode* node, int z) {
    Registration* entry = current();
    if (!entry || entry->layer == node->getParent()) return;
    entry->nodes[std::string(key)] = node;
    entry->layer->addChild(Ref<BatchNode>(node), z);
}

void BatchNodeManager::setBatchNodeAlphaTestValue(float value) {
    Renderer::instance().setAlphaTestValue(value);
}

BatchLayerScope::BatchLayerScope() {
    for (const auto& entry : BatchNodeManager::sharedBatchNodeManager()->m_layers) {
        m_earlierLayers.emplace_back(entry.layer, entry.name);
    }
}

BatchLayerScope::~BatchLayerScope() {
    // Oldest first, so that the layer that was current becomes so again: A, B at the start and C
    // within give C, A, B.
    for (const auto& [layer, name] : m_earlierLayers) {
        if (layer) BatchNodeManager::sharedBatchNodeManager()->initWithLayer(layer.get(), name);
    }
}

}  // namespace kavo::VORA::VOArmature
