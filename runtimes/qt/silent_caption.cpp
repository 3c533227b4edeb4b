#include "runtimes/qt/silent_caption.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char silentProperty[] = "countdown_silent_for_screen_readers";

// A nameless, textless part of the window, as a panel is.
class SilentInterface : public QAccessibleWidget {
public:
    explicit SilentInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* silentFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(silentProperty).toBool())
        return new SilentInterface(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void SilenceForScreenReaders(QWidget& widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(silentFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget.setProperty(silentProperty, true);
}
