// An armature file (".kro") as the packaged or downloaded assets hold it: decoded, then each of its movements played
// through a few frames on a layer of its own, with the pictures of a sample effect.
#include <cstdlib>

#include "armature/ArmatureDataManager.h"
#include "armature/BatchNodeManager.h"
#include "armature/CAnim.h"
#include "armature/KroReader.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "fuzz/FuzzInput.h"
#include "scene/Layer.h"

using namespace kavo;

namespace {

constexpr std::string_view kPictures = "effects/lujing_eft/lujing_eft";

// The scratch file's path without ".kro", with the sample pictures beside it.
std::string scratchBase(std::string_view file) {
    static const bool pictures = [] {
        for (const char* extension : {".png", ".plist"}) {
            const auto bytes = files::read(assets::find(std::string(kPictures) + extension));
            if (bytes) fuzz::scratchFile(std::string("armature") + extension, *bytes);
        }
        return true;
    }();
    (void)pictures;
    std::string base = fuzz::scratchFile("armature.kro", file);
    base.resize(base.size() - std::string_view(".kro").size());
    return base;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file = fuzz::bytesOf(data, size);
    const auto decoded = VORA::VOArmature::readKro(file);
    if (!decoded || decoded->armatures.empty()) return 0;
    const std::string name = decoded->armatures.front().name;

    const Ref<Layer> layer = Layer::create();
    BatchNodeManager::sharedBatchNodeManager()->initWithLayer(layer.get(), "fuzz");
    {
        const Ref<CAnim> anim = CAnim::create(name, scratchBase(file));
        for (const std::string& movement : anim->getMovmentNames()) {
            anim->play(movement, CAnim::kAsAuthored);
            for (int frame = 0; frame < 8; ++frame) anim->update(0.25f);
        }
    }
    ArmatureDataManager::sharedArmatureDataManager()->removeUnusedArmatureFileInfo(name);
    BatchNodeManager::sharedBatchNodeManager()->removeBatchNodes(layer.get());
    return 0;
}
