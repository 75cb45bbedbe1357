#pragma once

#include <QObject>

class QComboBox;

/// A word in a combo box that has no items, such as one that waits for a choice elsewhere: it says why the box is
/// empty. The box keeps no item for it, so that its items stay exactly those it offers.
class ComboPlaceholder : public QObject
{
    Q_OBJECT

public:
    /// Belongs to the box.
    ComboPlaceholder(QComboBox* combo, const QString& text);

    QString PlaceholderText() const { return m_text; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* m_combo;
    QString m_text;
};
