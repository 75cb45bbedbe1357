#include "KvMessageNotify.h"

#include "Toast.h"

#include <QApplication>
#include <QScreen>

namespace KvGUI {

namespace {

constexpr int MaxToasts = 5;
constexpr int Gap = 8;
/// Keeps the toasts clear of the pager and the buttons at the foot of a page.
constexpr QPoint CornerOffset(20, 56);

/// A widget must go before the application does, and this object goes after.
void DeleteToasts()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        delete qobject_cast<Toast*>(window);
}

} // namespace

KvMessageNotify::KvMessageNotify(QObject* parent)
    : QObject(parent)
{
    qAddPostRoutine(DeleteToasts);
}

void KvMessageNotify::SetAnchor(QWidget* window)
{
    m_anchor = window;
}

void KvMessageNotify::AddTextNotification(const QString& text)
{
    Add(text, {});
}

void KvMessageNotify::AddPictureNotification(const QString& title, const QString& path)
{
    Add(title, path);
}

void KvMessageNotify::AddRecordNotification(const QString& title, const QString& path)
{
    Add(title, path);
}

void KvMessageNotify::AddFileNotification(const QString& title, const QString& path)
{
    Add(title, path);
}

void KvMessageNotify::Add(const QString& text, const QString& path)
{
    // A limit that is met many times in a row is worth one toast.
    const auto same = std::find_if(m_toasts.cbegin(), m_toasts.cend(),
                                   [&](const Toast* toast) { return toast->isVisible() && toast->Says(text, path); });
    Toast* toast = same != m_toasts.cend() ? *same : nullptr;
    if (!toast) {
        toast = new Toast(text, path);
        connect(toast, &QObject::destroyed, this, [this, toast] {
            m_toasts.removeOne(toast);
            Arrange();
        });
        m_toasts.prepend(toast);
    }
    if (m_toasts.size() > MaxToasts)
        delete m_toasts.last();

    Arrange();
    toast->Present();
    emit SignalShown(text, path);
}

void KvMessageNotify::Arrange()
{
    const QRect area = m_anchor ? QRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size())
                                : QApplication::primaryScreen()->availableGeometry();
    QPoint corner = area.bottomRight() - CornerOffset;
    for (Toast* toast : qAsConst(m_toasts)) {
        toast->move(corner - toast->rect().bottomRight());
        corner.ry() -= toast->height() + Gap;
    }
}

} // namespace KvGUI
