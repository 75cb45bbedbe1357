#pragma once

#include "KvDialog.h"

#include <QMap>

class QLabel;

namespace KvGUI {

class KvMessageBox : public KvDialog
{
    Q_OBJECT

public:
    /// Yes reads "OK" when it is the only button.
    enum Button { Ok = 0x400, Cancel = 0x2000, Yes = 0x4000, No = 0x10000 };
    Q_DECLARE_FLAGS(Buttons, Button)

    /// Runs a modal box and answers the button pressed. Closing it counts as Cancel or No, if it has either.
    static Button ShowInformation(QWidget* parent, const QString& title, const QString& text, Buttons buttons);

    QString GetText() const;
    /// Null for a button that the box was not given.
    QPushButton* GetButton(Button button) const;

private:
    KvMessageBox(QWidget* parent, const QString& text, Buttons buttons);

    void AddAnswer(Button answer, const QString& text, ButtonRole role);

    QLabel* m_text;
    QMap<Button, QPushButton*> m_buttons;
};

} // namespace KvGUI

Q_DECLARE_OPERATORS_FOR_FLAGS(KvGUI::KvMessageBox::Buttons)
