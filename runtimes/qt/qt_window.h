#pragma once
// Builds a window's Qt widget from its layout table, hidden at its stored place and size, and places
// each control built on it at its rectangle, chained for the keyboard in table order.

#include "program/seam/window_layout.h"
#include "runtimes/core/core_control.h"

#include <QPointer>
#include <memory>

class QObject;
class QWidget;
class RuntimeWindow;

class QtWindow : public CoreWindow {
public:
    QtWindow(const WindowLayout& layout, RuntimeWindow* widget, QWidget* startupWindow)
        : m_layout(layout), m_widget(widget), m_startupWindow(startupWindow)
    {
    }
    // The widget goes once the event that closed it has returned and, on Wayland, its last frame has
    // been answered.
    ~QtWindow() override;

    RuntimeWindow* widget() const { return m_widget.data(); }
    // Places the control at its row's rectangle and next in the keyboard's order.
    void place(QObject* control, const ControlSpec& row);

    void show() override;
    // For good: the core hides a window only to close it (RuntimeWindow::takeDown).
    void hide() override;
    ClientSize clientSize() const override;
    std::int32_t state() const override;
    void setState(std::int32_t state) override;

private:
    const WindowLayout& m_layout;
    QPointer<RuntimeWindow> m_widget;
    QPointer<QWidget> m_startupWindow; // what a window shown to an audience opens beside
    QWidget* m_lastInFocusChain = nullptr;
};

// The window is built hidden, at its stored place and size; `startupWindow` is the start-up window when
// it is open and another.
std::unique_ptr<QtWindow> BuildWindow(const WindowLayout& layout, QWidget* startupWindow);
