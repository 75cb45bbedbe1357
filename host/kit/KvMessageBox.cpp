/*
 * Runs a modal box with a button for each flag it is given. ShowInformation() builds the box,
 * waits in exec() and deletes it. A click ends exec() with the button's flag as the result code,
 * and a result that is no offered flag is turned into an answer by AnswerOnClose().
 */
#include "KvMessageBox.h"

#include "Skin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace KvGUI {

namespace {

constexpr int TextWidth = 300;

// The order decides: Yes with No closes as No, Yes alone as Yes, and Ok alone falls through to Ok.
KvMessageBox::Button AnswerOnClose(KvMessageBox::Buttons buttons)
{
    for (const auto button : {KvMessageBox::Cancel, KvMessageBox::No, KvMessageBox::Yes}) {
        if (buttons.testFlag(button))
            return button;
    }
    return KvMessageBox::Ok;
}

} // namespace

KvMessageBox::KvMessageBox(QWidget* parent, const QString& text, Buttons buttons)
    : KvDialog(parent)
    , m_text(new QLabel(this))
{
    // Keeps a text that contains angle brackets from being read as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setText(text);
    m_text->setFixedWidth(TextWidth);

    const bool isQuestion = buttons & (Cancel | No);
    auto* icon = new QLabel(this);
    icon->setPixmap(GetKitPixmap(isQuestion ? "question.png" : "notice.png"));

    auto* row = new QHBoxLayout(GetCentralWidget());
    row->setContentsMargins(22, 22, 22, 14);
    row->setSpacing(14);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(m_text);
    // The box follows its size hint, and the operator cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    if (buttons.testFlag(Ok))
        AddAnswer(Ok, tr("OK"), ButtonRole::Main);
    if (buttons.testFlag(Yes))
        AddAnswer(Yes, buttons == Yes ? tr("OK") : tr("Yes"), ButtonRole::Main);
    if (buttons.testFlag(No))
        AddAnswer(No, tr("No"), ButtonRole::Lesser);
    if (buttons.testFlag(Cancel))
        AddAnswer(Cancel, tr("Cancel"), ButtonRole::Lesser);
}

void KvMessageBox::AddAnswer(Button answer, const QString& text, ButtonRole role)
{
    QPushButton* button = AddFooterButton(text, role);
    m_buttons.insert(answer, button);
    connect(button, &QPushButton::clicked, this, [this, answer] { done(answer); });
}

KvMessageBox::Button KvMessageBox::ShowInformation(QWidget* parent, const QString& title, const QString& text,
                                                   Buttons buttons)
{
    // On the heap: the parent may be deleted, and the box with it, while the box is open.
    const QPointer<KvMessageBox> box = new KvMessageBox(parent, text, buttons);
    box->SetTitle(title);
    const int result = box->exec();
    delete box;
    // Closing the box gives QDialog::Rejected, which is 0 and matches no flag. So does a box
    // deleted along with its parent during exec(); the QPointer is then null, and the delete above
    // does nothing.
    return result & buttons ? Button(result) : AnswerOnClose(buttons);
}

QString KvMessageBox::GetText() const
{
    return m_text->text();
}

QPushButton* KvMessageBox::GetButton(Button button) const
{
    return m_buttons.value(button);
}

} // namespace KvGUI
