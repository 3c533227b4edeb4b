#include "runtimes/qt/screen_awake.h"

#include "runtimes/qt/native_desktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>
#include <dlfcn.h>
#include <utility>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
// The portal's flag for "the session must not go idle", which covers the screen saver and blanking.
constexpr uint inhibitIdle = 8;
// A desktop service that has not answered by then is taken to be absent.
constexpr int answerTimeoutMs = 5000;

// Only a bus that the session announces: libdbus would otherwise start a bus of its own for an X
// display that has none.
bool sessionBusAnnounced()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"));
}

void* xDisplay()
{
    auto* x11 = X11Application();
    return x11 ? x11->display() : nullptr;
}

// libXss is loaded on the first use only, so that a start-up never pays for it.
struct XScreenSaverCalls {
    void (*suspend)(void* display, int suspended) = nullptr;
    int (*flush)(void* display) = nullptr;
};

const XScreenSaverCalls& xScreenSaverCalls()
{
    static const XScreenSaverCalls calls = [] {
        XScreenSaverCalls found;
        if (void* library = dlopen("libXss.so.1", RTLD_LAZY | RTLD_LOCAL)) {
            found.suspend = reinterpret_cast<decltype(found.suspend)>(dlsym(library, "XScreenSaverSuspend"));
            // From libX11, which libXss itself links.
            found.flush = reinterpret_cast<decltype(found.flush)>(dlsym(library, "XFlush"));
        }
        return found.suspend && found.flush ? found : XScreenSaverCalls{};
    }();
    return calls;
}

bool setXScreenSaverSuspended(bool suspended)
{
    void* display = xDisplay();
    const XScreenSaverCalls& calls = display ? xScreenSaverCalls() : XScreenSaverCalls{};
    if (!calls.suspend)
        return false;
    calls.suspend(display, suspended ? 1 : 0);
    calls.flush(display);
    return true;
}

} // namespace

// The conversation with whichever holder answers. It asks one after the other until one holds, and
// lets go once lifted and no answer is on its way; then it deletes itself.
class AwakeRequest : public QObject {
public:
    AwakeRequest(QString parentWindow, QString reason)
        : QObject(QCoreApplication::instance()), m_parentWindow(std::move(parentWindow)),
          m_reason(std::move(reason))
    {
        if (sessionBusAnnounced())
            askPortal();
        else
            suspendXScreenSaver();
    }
    ~AwakeRequest() override { letGo(); }

    ScreenAwake::Holder holder() const { return m_holder; }

    void lift()
    {
        m_lifted = true;
        if (m_holder != ScreenAwake::Holder::Asking)
            finish();
    }

private:
    QDBusConnection bus() const { return QDBusConnection::sessionBus(); }

    void ask(const QDBusMessage& call, void (AwakeRequest::*answered)(const QDBusMessage&))
    {
        auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call, answerTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, answered] {
            watcher->deleteLater();
            (this->*answered)(watcher->reply());
            if (m_lifted && m_holder != ScreenAwake::Holder::Asking)
                finish();
        });
    }

    void askPortal()
    {
        if (!bus().isConnected()) {
            suspendXScreenSaver();
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(
            portalService, QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
        call << m_parentWindow << inhibitIdle << QVariantMap{{QStringLiteral("reason"), m_reason}};
        ask(call, &AwakeRequest::portalAnswered);
    }

    void portalAnswered(const QDBusMessage& reply)
    {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            askScreenSaver();
            return;
        }
        m_portalRequest = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
        m_holder = ScreenAwake::Holder::Portal;
    }

    void askScreenSaver()
    {
        QDBusMessage call =
            QDBusMessage::createMethodCall(screenSaverService, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                           screenSaverService, QStringLiteral("Inhibit"));
        call << QCoreApplication::applicationName() << m_reason;
        ask(call, &AwakeRequest::screenSaverAnswered);
    }

    void screenSaverAnswered(const QDBusMessage& reply)
    {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            suspendXScreenSaver();
            return;
        }
        m_cookie = reply.arguments().constFirst().toUInt();
        m_holder = ScreenAwake::Holder::ScreenSaver;
    }

    void suspendXScreenSaver()
    {
        m_holder =
            setXScreenSaverSuspended(true) ? ScreenAwake::Holder::XServer : ScreenAwake::Holder::Nobody;
    }

    void finish()
    {
        letGo();
        deleteLater();
    }

    void letGo()
    {
        switch (std::exchange(m_holder, ScreenAwake::Holder::Nobody)) {
        case ScreenAwake::Holder::Portal:
            bus().send(QDBusMessage::createMethodCall(portalService, m_portalRequest,
                                                      QStringLiteral("org.freedesktop.portal.Request"),
                                                      QStringLiteral("Close")));
            break;
        case ScreenAwake::Holder::ScreenSaver: {
            QDBusMessage call = QDBusMessage::createMethodCall(
                screenSaverService, QStringLiteral("/org/freedesktop/ScreenSaver"), screenSaverService,
                QStringLiteral("UnInhibit"));
            call << m_cookie;
            bus().send(call);
            break;
        }
        case ScreenAwake::Holder::XServer:
            setXScreenSaverSuspended(false);
            break;
        case ScreenAwake::Holder::Asking:
        case ScreenAwake::Holder::Nobody:
            break;
        }
    }

    const QString m_parentWindow;
    const QString m_reason;
    ScreenAwake::Holder m_holder = ScreenAwake::Holder::Asking;
    bool m_lifted = false;
    QString m_portalRequest;
    uint m_cookie = 0;
};

namespace {

// How the portal names the window that asks, so that a desktop can tie the request to it.
QString portalWindowName(QWidget& window)
{
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        return QStringLiteral("x11:%1").arg(window.winId(), 0, 16);
    return {};
}

} // namespace

ScreenAwake::ScreenAwake(QWidget& window, const QString& reason)
    : QObject(&window), m_request(new AwakeRequest(portalWindowName(window), reason))
{
}

ScreenAwake::~ScreenAwake()
{
    if (m_request)
        m_request->lift();
}

ScreenAwake::Holder ScreenAwake::holder() const
{
    return m_request ? m_request->holder() : Holder::Nobody;
}
