#include "TextLimits.h"

#include "Prompts.h"
#include "util/QCommon.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QTextEdit>

namespace {

struct TextLimits
{
    Q_DECLARE_TR_FUNCTIONS(TextLimits)
};

/// What the operator typed or pasted is cut; a text that the program puts there is not the operator's to be told of.
void TellCut(QWidget* field)
{
    if (field->hasFocus())
        ShowFieldTip(field, TextLimits::tr("The field holds no more than this: what went beyond was cut off."));
}

} // namespace

void CutToBytes(QLineEdit* field, int maxBytes)
{
    const QString cut = QCommon::GetValidByteLenStringEx(field->text(), maxBytes);
    if (cut == field->text())
        return;

    const int position = field->cursorPosition();
    field->setText(cut);
    field->setCursorPosition(position);
    TellCut(field);
}

void CutToBytes(QTextEdit* field, int maxBytes)
{
    const QString text = field->toPlainText();
    const QString cut = QCommon::GetValidByteLenStringEx(text, maxBytes);
    if (cut == text)
        return;

    const int position = field->textCursor().position();
    field->setPlainText(cut);
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(qMin(position, cut.size()));
    field->setTextCursor(cursor);
    TellCut(field);
}

void ShowName(QLineEdit* field, const std::string& name)
{
    field->setText(QString::fromStdString(name));
    field->home(false);
}

const char* NamePattern(NameRule rule)
{
    switch (rule) {
    case NameRule::NoApostrophe:
        return R"([^\\/:*?'"\<\>|]*)";
    case NameRule::NoSemicolon:
        return R"([^\\/:;*?"\<\>|]*)";
    case NameRule::DeviceText:
        return R"([ !%&'()+,\-.\x0030-\xFFFD]*)";
    }
    Q_UNREACHABLE();
}

QValidator* MakeNameValidator(NameRule rule, QObject* parent)
{
    return new QRegExpValidator(QRegExp(NamePattern(rule)), parent);
}

QString PathEnd(const QFontMetrics& metrics, const QString& path, int width)
{
    constexpr QChar Separator('/');
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const QString ellipsis(QChar(0x2026));
    for (int from = path.indexOf(Separator); from >= 0; from = path.indexOf(Separator, from + 1)) {
        if (const QString end = ellipsis + path.mid(from); metrics.horizontalAdvance(end) <= width)
            return end;
    }
    return metrics.elidedText(path.mid(path.lastIndexOf(Separator) + 1), Qt::ElideRight, width);
}
