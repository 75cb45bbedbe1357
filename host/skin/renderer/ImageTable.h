#pragma once

#include <QHash>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <stdexcept>

struct SkinError : std::runtime_error
{
    explicit SkinError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/// One file to render: a frame for each colour, side by side.
struct ImageRecipe
{
    QString file;
    QSize frameSize;
    QSize pictureSize;
    QString picture;
    QStringList colors;
};

/// Reads images.txt line by line; README.md describes it.
class ImageTable
{
public:
    /// The files that the line asks for. Throws SkinError.
    QVector<ImageRecipe> Read(const QString& line);

private:
    QHash<QString, QString> m_colorSets;
};
