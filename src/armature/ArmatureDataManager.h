// The store of loaded armature files. It remembers what each registered name loaded, to unload it with its last user.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "armature/ArmatureData.h"

namespace kavo::VORA::VOArmature {

struct ArmatureFileInfo {
    std::string armatureName;
    std::string imagePath;
    std::string plistPath;
    std::string kroPath;

    // What registering this name added.
    std::vector<std::string> armatureNames;
    std::vector<std::string> animationNames;
    std::vector<std::string> textureNames;
    std::vector<std::string> spriteFrameNames;

    // The name that had loaded the same file before; holding it keeps the file loaded.
    std::shared_ptr<const ArmatureFileInfo> loadedBy;
};

class ArmatureDataManager {
public:
    static ArmatureDataManager* sharedArmatureDataManager();
    static void releaseArmatureDataManager();

    // Loads "BASE.kro" and the frames of "BASE.plist" and "BASE.png" when the name is new. Hold the result for as
    // long as the name is in use.
    std::shared_ptr<const ArmatureFileInfo> addArmatureFileInfo(std::string_view armatureName,
                                                                std::string_view fileBase);
    // Unloads what the name loaded, unless its info is still held.
    void removeUnusedArmatureFileInfo(std::string_view armatureName);
    void removeAll();

    // Null for a name that is not stored. A record stays valid for its holder after it is unloaded.
    std::shared_ptr<const ArmatureFileInfo> getArmatureFileInfo(std::string_view name) const;
    std::shared_ptr<const ArmatureData> getArmatureData(std::string_view name) const;
    std::shared_ptr<const AnimationData> getAnimationData(std::string_view name) const;
    std::shared_ptr<const TextureData> getTextureData(std::string_view name) const;

private:
    template <class Record>
    using Dictionary = std::map<std::string, std::shared_ptr<const Record>, std::less<>>;

    void addDataFromKRO(ArmatureFileInfo& info);
    void store(ArmatureFile file, ArmatureFileInfo& info);

    Dictionary<ArmatureData> m_armatureDatas;
    Dictionary<AnimationData> m_animationDatas;
    Dictionary<TextureData> m_textureDatas;
    Dictionary<ArmatureFileInfo> m_fileInfos;
    std::map<std::string, std::string> m_loadedFiles;  // path to the name that loaded it
};

}  // namespace kavo::VORA::VOArmature

namespace kavo {
using VORA::VOArmature::ArmatureDataManager;
}
