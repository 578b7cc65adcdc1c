/*
 * Opens a colored layer as a modal one priority step ahead of the dialog, then gives it its size
 * and the notice picture.
 */
#include "equipment/bag/EmptyListCover.h"

#include "ui/Modal.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {

LayerDlg* addEmptyListCover(LayerDlg& dialog, const EmptyListLook& look) {
    // The shield has its own height, so the area that swallows touches can differ from the colored
    // one.
    const Rect shield(0, 0, kDesignSize.width, look.shieldHeight);
    LayerDlg* cover =
        openModal(&dialog, LayerDlg::create(), {.z = 10, .priority = LayerDlg::kDefaultPriority - 1, .shield = shield});
    cover->initWithColor(look.color);
    cover->setContentSize({kDesignSize.width, look.height});
    addSprite(cover, "zhuangbei/knight_equipment_tab_nothing.png", corner(look.noticeAt.x, look.noticeAt.y, 1));
    return cover;
}

}  // namespace kavo
