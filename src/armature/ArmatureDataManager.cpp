/*
 * Loads armature files into dictionaries by record name and unloads them by use.
 * addArmatureFileInfo reads the data and sprite frames for a new name and lists in the info what
 * they added; removeUnusedArmatureFileInfo walks those lists to take the entries out again. Use is
 * measured by the shared pointer count of the info. A file already loaded under another name is
 * not read twice; the new info holds the earlier one instead.
 */
#include "armature/ArmatureDataManager.h"

#include "armature/KroReader.h"
#include "base/Log.h"
#include "files/Assets.h"
#include "render/SpriteFrameCache.h"

namespace kavo::VORA::VOArmature {
namespace {

// Not a function's static, so that it outlives the scenes that the engine's statics hold.
ArmatureDataManager g_manager;

template <class Dictionary>
typename Dictionary::mapped_type lookUp(const Dictionary& dictionary, std::string_view name) {
    const auto found = dictionary.find(name);
    return found == dictionary.end() ? nullptr : found->second;
}

// Stops at the first record whose name is taken; false if there was one.
template <class Record, class Dictionary>
bool storeNew(std::vector<Record>& records, Dictionary& dictionary, std::vector<std::string>& added) {
    for (Record& record : records) {
        if (dictionary.contains(record.name)) return false;
        // Listed before the move below, which takes the name out of the record with the rest.
        added.push_back(record.name);
        dictionary[added.back()] = std::make_shared<Record>(std::move(record));
    }
    return true;
}

std::vector<std::string> addSpriteFrames(const ArmatureFileInfo& info) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    // Names left over from other loads would otherwise be listed, and later removed, as this
    // info's own.
    frames.clearAddedNames();
    frames.addSpriteFramesWithFile(info.plistPath, info.imagePath);
    std::vector<std::string> added = frames.addedNames();
    frames.clearAddedNames();
    return added;
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::sharedArmatureDataManager() {
    return &g_manager;
}

void ArmatureDataManager::releaseArmatureDataManager() {
    // Only the content goes; pointers from sharedArmatureDataManager stay usable.
    g_manager.removeAll();
}

std::shared_ptr<const ArmatureFileInfo> ArmatureDataManager::addArmatureFileInfo(std::string_view armatureName,
                                                                                 std::string_view fileBase) {
    // For a known name fileBase is ignored.
    if (auto known = getArmatureFileInfo(armatureName)) return known;

    const std::string base(fileBase);
    auto info = std::make_shared<ArmatureFileInfo>();
    info->armatureName = armatureName;
    info->imagePath = base + ".png";
    info->plistPath = base + ".plist";
    info->kroPath = base + ".kro";
    addDataFromKRO(*info);
    info->spriteFrameNames = addSpriteFrames(*info);
    // Registered even if no armature data was stored, so the name is not read again until it is
    // removed.
    m_fileInfos[info->armatureName] = info;
    return info;
}

void ArmatureDataManager::addDataFromKRO(ArmatureFileInfo& info) {
    if (const auto loaded = m_loadedFiles.find(info.kroPath); loaded != m_loadedFiles.end()) {
        // If A loaded the path and B asks for it, B's info holds A's. The count of A's info is
        // then at least 2, and removeUnusedArmatureFileInfo leaves A alone while B's info lives.
        info.loadedBy = getArmatureFileInfo(loaded->second);
        return;
    }
    std::optional<ArmatureFile> file;
    assets::requireIntact(info.kroPath, [&](const std::string& path) {
        const std::optional<std::string> bytes = files::read(path);
        if (bytes) file = readKro(*bytes);
        if (!file) logLine("armature file ", path, " is cut short or holds a value out of range");
        return file.has_value();
    });
    if (!file) return;
    store(std::move(*file), info);
    m_loadedFiles[info.kroPath] = info.armatureName;
}

void ArmatureDataManager::store(ArmatureFile file, ArmatureFileInfo& info) {
    // A taken name ends the storing here, before animations and textures. What went in earlier
    // stays and is already listed for removal.
    if (!storeNew(file.armatures, m_armatureDatas, info.armatureNames)) return;
    if (!storeNew(file.animations, m_animationDatas, info.animationNames)) return;
    for (TextureData& texture : file.textures) {
        info.textureNames.push_back(texture.name);
        // A texture, unlike the other records, replaces one of the same name.
        m_textureDatas[info.textureNames.back()] = std::make_shared<TextureData>(std::move(texture));
    }
}

void ArmatureDataManager::removeUnusedArmatureFileInfo(std::string_view armatureName) {
    const auto found = m_fileInfos.find(armatureName);
    // A count of 1 means that the dictionary is the only holder.
    if (found == m_fileInfos.end() || found->second.use_count() != 1) return;

    const ArmatureFileInfo& info = *found->second;
    for (const std::string& name : info.armatureNames) m_armatureDatas.erase(name);
    for (const std::string& name : info.animationNames) m_animationDatas.erase(name);
    for (const std::string& name : info.textureNames) m_textureDatas.erase(name);
    for (const std::string& name : info.spriteFrameNames) SpriteFrameCache::instance().removeSpriteFrameByName(name);
    std::erase_if(m_loadedFiles, [&](const auto& file) { return file.second == info.armatureName; });

    // Copied out, since the erase destroys info and its hold on the loader. With that hold gone
    // the loader may be unused too, so it gets the same test.
    const std::optional<std::string> loader = info.loadedBy ? std::optional(info.loadedBy->armatureName) : std::nullopt;
    m_fileInfos.erase(found);
    if (loader) removeUnusedArmatureFileInfo(*loader);
}

void ArmatureDataManager::removeAll() {
    *this = {};
}

std::shared_ptr<const ArmatureFileInfo> ArmatureDataManager::getArmatureFileInfo(std::string_view name) const {
    return lookUp(m_fileInfos, name);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(std::string_view name) const {
    return lookUp(m_armatureDatas, name);
}

std::shared_ptr<const AnimationData> ArmatureDataManager::getAnimationData(std::string_view name) const {
    return lookUp(m_animationDatas, name);
}

std::shared_ptr<const TextureData> ArmatureDataManager::getTextureData(std::string_view name) const {
    return lookUp(m_textureDatas, name);
}

}  // namespace kavo::VORA::VOArmature
