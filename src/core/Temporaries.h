// The temporary files that the game writes on its way to its own files.
#pragma once

#include <string>
#include <vector>

#include "core/login/DownFilePro.h"
#include "core/net/HttpDownload.h"
#include "files/Files.h"

namespace kavo {

// Their suffixes: after a file's name and the number of the process that writes it.
inline std::vector<std::string> temporarySuffixes() {
    return {std::string(files::kReplacingSuffix), std::string(kDownloadSuffix),
            std::string(DownFilePro::kTemporarySuffix)};
}

}  // namespace kavo
