/*
 * Drives widgets through three kinds of input: SDL events handled by the desktop window, text
 * commands given to the remote control, and the queries of the test driver. The first two end at
 * the same edit box, placed near the top of the scene, and check its text and focus. The last
 * builds a scrolling list and checks which buttons were really tapped. Scene positions count y
 * from the bottom, while mouse events and tap commands count it from the top.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "RemoteControl.h"
#include "Window.h"
#include "render/ColorLayer.h"
#include "render/Label.h"
#include "render/Surface.h"
#include "support/SceneTest.h"
#include "widgets/EditBox.h"
#include "widgets/Menu.h"
#include "widgets/ScrollView.h"

namespace kavo::test {
namespace {

class InputTest : public SceneTest {
protected:
    EditBox& showEditBox() {
        EditBox* box = show(EditBox::create({200, 40}, nullptr));
        box->setPosition({240, 700});
        return *box;
    }
};

TEST_F(InputTest, TheMouseAndTheKeyboardFillAnEditBoxInAResizedWindow) {
    const EditBox& box = showEditBox();
    desktop::Window window(device());
    SDL_SetWindowSize(device().surface().window(), 240, 400);
    // SDL_PushEvent copies the event into its queue, and handling it at once keeps the events in
    // order.
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        window.handleEvents();
    };

    // The window is half the design size, so (120, 50) stands for (240, 100) from the top. In a
    // scene 800 high that is y = 700, the centre of the box.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 120, .y = 50}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 120, .y = 50}});
    EXPECT_TRUE(SDL_IsTextInputActive());
    send({.text = {SDL_TEXTINPUT, 0, 0, "a龙龙"}});
    // Backspace must remove a whole character, here three bytes of UTF-8, and not a single byte.
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_RETURN}}});
    EXPECT_EQ(box.getText(), "a龙");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(InputTest, TheRemoteControlTypesIntoTheBoxLastTappedAndNeverShowsAPassword) {
    EditBox& box = showEditBox();
    // One tap serves both type commands. The second replaces the first text, and only one space
    // separates command from text, so the other space is kept.
    for (const char* command : {"tap 240 100", "type first", "type  two words"}) {
        EXPECT_EQ(desktop::runCommand(device(), command), R"({"ok":true})");
    }
    EXPECT_EQ(box.getText(), " two words");
    EXPECT_FALSE(EditBox::focused());

    box.setPassword(true);
    EXPECT_THAT(desktop::runCommand(device(), "tree"), testing::Not(testing::HasSubstr("words")));
}

TEST_F(InputTest, TheDriverScrollsToARowAndTapsTheButtonInIt) {
    constexpr int kRows = 20;
    ScrollView* list = show(ScrollView::create({480, 300}));
    list->setDirection(ScrollDirection::Vertical);
    list->setContainerSize({480, 60 * kRows});
    std::vector<int> tapped;
    for (int row = 0; row < kRows; ++row) {
        // Row 0 lies at the top of the container: 60 * 20 - 30 = 1170, the middle of its 60 units.
        // Row 19 lies at 30.
        const int y = 60 * (kRows - row) - 30;
        list->addChild(Label::create("Row " + std::to_string(row), "Arial", 20))->setPosition({100, y});
        const auto item = MenuItem::createWithImages(ColorLayer::create({}, {80, 40}));
        item->setPosition({400, y});
        item->setCallback([&tapped, row](MenuItem&) { tapped.push_back(row); });
        list->addChild(Menu::create())->addChild(item);
    }
    list->scrollToTop();
    // A view 300 high shows five rows of 60, and the query must leave out those scrolled away.
    EXPECT_EQ(count(textWith("Row").in<ScrollView>()), 5u);
    // nth counts from 0, so this is the button of row 1.
    tap(ofClass<MenuItem>().nth(1));

    // Row 15 lies below the view and row 3 then lies above it, so scrolling is tried both ways.
    for (const char* name : {"Row 15", "Row 3"}) {
        EXPECT_FALSE(sees(text(name)));
        scrollTo(text(name));
        tap(ofClass<MenuItem>().beside(text(name)));
    }
    EXPECT_THAT(tapped, testing::ElementsAre(1, 15, 3));
}

}  // namespace
}  // namespace kavo::test
