// The phone that the desktop pretends to be: its screen, its app with the game in it, and the practice server at the
// other end of its network. The window, the remote control and the tests all play through this.
#pragma once

#include <memory>
#include <string>

#include "Options.h"
#include "base/Geometry.h"
#include "base/Ref.h"

namespace kavo {
class AppDelegate;
class EditBox;
class Surface;
namespace server {
class PracticeServer;
}
}  // namespace kavo

namespace kavo::desktop {

class DesktopShell;

// Points are design points from the top-left corner, as in a screenshot.
class Device {
public:
    // Launches the game. Throws `std::runtime_error`, saying why, when it cannot.
    explicit Device(Options options);
    ~Device();

    // Opened on first use, which throws when there is no window or graphics context to be had.
    Surface& surface();
    // Null when the game talks to another server.
    server::PracticeServer* server() const { return m_server.get(); }
    AppDelegate& app() const { return *m_app; }
    bool isHeadless() const { return m_options.headless; }

    // One frame of logic; nothing is drawn.
    void advance(float dt);
    // A frame of the regular length, after the practice server's replies are in. Throws when the server is stuck.
    void step();
    void draw();
    bool saveScreenshot(const std::string& path);

    void touchDown(Point point);
    void touchMove(Point point);
    void touchUp(Point point);
    // Replaces the text of the edit box last tapped and ends the editing; false when there is no such box.
    bool type(const std::string& text);

    // Ends the app and starts it again on the same storage, while the server runs on.
    void restart();

private:
    void prepareStorage();
    void startServer();
    void chooseAddresses() const;
    void launch();
    bool takePayment(int row);

    Options m_options;
    std::unique_ptr<Surface> m_surface;
    std::unique_ptr<server::PracticeServer> m_server;
    std::unique_ptr<DesktopShell> m_shell;
    std::unique_ptr<AppDelegate> m_app;
    WeakRef<EditBox> m_lastEditBox;
};

}  // namespace kavo::desktop
