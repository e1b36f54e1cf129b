#include "app/forms.h"

#include <QCoreApplication>

#include "common/geometry.h"
#include "common/pictures.h"
#include "common/taborder.h"
#include "core/compounds/loadedlibrary.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

#include <xcb/xcb.h>

#include <algorithm>

namespace app {
namespace {

// Qt's X11 backend makes every tool window transient for the program's window
// group, which keeps it floating over the main window. The program's windows
// have no owner: the tool-window frame stays, the owner goes. Qt sets the
// property again on every show, so it is cleared after each.
void clearOwner(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || (window->windowFlags() & Qt::WindowType_Mask) != Qt::Tool)
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Taken from the libxcb that Qt's X11 backend has loaded: linked to the
    // program, the library would be loaded and bound at every start.
    static const auto deleteProperty = reinterpret_cast<decltype(&xcb_delete_property)>(
        loaded::symbol("libxcb.so.1", "xcb_delete_property"));
    static const auto flush = reinterpret_cast<decltype(&xcb_flush)>(loaded::symbol("libxcb.so.1", "xcb_flush"));
    if (!deleteProperty || !flush)
        return;
    deleteProperty(connection, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR);
    flush(connection);
}

} // namespace

Forms::Forms(QObject* parent)
    : QObject(parent)
{
}

Forms::~Forms()
{
    for (Live& live : m_live) {
        if (live.window) {
            live.window->removeEventFilter(this);
            delete live.window.data();
        }
    }
}

void Forms::registerKind(WindowKind kind)
{
    Q_ASSERT(!this->kind(kind.name));
    m_kinds.push_back(std::move(kind));
}

const WindowKind* Forms::kind(const QString& name) const
{
    const auto it = std::find_if(m_kinds.begin(), m_kinds.end(), [&](const WindowKind& k) { return k.name == name; });
    return it == m_kinds.end() ? nullptr : &*it;
}

QStringList Forms::kindNames() const
{
    QStringList names;
    for (const WindowKind& k : m_kinds)
        names << k.name;
    return names;
}

Forms::Live* Forms::findLive(const QString& name)
{
    const auto it = std::find_if(m_live.begin(), m_live.end(), [&](const Live& l) { return l.name == name; });
    return it == m_live.end() ? nullptr : &*it;
}

const Forms::Live* Forms::findLive(const QString& name) const
{
    return const_cast<Forms*>(this)->findLive(name);
}

void Forms::retranslateTitles() const
{
    for (const Live& live : m_live)
        if (live.window)
            if (const WindowKind* k = kind(live.name))
                live.window->setWindowTitle(QCoreApplication::translate("WindowTitle", k->caption.toUtf8().constData()));
}

void Forms::applyFrame(const WindowKind& kind, QWidget* window) const
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    flags |= kind.border == Border::FixedToolWindow ? Qt::Tool : Qt::Window;
    window->setWindowFlags(flags);
    window->setWindowTitle(QCoreApplication::translate("WindowTitle", kind.caption.toUtf8().constData()));
    window->setWindowIcon(pictures::programIcon());
    const QSize client = geometry::pixelSize(kind.clientTwips.width(), kind.clientTwips.height());
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        // The menu bar sits above the client area; the layout adds its height.
        if (mainWindow->centralWidget())
            mainWindow->centralWidget()->setFixedSize(client);
        mainWindow->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window->setFixedSize(client);
    }
}

void Forms::place(const WindowKind& kind, Live& live) const
{
    if (live.placed)
        return;
    live.placed = true;
    if (kind.placement == Placement::CentreScreen)
        centre(live.window);
}

void Forms::centre(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->adjustSize();
    // move() places the outer frame; its size is known once the window is shown.
    const QRect available = screen->availableGeometry();
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    window->move(available.center() - QPoint(size.width() / 2, size.height() / 2));
}

QWidget* Forms::instance(const QString& name)
{
    if (Live* live = findLive(name))
        return live->window;
    const WindowKind* k = kind(name);
    Q_ASSERT_X(k, "Forms::instance", qPrintable(name));
    if (!k)
        return nullptr;
    QWidget* window = k->create();
    window->setObjectName(name);
    taborder::applyReadingOrder(window);
    applyFrame(*k, window);
    window->installEventFilter(this);
    m_live.push_back({name, window, false});
    emit windowLoaded(name, window);
    return window;
}

QWidget* Forms::show(const QString& name)
{
    QWidget* window = instance(name);
    if (!window)
        return nullptr;
    Live* live = findLive(name);
    const bool firstShow = !live->placed;
    place(*kind(name), *live);
    window->show();
    clearOwner(window);
    // Centred by its outer frame: the frame's size is known only now.
    if (firstShow && kind(name)->placement == Placement::CentreScreen)
        centre(window);
    window->raise();
    window->activateWindow();
    return window;
}

void Forms::hide(const QString& name)
{
    if (Live* live = findLive(name))
        live->window->hide();
}

void Forms::unload(const QString& name)
{
    if (Live* live = findLive(name))
        live->window->close(); // the close request is seen by eventFilter, which forgets it
}

bool Forms::isLoaded(const QString& name) const
{
    return findLive(name) != nullptr;
}

bool Forms::isShown(const QString& name) const
{
    const Live* live = findLive(name);
    return live && live->window && live->window->isVisible();
}

QStringList Forms::loaded() const
{
    QStringList names;
    for (const Live& l : m_live)
        names << l.name;
    return names;
}

void Forms::unloadAll(const QString& given)
{
    const QStringList names = loaded();
    for (const QString& name : names) {
        if (name != given)
            unload(name);
    }
    unload(given);
}

void Forms::forget(QWidget* window)
{
    const auto it = std::find_if(m_live.begin(), m_live.end(), [&](const Live& l) { return l.window == window; });
    if (it == m_live.end())
        return;
    const QString name = it->name;
    m_live.erase(it);
    window->removeEventFilter(this);
    // Deleted once the close request has run to its end; the next reference
    // builds a fresh instance in its design-time state.
    window->deleteLater();
    emit windowUnloaded(name);
}

bool Forms::eventFilter(QObject* watched, QEvent* event)
{
    // A close request (close box, system menu, Alt+F4 or Unload) always unloads.
    // The window's own close handler runs first, while the window is still
    // loaded: the main window's unload-query step unloads every other window
    // before the main window itself leaves the list. Its request to unload the
    // main window again meets a window that is already closing and does nothing.
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Close || !window || !window->isWindow())
        return QObject::eventFilter(watched, event);
    const auto live = std::find_if(m_live.begin(), m_live.end(), [&](const Live& l) { return l.window == window; });
    if (live == m_live.end() || live->closing)
        return QObject::eventFilter(watched, event);
    live->closing = true; // `live` is not used again: the close handler may change the list
    static_cast<QObject*>(window)->event(event); // the window's closeEvent
    if (event->isAccepted()) {
        forget(window);
    } else {
        // Kept open by its own handler: still loaded (the list may have changed meanwhile).
        const auto it = std::find_if(m_live.begin(), m_live.end(), [&](const Live& l) { return l.window == window; });
        if (it != m_live.end())
            it->closing = false;
    }
    return true; // handled here; Qt goes on to hide the window when accepted
}

} // namespace app
