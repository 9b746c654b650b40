#pragma once
// What a window does each time the program shows it, in one place for every window.
#include <QShowEvent>
#include <functional>
#include <utility>

namespace forms {

// Window is the window's Qt class (QWidget, QDialog). The handler runs on every show the program
// asks for, after the class's own show handling (a dialog has placed itself by then); a show
// that comes from the window system alone (the window restored from an icon) runs nothing.
template <class Window>
class WithShowHandler : public Window {
public:
    using Window::Window;

protected:
    void onShow(std::function<void()> handler) { m_onShow = std::move(handler); }

    void showEvent(QShowEvent *e) override
    {
        Window::showEvent(e);
        if (!e->spontaneous() && m_onShow)
            m_onShow();
    }

private:
    std::function<void()> m_onShow;
};

} // namespace forms
