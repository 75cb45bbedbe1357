#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace KvGUI {

/// Gives the application the skin's base style. From then on no label or tooltip takes its text for rich text
/// unless it asks to. Skins lie in "Skin" beside the program.
void InstallSkin(const QString& name = QStringLiteral("DustyBlue"));

QString GetSkinVersion();

/// Changes only the name that GetSkinVersion() reports: files still come from the installed skin.
void SetSkinVersion(const QString& name);

/// A colour of the skin's palette.txt, which style sheets write as "@name".
QColor GetSkinColor(const QString& name);

/// An image of the kit's own folder of the skin.
QPixmap GetKitPixmap(const QString& file);

} // namespace KvGUI

namespace Plumwick::CommonFun {

/// The absolute path of a skin file, found without regard to letter case. For an empty file name it is the folder's,
/// with a trailing slash.
QString GetSkinPath(const QString& folder, const QString& file = {});

/// An image of the skin, read from disk only once; null when there is none.
QPixmap GetSkinPixmap(const QString& folder, const QString& file);

/// Each file is read from disk only once. Colour names are replaced by their values.
bool loadStyleSheet(const QString& path, QString& styleSheet);

/// Styles the widget with the text followed by the skin's file, which need not exist. Until Qt first polishes the
/// widget the sheet is only held: then it is applied, after those held above the widget.
void SetStyleSheet(QWidget* widget, const QString& text, const QString& file, const QString& folder);

/// The sheet that SetStyleSheet() gave the widget, applied or held.
QString StyleSheetOf(const QWidget* widget);

} // namespace Plumwick::CommonFun
