#pragma once
// The Qt run time as a row of the contract suite, on the offscreen platform: its loop is Qt's, its
// time is real, and the dialog is answered on the real dialog once it is shown.

#include "runtimes/qt/font_dialog.h"
#include "runtimes/qt/qt_window_runtime.h"
#include "tests/contract/contract_harness.h"
#include "tests/qt_windows_gone.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

class QtHarness : public ContractHarness {
public:
    ~QtHarness() override
    {
        // Whatever the test left waiting (a step its loop never ran, a dialog's answer) goes first: it
        // may hold the test's locals, and the wait below runs the loop's events.
        m_context.reset();
        if (m_runtime)
            CloseWindowsAndAwaitTheirLastFrames(*m_runtime);
        m_runtime.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WindowRuntime& start(const WindowLayouts& windows) override
    {
        m_runtime = std::make_unique<QtWindowRuntime>(windows);
        InstallRuntime(m_runtime.get());
        return *m_runtime;
    }
    bool runLoop(std::function<void()> step, std::chrono::milliseconds patience) override
    {
        bool rescued = false;
        QTimer::singleShot(0, m_context.get(), std::move(step));
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, m_context.get(), [&rescued] {
            rescued = true;
            QCoreApplication::exit(1);
        });
        rescue.start(patience);
        m_runtime->RunMessageLoop();
        return !rescued;
    }
    void passTime(std::chrono::milliseconds time) override { QTest::qWait(static_cast<int>(time.count())); }
    void answerNextDialog(const DialogAnswer& answer) override
    {
        // Looks for the dialog every few milliseconds until it is up, then answers it.
        auto* poll = new QTimer(m_context.get());
        QObject::connect(poll, &QTimer::timeout, m_context.get(), [this, poll, answer] {
            FontColourDialog* dialog = nullptr;
            for (Window window : allWindows)
                if (!dialog)
                    dialog = m_runtime->openDialog(window);
            if (!dialog || !dialog->isVisible())
                return;
            poll->deleteLater();
            QPointer<FontColourDialog> alive = dialog;
            if (answer.windowClosesFirst) {
                m_runtime->CloseWindow(Window::CountdownWindow);
                if (!alive || !alive->isVisible() || alive->closing())
                    return;
                dialogOutlivedItsWindow = true;
            }
            QFont font = dialog->chooser()->currentFont();
            font.setUnderline(answer.underline);
            font.setStrikeOut(answer.strikeOut);
            dialog->chooser()->setCurrentFont(font);
            dialog->setChosenColour(QColor::fromRgb(static_cast<QRgb>(answer.colour)));
            ++dialogsAnswered;
            if (answer.confirm)
                dialog->accept();
            else
                dialog->reject();
        });
        poll->start(10);
    }
    void click(ControlRef button) override
    {
        if (auto* widget = qobject_cast<QWidget*>(m_runtime->control(button)))
            QTest::mouseClick(widget, Qt::LeftButton);
    }
    void press(ControlRef label, std::int32_t heldKeys, MouseButton pressed) override
    {
        Qt::KeyboardModifiers held;
        held.setFlag(Qt::ShiftModifier, (heldKeys & ShiftHeld) != 0);
        held.setFlag(Qt::ControlModifier, (heldKeys & ControlHeld) != 0);
        held.setFlag(Qt::AltModifier, (heldKeys & AltHeld) != 0);
        if (auto* widget = qobject_cast<QWidget*>(m_runtime->control(label)))
            QTest::mouseClick(widget,
                              pressed == MouseButton::Primary     ? Qt::LeftButton
                              : pressed == MouseButton::Secondary ? Qt::RightButton
                                                                  : Qt::MiddleButton,
                              held, QPoint(10, 10));
    }
    void closeByUser(Window window) override
    {
        if (QWidget* widget = m_runtime->widget(window))
            widget->close();
    }
    void typeInto(ControlRef box, std::string_view utf8) override
    {
        auto* widget = qobject_cast<QWidget*>(m_runtime->control(box));
        if (!widget)
            return;
        // Key events carrying the characters, as an input method delivers them.
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        for (char32_t character : text.toStdU32String()) {
            if (character == U'\n') {
                QTest::keyClick(widget, Qt::Key_Return);
                continue;
            }
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&character, 1));
            QApplication::sendEvent(widget, &key);
        }
    }
    void clear(ControlRef box) override
    {
        if (auto* widget = qobject_cast<QWidget*>(m_runtime->control(box))) {
            QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(widget, Qt::Key_Delete);
        }
    }
    void setChecked(ControlRef option, bool checked) override
    {
        auto* box = qobject_cast<QAbstractButton*>(m_runtime->control(option));
        if (box && box->isChecked() != checked)
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    }

private:
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    std::unique_ptr<QtWindowRuntime> m_runtime;
};
