// The tile layers of an orthogonal TMX map, drawn beneath the node's children. Its anchor is its bottom-left corner.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "scene/Node.h"

namespace kavo {

struct TmxMap;

class TileMap : public Node {
public:
    TileMap(std::string file, TmxMap map);
    ~TileMap() override;

    // Null, with a log line, when the map or one of its pictures is missing or corrupt.
    static Ref<TileMap> create(std::string_view file);

    const std::string& getFileName() const { return m_file; }

    void draw(Renderer& renderer) override;

private:
    std::string m_file;
    std::unique_ptr<const TmxMap> m_map;
};

}  // namespace kavo
