// The fixture of tests that start from the social hub.
#pragma once

#include "social/LayerSheJiao.h"
#include "support/MainTest.h"
#include "ui/layout/Lists.h"

namespace kavo::test {

class TownTest : public MainTest {
protected:
    static Node& entryRow(LayerSheJiao::Entry entry) {
        return *rowsOf(widget<TableView>(mainScreen<LayerSheJiao>(), LayerSheJiao::kEntryList))->GetItem(entry);
    }

    void openEntry(LayerSheJiao::Entry entry) {
        tapBar(LAYER_SOCIAL);
        tap(node(entryRow(entry)));
        step();
    }
};

}  // namespace kavo::test
