#pragma once
// The window and control run time on Qt Widgets, on X11 and Wayland.
//  [X] Windows and controls built from the layout tables, one adapter per control kind
//  [X] Events bound from the tables: clicks, timers, a press on a label, creation and size changes
//  [X] Timers on a fixed grid of a suspend-aware clock, owed events delivered after a stall
//  [X] The font dialog with a colour, modal, Chinese where Qt's translations are installed
//  [X] Texts as GB18030 through Qt's ICU-backed converters: nothing typed is lost
//  [X] Scaled with the screen (Qt's device-independent pixels)
//  [ ] Window placement is the window manager's; no state kept between runs
// Everything runs on the GUI thread.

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
    QObject* control(ControlRef ref) const;
    FontColourDialog* openDialog(Window window) const;

    void RunMessageLoop() override;
    void ExitProgram(int code) override;
    void RegisterCleanup(CleanupRoutine routine) override;
    std::int32_t ReadProperty(ControlRef control, Property property, FontField field) override;
    Text ReadTextProperty(ControlRef control, Property property, FontField field) override;
    void WriteProperty(ControlRef control, Property property, FontField field, std::int32_t value) override;
    void WriteProperty(ControlRef control, Property property, FontField field, const char* text) override;
    void OpenWindow(Window window) override;
    std::int32_t ShowDialog(ControlRef dialog) override;
    std::int32_t TextToInteger(const char* text) override;
    Text IntegerToText(std::int32_t value) override;
    char* AllocateMemory(std::size_t size) override { return HeapAllocate(size); }
    void ReleaseMemory(char* block) override { HeapRelease(block); }

protected:
    void closeWindow(Window window) override;
    void endMessageLoop() override;

private:
    enum class Deletion { AfterThisEvent, Now };

    BuiltWindow& built(Window window) { return m_windows[IndexOf(window)]; }
    const BuiltWindow& built(Window window) const { return m_windows[IndexOf(window)]; }
    // The open window's control, or null: for a closed window, and (with a warning) for a name that its
    // layout lacks.
    const BuiltControl* find(ControlRef ref) const;
    void tearDown(Window window, Deletion deletion);
    void runCleanup();

    WindowLayouts m_layouts;
    std::array<BuiltWindow, windowCount> m_windows;
    CleanupRoutine m_cleanup = nullptr;
    int m_exitCode = 0;
    bool m_loopRunning = false;
    bool m_loopEnded = false;
};
