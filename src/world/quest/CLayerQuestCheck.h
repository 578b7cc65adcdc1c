// Three pages about one quest: its outline, its detail and its rewards. Its battle can be started from here.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

struct Mapdiaoluounit;

class CLayerQuestCheck : public LayerDlg {
public:
    // Browsing offers OK; an offer, start and cancel.
    enum class LayerType : std::uint8_t { Browse = 0, Offer = 1 };
    enum Tag {
        kAcceptedMark = 6002,
        kDoneMark,
        kOkButton,
        kStartButton,
        kCancelButton,
        kPageUpButton,
        kPageDownButton,
        kContent = 6012,
        kMapButton,
        kTitle,
    };

    static Ref<CLayerQuestCheck> create() { return makeInitialized<CLayerQuestCheck>(); }
    bool init();

    void setLayerType(LayerType type);
    void setQuestId(std::uint32_t questId);

private:
    enum Page : int { kOutlinePage, kDetailPage, kRewardPage };

    void styleLabels();
    void bindButtons();
    void turnPage(int direction);
    void refreshPageData();
    void clearQuestReward();
    void setQuestReward(const Mapdiaoluounit& map);
    void onOk1Click();

    int m_page = kOutlinePage;
    LayerType m_layerType = LayerType::Browse;
    std::uint32_t m_questId = 0;
};

}  // namespace kavo
