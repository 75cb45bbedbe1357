#include "ImageTable.h"

#include <QRegularExpression>

namespace {

QSize ParseSize(const QString& text)
{
    const QSize size(text.section('x', 0, 0).toInt(), text.section('x', -1).toInt());
    if (size.isEmpty())
        throw SkinError("not a size: " + text);
    return size;
}

QVector<ImageRecipe> ExpandBraces(const ImageRecipe& recipe)
{
    const QRegularExpressionMatch braces = QRegularExpression(R"(\{(.*)\})").match(recipe.file);
    if (!braces.hasMatch())
        return {recipe};

    const QStringList variants = braces.captured(1).split(',');
    if (variants.size() > recipe.colors.size())
        throw SkinError("more files than colours");

    QVector<ImageRecipe> recipes(variants.size(), recipe);
    for (int i = 0; i < variants.size(); ++i) {
        recipes[i].file.replace(braces.captured(), variants[i]);
        recipes[i].colors = QStringList{recipe.colors[i]};
    }
    return recipes;
}

} // namespace

QVector<ImageRecipe> ImageTable::Read(const QString& line)
{
    const QStringList columns = line.simplified().split(' ', Qt::SkipEmptyParts);
    if (columns.isEmpty() || columns[0].startsWith('#'))
        return {};
    if (columns.size() == 3 && columns[1] == "=") {
        m_colorSets.insert(columns[0], columns[2]);
        return {};
    }
    if (columns.size() != 4)
        throw SkinError("expected a file, a size, a picture and colours");

    return ExpandBraces({columns[0], ParseSize(columns[1].section('/', 0, 0)), ParseSize(columns[1].section('/', -1)),
                         columns[2], m_colorSets.value(columns[3], columns[3]).split(',')});
}
