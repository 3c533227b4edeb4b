#pragma once
// The window and control run time on Qt Widgets. It builds each window from its layout table, binds
// the table's events to the program's handlers, and carries texts across between the program's
// GB18030 bytes and Qt's strings. Everything runs on the GUI thread.
//
// Its work is spread over files by job: the windows' life here, building in window_builder.cpp,
// property access in runtime_properties.cpp, the font dialog in runtime_dialog.cpp, and numbers and
// text memory in runtime_texts.cpp.

#include "qtruntime/window_builder.h"
#include "shell/window_layout.h"
#include "shell/window_runtime.h"

#include <optional>

class FontColourDialog;
class QWidget;

class QtWindowRuntime : public WindowRuntime {
public:
    explicit QtWindowRuntime(WindowLayouts layouts);
    ~QtWindowRuntime() override;

    int exitCode() const { return m_exitCode; }
    // For tests: the built widget of an open window, one of its controls, and the font dialog while
    // ShowDialog waits on it; null when there is none.
    QWidget* widget(Window window) const;
    QObject* control(Window window, std::string_view name) const;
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
    enum class Deletion { AfterThisEvent, Now };

    BuiltWindow& built(Window window) { return m_windows[static_cast<std::size_t>(window)]; }
    const BuiltWindow& built(Window window) const { return m_windows[static_cast<std::size_t>(window)]; }
    // The open window's control, or null: for a closed window, and (with a warning) for a name that its
    // layout lacks.
    const BuiltControl* find(ControlRef ref);
    void tearDown(Window window, Deletion deletion);
    void runCleanup();

    WindowLayouts m_layouts;
    BuiltWindow m_windows[2];
    CleanupRoutine m_cleanup = nullptr;
    int m_exitCode = 0;
    bool m_loopRunning = false;
    bool m_settingsClosed = false;
    // The window that others open on the screen of.
    std::optional<Window> m_startupWindow;
};
