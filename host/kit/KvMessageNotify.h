#pragma once

#include "KvSingleton.h"

#include <QWidget>

namespace KvGUI {

class Toast;

/// The notification area: toasts that stack, fade, and stay visible above a modal dialog. Reached through KvSingleton.
class KvMessageNotify : public QObject
{
    Q_OBJECT

public:
    explicit KvMessageNotify(QObject* parent);

    /// The window in whose corner the toasts appear. Without one they appear in a corner of the screen.
    void SetAnchor(QWidget* window);

    void AddTextNotification(const QString& text);
    void AddPictureNotification(const QString& title, const QString& path);
    void AddRecordNotification(const QString& title, const QString& path);
    void AddFileNotification(const QString& title, const QString& path);

signals:
    /// The path is empty for a text notification.
    void SignalShown(const QString& text, const QString& path);

private:
    void Add(const QString& text, const QString& path);
    void Arrange();

    QPointer<QWidget> m_anchor;
    QList<Toast*> m_toasts; ///< The newest first.
};

} // namespace KvGUI
