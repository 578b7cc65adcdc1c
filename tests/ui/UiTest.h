// The fixture of the toolkit's tests: an empty scene, and a folder for layouts that a test writes itself.
#pragma once

#include "files/Assets.h"
#include "files/Files.h"
#include "support/SceneTest.h"
#include "ui/layout/AddWidgets.h"

namespace kavo::test {

class UiTest : public SceneTest {
protected:
    void writeAsset(const std::string& name, std::string_view content) {
        files::makeFolders(m_assets / name.substr(0, name.rfind('/') + 1));
        files::replace(m_assets / name, content);
        assets::setSearchPaths({m_assets.path()});
    }

    // An invisible button that counts its taps.
    static MenuItem* addCounter(NodePtr parent, Rect area, int& taps) {
        return addTouchArea(parent, area.size(), {.at = area.center()}, [&taps] { ++taps; });
    }

    // At a point measured from the bottom-left corner, as the game's own positions are.
    void tapAt(Point point) { tap(Point(point.x, kDesignSize.height - point.y)); }

private:
    TempFolder m_assets;
};

}  // namespace kavo::test

namespace kavo {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace kavo
