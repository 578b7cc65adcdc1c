// An armature file (".kro") as the packaged or downloaded assets hold it.
#include "armature/KroReader.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)kavo::VORA::VOArmature::readKro(kavo::fuzz::bytesOf(data, size));
    return 0;
}
