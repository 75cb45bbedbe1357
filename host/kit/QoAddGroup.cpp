/*
 * Asks for a name and offers it through a signal, SignalNewName or SignalSaveAndNew, depending on
 * the button. The dialog acts on the answer in m_nameTaken: Save closes it, while Save and Add
 * Another empties the field for the next name. A name that is not taken leaves the dialog open
 * with its text untouched.
 */
#include "QoAddGroup.h"

#include "Buttons.h"
#include "Edits.h"

#include <QFormLayout>
#include <QRegExpValidator>
#include <QToolTip>

namespace Plumwick {

namespace {

constexpr int Margin = 20;
constexpr int MinimumWidth = 380;

// The button has no parent yet; it gets one when its row joins the form on the central widget.
template<class Button>
Button* AddButton(QBoxLayout* row, const QString& text, const char* name)
{
    auto* button = new Button(text);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

} // namespace

QoAddGroup::QoAddGroup(QWidget* parent)
    : KvDialog(parent)
    , m_name(new CRequiredEdit)
{
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(Margin / 2);
    buttons->addStretch();
    auto* save = AddButton<KvGUI::KvPushButton>(buttons, tr("Save"), "btnSave");
    auto* saveAndNew = AddButton<KvGUI::KvSubPushButton>(buttons, tr("Save and Add Another"), "btnSaveAndNew");
    auto* cancel = AddButton<KvGUI::KvSubPushButton>(buttons, tr("Cancel"), "btnCancel");

    auto* form = new QFormLayout(GetCentralWidget());
    form->setContentsMargins(Margin, Margin, Margin, Margin);
    form->setVerticalSpacing(Margin);
    form->addRow(tr("Name:"), m_name);
    form->addRow(buttons);
    GetCentralWidget()->setMinimumWidth(MinimumWidth);
    // Must follow addRow(): the button finds the dialog whose default it becomes through its
    // parents.
    save->setDefault(true);

    connect(save, &QPushButton::clicked, this, [this] {
        if (OfferName(&QoAddGroup::SignalNewName))
            accept();
    });
    connect(saveAndNew, &QPushButton::clicked, this, [this] {
        if (OfferName(&QoAddGroup::SignalSaveAndNew))
            EmptyEditLine();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void QoAddGroup::SetMaxLen(int length)
{
    m_name->setMaxLength(length);
}

void QoAddGroup::SetNameRegExp(const QRegExp& pattern)
{
    // A line edit does not own its validator, so the old one would stay as a child of m_name. On
    // the first call it is null, and the delete does nothing.
    delete m_name->validator();
    m_name->setValidator(new QRegExpValidator(pattern, m_name));
}

void QoAddGroup::EmptyEditLine()
{
    m_name->clear();
    m_name->setFocus();
}

bool QoAddGroup::OfferName(void (QoAddGroup::*signal)(qlonglong, QString))
{
    // Cleared before the signal and read straight after it, so a receiver must take the name
    // during the emission; a queued connection answers too late.
    m_nameTaken = false;
    // "  Sales " is offered as "Sales". A name of spaces alone shows the tip at the field, emits
    // nothing and returns false.
    if (const QString name = m_name->text().trimmed(); name.isEmpty())
        QToolTip::showText(m_name->mapToGlobal(QPoint(0, 0)), m_blankNameTip, m_name);
    else
        emit(this->*signal)(m_parentId, name);
    return m_nameTaken;
}

} // namespace Plumwick
