// The choice of the game server: the one last played on, above a scrolling list of all of them in two columns.
#pragma once

#include <optional>
#include <vector>

#include "core/data/CGameInfo.h"
#include "ui/ILayer.h"

namespace kavo {

class CCheckBox;
class Label;
class ScrollView;

class CLayerServerDlg : public ILayer {
public:
    static Ref<CLayerServerDlg> create() { return makeInitialized<CLayerServerDlg>(); }
    bool init();

    void ShowLayerDlg(bool show) { setVisible(show); }
    // Rebuilds the list from the login data, and chooses the last server or else the first of the list.
    void SetServerCheck();

    void update(float dt) override;

private:
    void addList();
    void addButtons();
    void addEntry(const CGameInfo::GSstruct& server, float top);
    void showChoice();
    std::optional<std::uint16_t> chosenServerId() const;

    void callback_ServerList_Click(std::size_t index);
    void OnLastLoginClick();
    void OnEnterGameClick();
    void OnBackBtnClick();

    CCheckBox* m_lastServerBox = nullptr;
    Label* m_lastServerLabel = nullptr;
    ScrollView* m_scrollView = nullptr;
    Menu* m_listMenu = nullptr;
    std::vector<CCheckBox*> m_entries;
    Node* m_thumb = nullptr;

    bool m_lastServerChosen = true;
    std::size_t m_chosenEntry = 0;
};

}  // namespace kavo
