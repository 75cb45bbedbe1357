#include "TextLimits.h"

#include "util/QCommon.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QTextEdit>

void CutToBytes(QLineEdit* field, int maxBytes)
{
    const QString cut = QCommon::GetValidByteLenStringEx(field->text(), maxBytes);
    if (cut == field->text())
        return;

    const int position = field->cursorPosition();
    field->setText(cut);
    field->setCursorPosition(position);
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
