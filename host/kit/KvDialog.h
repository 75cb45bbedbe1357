#pragma once

#include <QDialog>

class QHBoxLayout;
class QScrollArea;

namespace KvGUI {

class TitleBar;

/// A frameless dialog with a title bar of the kit's own above a central widget.
///
/// Each time it opens it stands centred on its owner's window, within the available area of that window's screen. A
/// dialog larger than that area is made to fit it, and its central widget scrolls.
class KvDialog : public QDialog
{
    Q_OBJECT

public:
    enum Flag { NoCloseButton = 0, CloseButton = 1 };

    explicit KvDialog(QWidget* parent = nullptr, Flag flag = CloseButton);

    /// It has no layout: a form is set up in it.
    QWidget* GetCentralWidget() const;
    void SetTitle(const QString& title);
    /// The stand-in client's dialogs close without an animation, so there is nothing to switch.
    void SetCloseAnimaEnable(bool /*enable*/) {}

protected slots:
    /// Run by the close button of the title bar, and by the Escape key in its place. Closes the dialog.
    virtual void OnCloseBtmClicked();

protected:
    enum class ButtonRole { Main, Lesser };

    /// Appends a button to the row below the central widget. Enter presses the main one.
    QPushButton* AddFooterButton(const QString& text, ButtonRole role);

    void keyPressEvent(QKeyEvent* event) override;

public:
    void setVisible(bool visible) override;

private:
    void PlaceOnScreen();
    /// Where a dialog may stand: the screen's available area, or the owner's window where that is larger than its
    /// screen, as on a screen without a display.
    QRect AvailableArea(const QRect& window) const;

    Flag m_flag;
    TitleBar* m_titleBar;
    QWidget* m_central;
    QHBoxLayout* m_buttonRow = nullptr;
    QScrollArea* m_scroller = nullptr;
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

private:
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace KvGUI

Q_DECLARE_OPERATORS_FOR_FLAGS(KvGUI::KvCustomDialog::StandardButtons)
