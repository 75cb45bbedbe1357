#pragma once

#include <QIcon>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QVBoxLayout;

namespace Plumwick {

/// A narrow vertical bar of entries, each a checkable QToolButton with its icon above its wrapped text.
class CNavigationBarCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CNavigationBarCtrl(QWidget* parent = nullptr);

    /// The icon's modes Normal, Active and Selected are the entry at rest, hovered and current.
    void AddItem(int index, const QIcon& icon, const QString& text);
    /// Emits nothing, and ignores an index without an entry.
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const;

    /// The widget that the bar casts its shade on.
    void SetShadeWidgetParent(QWidget* parent);
    /// Whether the entries shrink to fit a low window.
    void SetAutoType(bool automatic);
    /// Lays the entries and the shade out again.
    void SizeChange();

signals:
    /// Also for a click on the current entry.
    void SignalClickedItem(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QVBoxLayout* m_layout;
    QButtonGroup* m_entries;
    QPointer<QWidget> m_shade;
    bool m_shrinks = false;
};

} // namespace Plumwick
