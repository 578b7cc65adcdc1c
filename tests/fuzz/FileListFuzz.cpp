// The updater's list of resource files, well packed, read as the server's list and the device's, and compared.
#include "core/data/PackedFile.h"
#include "core/login/update/FileList.h"
#include "fuzz/FuzzInput.h"

using namespace kavo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::string> file = PackedFile{1, std::string(fuzz::bytesOf(data, size))}.pack();
    if (!file) return 0;
    const std::string path = fuzz::scratchFile("vercheck.bin", *file);
    const FileList local = Loadmymd5version(path);
    const std::optional<FileList> server = Loadservermd5version(path);
    if (server && (hasFiles(*server) || !hasFiles(local))) {
        // A device without a list has nothing of its own.
        const DownloadPlan plan = Checkmd5version(local, *server, [](const std::string&) { return std::string(); });
        for (const CheckFileDef& entry : plan.queue) (void)FindCheckFileDefByVec(entry, local);
    }
    return 0;
}
