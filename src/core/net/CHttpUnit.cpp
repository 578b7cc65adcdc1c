#include "core/net/CHttpUnit.h"

#include <algorithm>
#include <utility>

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
    std::ranges::replace(path, '\\', '/');
    path.erase(std::unique(path.begin(), path.end(), [](char a, char b) { return a == '/' && b == '/'; }), path.end());
    m_sourceName = std::move(path);
}

std::string getfilenamefromurl(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(url.substr(slash + 1));
}

}  // namespace kavo
