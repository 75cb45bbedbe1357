#pragma once

#include <QFrame>
#include <QTimer>

class QPropertyAnimation;

namespace KvGUI {

/// One notification. It is a window of its own, so that it shows above modal dialogs, and deletes itself when it has
/// faded. The mouse goes through it.
class Toast : public QFrame
{
    Q_OBJECT

public:
    Toast(QString text, QString path);

    bool Says(const QString& text, const QString& path) const { return text == m_text && path == m_path; }
    /// Shows it for its full time, from now.
    void Present();

private:
    QString m_text;
    QString m_path;
    QTimer m_life;
    QPropertyAnimation* m_fade;
};

} // namespace KvGUI
