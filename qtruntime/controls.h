#pragma once
// One adapter per control kind: how a control of that kind is built from its row, how its event
// reaches the bound handler, how its properties read and write, and what closing its window does to
// it. The run time chooses the adapter by the row's kind, so an adapter takes its object as the type
// it built. A property that a kind does not have reads as 0 or nothing and ignores writes.

#include "shell/window_layout.h"

#include <QString>
#include <optional>

class QObject;
class QWidget;

struct ControlAdapter {
    QObject* (*build)(QWidget* window, const ControlSpec& row);
    void (*bind)(QObject* control, const ControlSpec& row);
    std::int32_t (*read)(const QObject* control, Property property, FontField field);
    std::optional<QString> (*readText)(const QObject* control, Property property, FontField field);
    void (*write)(QObject* control, Property property, FontField field, std::int32_t value);
    void (*writeText)(QObject* control, Property property, FontField field, const QString& text);
    // Its window is closing: whatever could still call a handler or wait on the user stops.
    void (*close)(QObject* control);
};

const ControlAdapter& AdapterOf(ControlKind kind);

// The font dialog's adapter lives with the dialog.
extern const ControlAdapter fontDialogAdapter;

// The parts an adapter leaves out.
namespace no_property {
void bind(QObject*, const ControlSpec&);
std::int32_t read(const QObject*, Property, FontField);
std::optional<QString> readText(const QObject*, Property, FontField);
void write(QObject*, Property, FontField, std::int32_t);
void writeText(QObject*, Property, FontField, const QString&);
void close(QObject*);
} // namespace no_property
