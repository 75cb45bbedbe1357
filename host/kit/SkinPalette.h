#pragma once

#include <QColor>
#include <QFile>
#include <QHash>

/// The named colours of a skin. The program and the tool that renders the skin's images read the same file.
class SkinPalette
{
public:
    SkinPalette() = default;

    /// Each line is a name, a colour and a remark.
    explicit SkinPalette(const QString& path)
    {
        QFile file(path);
        for (file.open(QIODevice::ReadOnly); file.isOpen() && !file.atEnd();) {
            const QStringList words = QString::fromUtf8(file.readLine()).simplified().split(' ');
            if (words.size() > 1 && !words[0].startsWith('#'))
                m_values.insert(words[0], words[1]);
        }
    }

    /// Invalid for an unknown name.
    QColor Color(const QString& name) const { return {m_values.value(name)}; }

    /// Replaces each "@name" by its colour.
    QString Expand(const QString& text) const
    {
        QStringList pieces = text.split('@');
        for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
            const auto end = std::find_if(piece->cbegin(), piece->cend(), [](QChar c) { return !c.isLetter(); });
            const QString name = piece->left(int(end - piece->cbegin()));
            piece->replace(0, name.size(), m_values.value(name, '@' + name));
        }
        return pieces.join(QString());
    }

private:
    QHash<QString, QString> m_values;
};
