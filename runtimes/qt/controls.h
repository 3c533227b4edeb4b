#pragma once
// One control class per kind on Qt's widgets: how a control of that kind is built from its row, how its
// event reaches the core, how its properties read and write, and what closing its window does to it.
// Timers are the core's own; the run time gives them only a wake-up (qt_window_runtime.cpp).

#include "program/seam/window_layout.h"
#include "runtimes/core/core_control.h"

#include <QPointer>
#include <memory>

class QObject;
class QWidget;
class RuntimeCore;

class QtControl : public CoreControl {
public:
    explicit QtControl(QObject* object) : m_object(object) {}
    // The Qt object behind the control, for tests; null once its window has gone.
    QObject* object() const { return m_object.data(); }

private:
    QPointer<QObject> m_object;
};

// Builds the control of the row's kind on the window, with its event bound to the core. Not for timers.
std::unique_ptr<QtControl> BuildControl(RuntimeCore& core, QWidget* window, const ControlSpec& row);
