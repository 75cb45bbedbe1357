#include "Skin.h"

#include "SkinPalette.h"
#include "SkinStyle.h"

#include <QApplication>
#include <QDir>
#include <QToolTip>
#include <QWidget>

#include <optional>

namespace {

constexpr auto DefaultSkin = "DustyBlue";
constexpr auto KitFolder = "Kit";
/// The forms have fixed sizes in pixels, so the font has one too.
constexpr int FontPixels = 12;

/// Follows the path from the folder, taking an entry in another letter case where there is none as spelled.
QString FindIgnoringCase(QString folder, const QString& path)
{
    for (const QString& name : path.split('/', Qt::SkipEmptyParts)) {
        QString entry = name;
        if (!QFileInfo::exists(folder + '/' + name))
            entry = QDir(folder).entryList({name}).value(0, name);
        folder += '/' + entry;
    }
    return folder;
}

struct Skin
{
    explicit Skin(const QString& name)
        : version(name)
        , root(FindIgnoringCase(QCoreApplication::applicationDirPath(), "Skin/" + name))
        , palette(root + "/palette.txt")
    {
        QDir::setSearchPaths("skin", {root});
    }

    QString version;
    QString root;
    SkinPalette palette;
    QHash<QString, QString> paths;
    QHash<QString, QPixmap> pixmaps;
    QHash<QString, std::optional<QString>> sheets;
};

std::optional<Skin> g_skin;

Skin& LoadSkin(const QString& name)
{
    if (!g_skin)
        qAddPostRoutine([] { g_skin.reset(); }); // Pixmaps must not outlive the application.
    return g_skin.emplace(name);
}

Skin& CurrentSkin()
{
    return g_skin ? *g_skin : LoadSkin(DefaultSkin);
}

/// Holds a class's sheet back until Qt first polishes its widget or one inside it. Qt styles a whole tree again
/// whenever a widget in it that has a sheet of its own gets a parent or a sheet above it, polished or not; a page built
/// of such classes and then moved into its stack would be styled several times over before it is ever shown.
class HeldSheets : public QObject
{
public:
    static HeldSheets& Instance()
    {
        static HeldSheets held;
        return held;
    }

    void Hold(QWidget* widget, const QString& sheet)
    {
        if (m_sheets.isEmpty())
            qApp->installEventFilter(this);
        if (!m_sheets.contains(widget))
            connect(widget, &QObject::destroyed, this, [this](QObject* gone) { Take(gone); });
        m_sheets.insert(widget, sheet);
    }

    QString Held(const QWidget* widget) const { return m_sheets.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType())
            ApplyFrom(static_cast<QWidget*>(watched));
        return false;
    }

private:
    /// Those above go first, so that the widget is polished under every sheet that applies to it.
    void ApplyFrom(QWidget* widget)
    {
        if (!widget)
            return;
        if (!widget->testAttribute(Qt::WA_WState_Polished))
            ApplyFrom(widget->parentWidget());
        if (!m_sheets.contains(widget))
            return;
        widget->disconnect(this);
        widget->setStyleSheet(Take(widget));
    }

    QString Take(const QObject* widget)
    {
        const QString sheet = m_sheets.take(widget);
        if (m_sheets.isEmpty() && qApp)
            qApp->removeEventFilter(this);
        return sheet;
    }

    QHash<const QObject*, QString> m_sheets;
};

template<class Value, class Load>
Value Cached(QHash<QString, Value>& cache, const QString& key, const Load& load)
{
    const auto found = cache.constFind(key);
    return found != cache.cend() ? *found : *cache.insert(key, load());
}

} // namespace

namespace KvGUI {

void InstallSkin(const QString& name)
{
    LoadSkin(name);

    auto* style = new SkinStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());

    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(FontPixels);
    QApplication::setFont(font);
    QToolTip::setFont(font);

    QString sheet;
    Plumwick::CommonFun::loadStyleSheet(Plumwick::CommonFun::GetSkinPath(KitFolder, "Base.css"), sheet);
    qApp->setStyleSheet(sheet);
}

QString GetSkinVersion()
{
    return CurrentSkin().version;
}

void SetSkinVersion(const QString& name)
{
    CurrentSkin().version = name;
}

QColor GetSkinColor(const QString& name)
{
    return CurrentSkin().palette.Color(name);
}

QPixmap GetKitPixmap(const QString& file)
{
    return Plumwick::CommonFun::GetSkinPixmap(KitFolder, file);
}

} // namespace KvGUI

namespace Plumwick::CommonFun {

QString GetSkinPath(const QString& folder, const QString& file)
{
    Skin& skin = CurrentSkin();
    const QString path = folder + '/' + file;
    return Cached(skin.paths, path, [&] { return FindIgnoringCase(skin.root, path) + (file.isEmpty() ? "/" : ""); });
}

QPixmap GetSkinPixmap(const QString& folder, const QString& file)
{
    const QString path = GetSkinPath(folder, file);
    return Cached(CurrentSkin().pixmaps, path, [&] { return QPixmap(path); });
}

bool loadStyleSheet(const QString& path, QString& styleSheet)
{
    Skin& skin = CurrentSkin();
    const auto sheet = Cached(skin.sheets, path, [&]() -> std::optional<QString> {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return skin.palette.Expand(QString::fromUtf8(file.readAll()));
    });
    if (sheet)
        styleSheet = *sheet;
    return sheet.has_value();
}

void SetStyleSheet(QWidget* widget, const QString& text, const QString& file, const QString& folder)
{
    QString sheet;
    loadStyleSheet(GetSkinPath(folder, file), sheet);
    sheet.prepend(text);
    if (sheet == StyleSheetOf(widget))
        return;

    // Without it Qt draws no background or border for a class that is derived from QWidget itself.
    widget->setAttribute(Qt::WA_StyledBackground);
    if (widget->testAttribute(Qt::WA_WState_Polished))
        widget->setStyleSheet(sheet);
    else
        HeldSheets::Instance().Hold(widget, sheet);
}

QString StyleSheetOf(const QWidget* widget)
{
    const QString held = HeldSheets::Instance().Held(widget);
    return held.isNull() ? widget->styleSheet() : held;
}

} // namespace Plumwick::CommonFun
