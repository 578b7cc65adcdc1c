#include "core/net/CHttpUnit.h"

#include <utility>

#include "core/platform/WorkAbsolutePath.h"

namespace kavo {

std::shared_ptr<CHttpUnit> CHttpUnit::download(std::string url, std::string target, std::string tag) {
    auto unit = std::make_shared<CHttpUnit>();
    unit->type = Type::Get;
    unit->url = std::move(url);
    unit->tag = std::move(tag);
    unit->setSourceName(std::move(target));
    return unit;
}

void CHttpUnit::setSourceName(std::string path) {
    standardpath(path);
    m_sourceName = std::move(path);
}

bool CHttpHandle::isFileError() const {
    return error == kCreateFailed || error == kWriteFailed || error == kRenameFailed || error == kNoSpace;
}

std::string getfilenamefromurl(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(url.substr(slash + 1));
}

}  // namespace kavo
