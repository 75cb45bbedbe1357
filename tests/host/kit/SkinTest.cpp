/*
 * Checks the skin from its files to the widgets that use it: path lookup, style sheets, image
 * frames and the text format of labels. The sheet test gets one data row for each sheet found
 * below the skin folder, so a new sheet is covered without a change here. The skin must be
 * installed first, since sheets refer to pictures through its "skin:" prefix.
 */
#include "kit/Skin.h"

#include "support/Gestures.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QMovie>
#include <QRegularExpression>
#include <QToolTip>

using namespace Plumwick::CommonFun;

namespace {

QStringList AllSheets()
{
    QStringList paths;
    QDirIterator files(GetSkinPath({}), {"*.css", "*.qss"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << files.next();
    return paths;
}

// Qt reports a sheet it cannot parse by a message, not by a return value, so the message is turned
// into a failure. Other messages are dropped while this handler is installed.
void FailOnBadSheet(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message)
{
    if (message.contains("parse"))
        Fail(message);
}

} // namespace

class SkinTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KvGUI::InstallSkin(); }

    void filesAreFoundInAnyLetterCaseFromAnyFolder()
    {
        // Working from the root folder shows that the lookup does not depend on the current
        // directory.
        QVERIFY(QDir::setCurrent(QDir::rootPath()));
        QVERIFY(QFile::exists(GetSkinPath("ostrelui/ADVANCEFUNCTION", "edit-N.png")));
        QVERIFY(QFile::exists(GetSkinPath("OSTRELUI/") + "log.png"));
        QVERIFY(GetSkinPixmap("OstrelUI", "absent.png").isNull());
    }

    void everySheetParsesAndNamesOnlyWhatExists_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : AllSheets())
            QTest::newRow(qPrintable(path.mid(GetSkinPath({}).size()))) << path;
    }

    void everySheetParsesAndNamesOnlyWhatExists()
    {
        QFETCH(QString, path);
        QString sheet;
        QVERIFY(loadStyleSheet(path, sheet));
        QVERIFY2(!sheet.contains('@'), qPrintable(sheet.mid(sheet.indexOf('@'), 20)));

        // The lazy group ends at the first closing parenthesis: url(skin:a.png) yields skin:a.png.
        // A quoted path would fail the prefix check.
        for (auto urls = QRegularExpression(R"(url\((.*?)\))").globalMatch(sheet); urls.hasNext();) {
            const QString url = urls.next().captured(1);
            QVERIFY2(url.startsWith("skin:") && !QPixmap(url).isNull(), qPrintable(url));
        }

        const QtMessageHandler logger = qInstallMessageHandler(FailOnBadSheet);
        QWidget widget;
        widget.setStyleSheet(sheet);
        // Polishing makes Qt apply the sheet while the handler is in place. The former handler is
        // put back afterwards so that later messages reach it.
        widget.ensurePolished();
        qInstallMessageHandler(logger);
    }

    void aSheetReachesWhatQtPolishesBeforeItsOwner()
    {
        const QString sheet = "QLabel { color: #ff0000; }";
        QWidget window;
        auto* page = new QWidget;
        SetStyleSheet(page, sheet, "Absent.css", "OstrelUI");
        auto* label = new QLabel("Gate", page);
        // The label is polished while its page is still unshown and without a parent, and must be
        // red already.
        label->ensurePolished();
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(StyleSheetOf(page), sheet);

        // From here the window owns the page and deletes it.
        page->setParent(&window);
        Show(&window);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(page->styleSheet(), sheet);
    }

    void stripsAndAnimationsHaveDistinctFrames()
    {
        const QImage strip = GetSkinPixmap("OstrelUI", "modify.png").toImage();
        // 72 by 18 pixels make four square frames side by side, of which the first two are
        // compared.
        QCOMPARE(strip.size(), QSize(72, 18));
        QVERIFY(strip.copy(0, 0, 18, 18) != strip.copy(18, 0, 18, 18));

        QMovie movie(GetSkinPath("QuenbyUI", "loading.gif"));
        QCOMPARE(movie.jumpToFrame(0), true);
        const QImage first = movie.currentImage();
        QCOMPARE(qAlpha(first.pixel(0, 0)), 0);
        QVERIFY(movie.jumpToNextFrame());
        QVERIFY(movie.currentImage() != first);
        // QMovie reports -1 for an animation that repeats forever.
        QCOMPARE(movie.loopCount(), -1);
    }

    void namesAreNeverTakenForMarkup()
    {
        QWidget page;
        SetStyleSheet(&page, "QLabel { color: red; }", "Absent.css", "OstrelUI");
        // A new QLabel guesses its format from the text, so this name would be drawn as a heading.
        // The format set explicitly on the other label must survive.
        const auto* name = new QLabel("<h1>Gate</h1>", &page);
        auto* markup = new QLabel(&page);
        markup->setTextFormat(Qt::RichText);
        Show(&page);
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(markup->textFormat(), Qt::RichText);

        QToolTip::showText({}, name->text(), &page);
        const QWidgetList widgets = QApplication::allWidgets();
        // The tip is a top-level label of a class private to Qt, so it is looked up by class name
        // among the application's widgets.
        const auto tip = std::find_if(widgets.begin(), widgets.end(), [](auto* w) { return w->inherits("QTipLabel"); });
        QVERIFY(tip != widgets.end());
        QCOMPARE(static_cast<QLabel*>(*tip)->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(SkinTest)
#include "SkinTest.moc"
