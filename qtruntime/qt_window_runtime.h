#pragma once
// The window and control run time on Qt Widgets. It builds each window from its layout table, binds
// the table's events to the program's handlers, and carries texts across between the program's
// GB18030 bytes and Qt's strings. Everything runs on the GUI thread.

#include "shell/window_layout.h"
#include "shell/window_runtime.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <map>
#include <string>

class FontColourDialog;

class QtWindowRuntime : public WindowRuntime {
public:
    QtWindowRuntime();
    ~QtWindowRuntime() override;

    int exitCode() const { return m_exitCode; }
    // The built widget of an open window, or null; for tests.
    QWidget* widget(Window window) const;
    QObject* control(Window window, std::string_view name) const;
    // The font dialog while ShowDialog waits on it, or null; for tests.
    FontColourDialog* openDialog(Window window) const;

    void LoadStartupWindow(Window window) override;
    void RunMessageLoop() override;
    void ExitProgram(int code) override;
    void RegisterCleanup(CleanupRoutine routine) override;
    std::int32_t ReadProperty(ControlRef control, Property property, FontField field) override;
    Text ReadTextProperty(ControlRef control, Property property, FontField field) override;
    void WriteProperty(ControlRef control, Property property, FontField field, std::int32_t value) override;
    void WriteProperty(ControlRef control, Property property, FontField field, const char* text) override;
    void OpenWindow(Window window) override;
    void CloseWindow(Window window) override;
    std::int32_t ShowDialog(ControlRef dialog) override;
    std::int32_t TextToInteger(const char* text) override;
    Text IntegerToText(std::int32_t value) override;
    char* AllocateMemory(std::size_t size) override;
    void ReleaseMemory(char* block) override;

private:
    struct BuiltWindow {
        QPointer<QWidget> widget;
        std::map<std::string, QPointer<QObject>, std::less<>> controls;
        QPointer<FontColourDialog> dialog;
        // The dialog's results after a confirmation, which are also its start the next time.
        QFont chosenFont;
        QColor chosenColour;
        bool hasChoice = false;
    };

    BuiltWindow& built(Window window) { return m_windows[static_cast<int>(window)]; }
    const BuiltWindow& built(Window window) const { return m_windows[static_cast<int>(window)]; }
    QObject* find(ControlRef ref);
    static bool isFontDialog(ControlRef ref);
    void build(Window window);
    QObject* buildControl(QWidget* window, const ControlSpec& row);
    void windowClosing(Window window);
    void closeAll();
    void runCleanup();
    Text copyOut(const QString& text);

    BuiltWindow m_windows[2];
    CleanupRoutine m_cleanup = nullptr;
    int m_exitCode = 0;
};
