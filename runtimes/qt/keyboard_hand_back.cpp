#include "runtimes/qt/keyboard_hand_back.h"

#include "runtimes/qt/native_desktop.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(COUNTDOWN_XCB) && QT_CONFIG(xcb)
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> owned(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

xcb_connection_t* xConnection()
{
    auto* x11 = X11Application();
    return x11 ? x11->connection() : nullptr;
}

// Follows the root window's _NET_ACTIVE_WINDOW, which the window manager keeps on the window with the
// keyboard, through the changes the X server announces; Qt hands every event to the filter first.
class KeyboardFollower : public QObject, public QAbstractNativeEventFilter {
public:
    KeyboardFollower(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t activeWindow)
        : QObject(QCoreApplication::instance()), m_connection(connection), m_root(root),
          m_activeWindow(activeWindow)
    {
        // The root window's property changes are asked for beside whatever Qt asked for, which an ask
        // of its own would replace.
        if (auto attributes = owned(xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, root), nullptr))) {
            const std::uint32_t events = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    void follow(QWidget& window)
    {
        m_followed.emplace_back(&window);
        readOwner();
    }

    KeyboardOwner last() const { return m_last; }
    xcb_connection_t* connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    xcb_atom_t activeWindow() const { return m_activeWindow; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (changed->window == m_root && changed->atom == m_activeWindow)
            readOwner();
        return false;
    }

private:
    void readOwner()
    {
        const auto reply = owned(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_root, m_activeWindow, XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return;
        const xcb_window_t owner = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        // Between two windows the window manager may name none for a moment; the one before still
        // had the keyboard last.
        if (owner != XCB_WINDOW_NONE && !followedOrOver(owner))
            m_last = owner;
    }

    // Whether the window is one that leaves the keyboard alone, or a dialog of ours over one.
    bool followedOrOver(xcb_window_t x) const
    {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->handle() || window->winId() != x)
                continue;
            if (window->modality() != Qt::NonModal || window->type() == Qt::Dialog)
                return true;
            for (const QPointer<QWidget>& followed : m_followed)
                if (followed && followed->windowHandle() == window)
                    return true;
        }
        return false;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_activeWindow;
    std::vector<QPointer<QWidget>> m_followed;
    KeyboardOwner m_last = XCB_WINDOW_NONE;
};

QPointer<KeyboardFollower>& follower()
{
    static QPointer<KeyboardFollower> theFollower;
    return theFollower;
}

KeyboardFollower* startFollowing(const QWidget& window)
{
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return nullptr;
    const char name[] = "_NET_ACTIVE_WINDOW";
    const auto atom = owned(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr));
    const auto tree = owned(xcb_query_tree_reply(
        connection, xcb_query_tree(connection, static_cast<xcb_window_t>(window.winId())), nullptr));
    if (!atom || !tree)
        return nullptr;
    return new KeyboardFollower(connection, tree->root, atom->atom);
}

} // namespace

void FollowKeyboardOwnerBeside(QWidget& window)
{
    if (!follower())
        follower() = startFollowing(window);
    if (follower())
        follower()->follow(window);
}

KeyboardOwner LastKeyboardOwner()
{
    return follower() ? follower()->last() : KeyboardOwner{};
}

void GiveKeyboardBackTo(KeyboardOwner owner)
{
    const KeyboardFollower* following = follower();
    if (!owner || !following)
        return;
    xcb_connection_t* connection = following->connection();
    // A window closed meanwhile, or moved off the screen by the user, is left where it is.
    const auto attributes = owned(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, owner), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return;
    // Asked as a pager asks, on the user's behalf, which window managers that follow the desktop
    // conventions (openbox among them) honour whatever its time. Qt keeps the time of the user's last
    // input to itself, so the request carries none.
    xcb_client_message_event_t activate = {};
    activate.response_type = XCB_CLIENT_MESSAGE;
    activate.format = 32;
    activate.window = owner;
    activate.type = following->activeWindow();
    activate.data.data32[0] = 2;
    activate.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, following->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&activate));
    xcb_flush(connection);
}

#else

void FollowKeyboardOwnerBeside(QWidget&) {}

KeyboardOwner LastKeyboardOwner()
{
    return 0;
}

void GiveKeyboardBackTo(KeyboardOwner) {}

#endif
