#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

// The window model: every window kind has at most one live instance, reached by
// the kind's name and created on first reference. Show makes it visible, Hide
// keeps it with its contents, Unload (and the user's close box) destroys it.
namespace app {

enum class Border { FixedSingle, FixedToolWindow };
enum class Placement { SystemDefault, CentreScreen };

struct WindowKind {
    QString name;
    QString caption;    // in English: shown translated in the context "WindowTitle"
    QSize clientTwips;  // width and height of the client area
    Border border = Border::FixedSingle;
    Placement placement = Placement::SystemDefault;
    std::function<QWidget*()> create; // builds the design-time state, without showing it
};

class Forms : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Forms)

public:
    explicit Forms(QObject* parent = nullptr);
    ~Forms() override;

    void registerKind(WindowKind kind);
    const WindowKind* kind(const QString& name) const;
    QStringList kindNames() const;

    // Reference: the live instance, created hidden when there is none.
    QWidget* instance(const QString& name);
    // Creates the instance if needed, shows it, brings it to the front.
    QWidget* show(const QString& name);
    void hide(const QString& name);
    // Destroys the instance (through its close request, so a close handler runs).
    void unload(const QString& name);
    bool isLoaded(const QString& name) const;
    bool isShown(const QString& name) const;
    // Live instances in the order they were loaded.
    QStringList loaded() const;
    // Unloads every loaded window other than `given`, hidden ones included, then `given`.
    void unloadAll(const QString& given);

    // Shows the title of every live window in the language now installed.
    void retranslateTitles() const;

    template <class T>
    T* instanceAs(const QString& name) { return qobject_cast<T*>(instance(name)); }

signals:
    void windowLoaded(const QString& name, QWidget* window);
    void windowUnloaded(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Live {
        QString name;
        QPointer<QWidget> window;
        bool placed = false;
        bool closing = false; // its close request is being handled
    };
    Live* findLive(const QString& name);
    const Live* findLive(const QString& name) const;
    void applyFrame(const WindowKind& kind, QWidget* window) const;
    void place(const WindowKind& kind, Live& live) const;
    static void centre(QWidget* window);
    void forget(QWidget* window);

    std::vector<WindowKind> m_kinds;
    std::vector<Live> m_live; // load order
};

} // namespace app
