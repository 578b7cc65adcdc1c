// One blocking download with libcurl. The target file is replaced only by a whole, successful transfer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/net/CHttpUnit.h"

namespace kavo {

// Told the sizes so far; the transfer goes on while it answers true.
using DownloadProgress = std::function<bool(std::uint32_t total, std::uint32_t received)>;

// Of the temporary file that a download is written to.
inline constexpr std::string_view kDownloadSuffix = ".kavo";

CHttpHandle processGetTask(std::shared_ptr<CHttpUnit> unit, DownloadProgress progress);

}  // namespace kavo
