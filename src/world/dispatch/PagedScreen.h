// The base of the cooperation screens that have a strip of pages, which the player turns by swiping or by two arrows.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CCSpriteEx;

struct PageStrip {
    int pages = 0;
    float y = 0;
    Rect clip;
    Rect dragArea;
    int leftArrow = 0;  // its tag; the right arrow has the next
};

class PagedScreen : public LayerDlg {
public:
    int currentPage() const { return m_current; }
    Node* page(int index) const;
    // Whether the latest touch turned the page. It then means nothing to the button that it began on.
    bool touchTurnedPage() const { return m_flipped; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

protected:
    // Builds the screen from a layout whose title is that of the mode, and adds the empty pages.
    void buildPagedScreen(const ScreenLayout& layout, const PageStrip& strip);
    // After every touch and every arrow click.
    virtual void onPageSettled() {}

private:
    bool hasPage(int index) const { return index >= 0 && index < m_strip.pages; }
    float restingX(int index) const;
    void onArrowClick(int step);
    void settleOn(int index);
    void showArrows();

    PageStrip m_strip;
    std::vector<CCSpriteEx*> m_pages;
    int m_current = 0;
    std::optional<float> m_dragStartX;
    int m_pendingStep = 0;  // towards the later pages
    bool m_flipped = false;
};

}  // namespace kavo
