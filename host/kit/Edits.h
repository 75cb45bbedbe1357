#pragma once

#include <QLineEdit>
#include <QSpinBox>

namespace KvGUI {

class KvLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};

/// A search box with a search icon and a clear icon.
class KvSearchEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KvSearchEdit(QWidget* parent = nullptr);

    /// Empties the box without starting a search.
    void ClearTextContent();

signals:
    /// On Enter, which goes no further, and on either icon. The text is a copy that a receiver may change.
    void SignalSearchBtnClicked(QString& strKeyword);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StartSearch();
};

class KvSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace KvGUI

namespace Plumwick {

class KvLineEditEx : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};

/// Marked as a field that must be filled in.
class CRequiredEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CRequiredEdit(QWidget* parent = nullptr);

    /// Where the mark is drawn, at the end where the text ends: its text keeps clear of it.
    QRect MarkRect() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void KeepClearOfMark();
};

/// Never shows its text.
class CPasswordEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CPasswordEdit(QWidget* parent = nullptr);
};

} // namespace Plumwick
