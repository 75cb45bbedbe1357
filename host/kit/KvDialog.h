#pragma once

#include <QDialog>

namespace KvGUI {

/// A frameless dialog with a title bar of the kit's own above a central widget.
class KvDialog : public QDialog
{
    Q_OBJECT

public:
    enum Flag { NoCloseButton = 0, CloseButton = 1 };

    explicit KvDialog(QWidget* parent = nullptr, Flag flag = CloseButton);

    /// It has no layout: a form is set up in it.
    QWidget* GetCentralWidget() const;
    void SetTitle(const QString& title);
    /// Whether the dialog fades out. Either way it is closed at once.
    void SetCloseAnimaEnable(bool enable);

protected slots:
    /// Run by the close button of the title bar. Closes the dialog.
    virtual void OnCloseBtmClicked();
};

/// A dialog with a row of standard buttons below its central widget. They only signal: closing is the owner's.
class KvCustomDialog : public KvDialog
{
    Q_OBJECT

public:
    enum StandardButton { Ok = 0x400, Cancel = 0x400000 };
    Q_DECLARE_FLAGS(StandardButtons, StandardButton)

    KvCustomDialog(StandardButtons buttons, QWidget* parent, Flag flag = CloseButton);

    /// Null for a button that the dialog was not given.
    QPushButton* GetButton(StandardButton button) const;

signals:
    void SignalOkButtonClicked();
    void SignalCancelButtonClicked();
};

} // namespace KvGUI

Q_DECLARE_OPERATORS_FOR_FLAGS(KvGUI::KvCustomDialog::StandardButtons)
