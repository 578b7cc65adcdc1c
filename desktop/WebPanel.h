// The desktop's web view: a panel over everything else that shows a page's plain text and scrolls.
#pragma once

#include <string>

#include "render/ColorLayer.h"

namespace kavo {
class Label;
class ScrollView;
struct CHttpHandle;
}  // namespace kavo

namespace kavo::desktop {

class WebPanel : public ColorLayer {
public:
    explicit WebPanel(const Rect& box);

    void load(const std::string& url);

private:
    void showPage(const CHttpHandle& download);
    void showText(const std::string& text);

    ScrollView* m_view;
    Label* m_text;
};

}  // namespace kavo::desktop
