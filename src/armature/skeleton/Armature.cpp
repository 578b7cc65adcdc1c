/*
 * Builds a live skeleton from registered data, updates it and gives its displays their drawing
 * order. The data and the batch node come first, then the bones, and a bone may build a nested
 * armature through the same init. An update advances the player, poses the bones from the top of
 * the tree down and then sorts if a bone asked for it. A nested armature passes that request
 * outwards, so its displays are numbered within the outer sequence.
 */
#include "armature/skeleton/Armature.h"

#include <algorithm>
#include <set>

#include "armature/ArmatureDataManager.h"
#include "armature/BatchNode.h"
#include "armature/BatchNodeManager.h"
#include "armature/skeleton/NoTweenArmatures.h"
#include "base/Log.h"
#include "render/Sprite.h"

namespace kavo::VORA::VOArmature {
namespace {

constexpr int ARMATURE_MAX_COUNT = 1000;
// The z-orders that one armature has for its bones.
constexpr int kZOrdersPerArmature = 50;
// Leaves room below the int limit of 2147483647 for the counter that sortBoneHelper adds. An
// armature z-order of 40000 reaches it, as 40000 * 1000 * 50 is 2e9.
constexpr double kMaxBoneZOrder = 2e9;
constexpr float kZOrdersPerVertexZ = 10000;
constexpr std::size_t kMaxBoneDepth = 256;

// The search for a free number restarts at 0 only from ARMATURE_MAX_COUNT on, so a number may reach past it.
std::set<int> g_internalZOrdersTaken;
int g_nextInternalZOrder = 0;

}  // namespace

Ref<Armature> Armature::create(std::string_view name, std::string_view batchKey) {
    return makeInitialized<Armature>(name, batchKey);
}

bool Armature::init(std::string_view name, std::string_view batchKey, Armature* outer) {
    logLine("Armature (", name, ")  create.");
    const ArmatureDataManager& store = *ArmatureDataManager::sharedArmatureDataManager();
    const auto fileInfo = store.getArmatureFileInfo(name);
    auto animationData = store.getAnimationData(name);
    m_armatureData = store.getArmatureData(name);
    if (!fileInfo || !animationData || !m_armatureData) {
        logLine("armature ", name, " has no data");
        return false;
    }
    m_batchNode = BatchNodeManager::sharedBatchNodeManager()->getBatchNode(fileInfo->imagePath, batchKey);
    if (!m_batchNode) return false;

    // The bones' constructors use this link and the flag below, so both are set before a bone is
    // created.
    m_outer = outer;
    // A nested armature goes by its name with "_child" added, which is never one of those drawn frame by frame.
    m_interpolates = outer || !isNoTweenArmature(name);
    m_animation.emplace(*this, std::move(animationData));
    m_rootSprite = Sprite::create();
    m_batchNode->addChild(m_rootSprite);
    for (const BoneData& bone : m_armatureData->boneDatas) {
        if (createBone(bone, 0)) continue;
        logLine("armature ", name, ": the parents of bone ", bone.name, " are missing or form a loop");
        return false;
    }
    internalSort();
    setZOrder(0);
    return true;
}

// The bones are destroyed after this body and take their own sprites out of the batch nodes.
Armature::~Armature() {
    uninit();
    if (m_rootSprite) m_rootSprite->removeFromParent();
}

// Creates the parent first, so m_bones holds a parent before its children. Parents that form a
// loop never find an existing bone, and the depth limit ends the recursion with null. A repeated
// name gives back the first bone.
Bone* Armature::createBone(const BoneData& data, std::size_t depth) {
    if (Bone* existing = getBone(data.name)) return existing;

    Bone* parent = nullptr;
    if (!data.parentName.empty()) {
        const BoneData* parentData = m_armatureData->getBoneData(data.parentName);
        if (parentData && depth < kMaxBoneDepth) parent = createBone(*parentData, depth + 1);
        if (!parent) return nullptr;
    }
    Bone* bone = m_bones.emplace_back(std::make_unique<Bone>(*this, data)).get();
    m_boneList.push_back(bone);
    if (parent) {
        parent->addChildBone(*bone);
    } else {
        m_topBones.push_back(bone);
    }
    return bone;
}

// Compares the name with this armature and those around it, because an armature that contained
// itself would be built without end.
Ref<Armature> Armature::createNested(std::string_view name) {
    for (const Armature* outer = this; outer; outer = outer->m_outer) {
        if (outer->getName() != name) continue;
        logLine("armature ", name, " is nested in itself");
        return nullptr;
    }
    return makeInitialized<Armature>(name, "", this);
}

Bone* Armature::getBone(std::string_view name) const {
    const auto found = std::ranges::find(m_bones, name, &Bone::getName);
    return found == m_bones.end() ? nullptr : found->get();
}

void Armature::onMovementEvent(std::string_view type, std::string_view movementId) {
    if (m_animationCallback) m_animationCallback->onMovementEvent(this, type, movementId);
}

void Armature::update(float dt) {
    // An outermost armature keeps the first transform. A nested one reads it afresh, because the
    // bone that shows it replaces the root sprite's transform before each nested update.
    if (!m_rootTransform || m_outer) m_rootTransform = m_rootSprite->nodeToParentTransform();
    m_animation->update(dt);
    for (Bone* bone : m_topBones) bone->update(dt, *m_rootTransform, m_tint);

    // A nested armature is updated inside the outer one's bone loop, so a flag handed outwards is
    // dealt with before that same outer update ends.
    if (!std::exchange(m_bonesIndexChanged, false)) return;
    if (m_outer) {
        m_outer->setBonesIndexChanged();
    } else {
        sortBones();
    }
}

void Armature::updateNested(float dt, const Tint& tint) {
    m_tint = tint;
    update(dt);
}

// The sprites stay in their batch nodes, and Bone::updateDisplay makes them visible again.
void Armature::hideUntilUpdate() {
    for (const auto& bone : m_bones) {
        if (Armature* nested = bone->getChildArmature()) {
            nested->hideUntilUpdate();
        } else if (Sprite* sprite = bone->getDisplay()) {
            sprite->setVisible(false);
        }
    }
}

// With 1000 numbers taken, the armature gets none and setZOrder counts it as 0.
void Armature::internalSort() {
    if (g_internalZOrdersTaken.size() >= ARMATURE_MAX_COUNT) {
        logLine("warnning : current Armature count is more than ARMATURE_MAX_COUNT(", ARMATURE_MAX_COUNT,
                "), we will do not sort this Armature!!! ");
        return;
    }
    if (g_nextInternalZOrder >= ARMATURE_MAX_COUNT) g_nextInternalZOrder = 0;
    while (g_internalZOrdersTaken.contains(g_nextInternalZOrder)) ++g_nextInternalZOrder;
    m_internalZOrder = g_nextInternalZOrder;
    g_internalZOrdersTaken.insert(g_nextInternalZOrder);
    logLine("Armature internal zorder : ", static_cast<float>(g_nextInternalZOrder));
}

void Armature::uninit() {
    if (m_internalZOrder) g_internalZOrdersTaken.erase(*m_internalZOrder);
}

bool Armature::sortsByDepth() const {
    return m_batchNode->getRenderType() == BATCHNODE_VERTEXZ;
}

// Z-order 2 with internal number 7 gives (2000 + 7) * 50 = 100350, and -2 gives -100350. The sum
// is done in double because a large z would overflow an int before the clamp.
void Armature::setZOrder(int z) {
    m_armatureZOrder = z;
    const int internal = m_internalZOrder.value_or(0);
    const double depthValue = static_cast<double>(z) * ARMATURE_MAX_COUNT + (z >= 0 ? internal : -internal);
    const double base = std::clamp(depthValue * kZOrdersPerArmature, -kMaxBoneZOrder, kMaxBoneZOrder);
    if (sortsByDepth()) {
        m_rootSprite->setVertexZ(static_cast<float>(base));
    } else {
        m_rootSprite->setZOrder(static_cast<int>(base));
    }
    sortBones();
}

void Armature::sortBones() {
    int counter = 0;
    sortBoneHelper(sortsByDepth() ? static_cast<int>(m_rootSprite->getVertexZ()) : m_rootSprite->getZOrder(), counter);
}

// An insertion sort in which a bone moves only when it and the bone before it both show something.
void Armature::sortBoneList() {
    for (std::size_t index = 1; index < m_boneList.size(); ++index) {
        Bone* bone = m_boneList[index];
        if (!bone->getDisplay() || !m_boneList[index - 1]->getDisplay()) continue;

        // Lower z-orders come first, and among equal ones the display that was shown earlier.
        const auto rank = std::pair(bone->getZOrder(), bone->getOrderOfArrival());
        std::uint64_t arrival = 0;
        for (std::size_t place = index; place > 0; --place) {
            const Bone* earlier = m_boneList[place - 1];
            // A hidden bone is compared by its own z-order and the arrival of the shown bone
            // passed last.
            if (earlier->getDisplay()) arrival = earlier->getOrderOfArrival();
            if (std::pair(earlier->getZOrder(), arrival) <= rank) break;
            std::swap(m_boneList[place - 1], m_boneList[place]);
        }
    }
}

// Numbers the shown displays in list order. With base 350 and a second bone that shows an armature
// of two sprites, the first bone gets 350, the nested root 351, its sprites 352 and 353, and the
// third bone 354. The counter is a reference so that the sequence goes on after the nested bones.
void Armature::sortBoneHelper(int base, int& counter) {
    sortBoneList();
    for (const Bone* bone : m_boneList) {
        Sprite* display = bone->getDisplay();
        if (!display) continue;
        const int z = base + counter++;
        if (sortsByDepth()) {
            display->setVertexZ(static_cast<float>(z) / kZOrdersPerVertexZ);
        } else {
            display->setZOrder(z);
        }
        if (Armature* nested = bone->getChildArmature()) nested->sortBoneHelper(base, counter);
    }
}

}  // namespace kavo::VORA::VOArmature
