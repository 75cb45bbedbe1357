/*
 * Operates the kit's dialogs, side panel, waiting overlay and toasts with simulated clicks and
 * keys, and checks what they answer, where they stand and who may close them. The skin is
 * installed once before the tests. Boxes that block their caller go through WithDialog(), which
 * takes one function to open the box and another to act on it while it is open. Whatever is
 * animated or timed is awaited with the QTRY macros, while immediate effects are compared
 * directly.
 */
#include "kit/CFloatDialog.h"
#include "kit/KvMessageBox.h"
#include "kit/KvMessageNotify.h"
#include "kit/KvWaitDialog.h"
#include "kit/Skin.h"
#include "kit/Toast.h"
#include "kit/WaitingWidget.h"
#include "support/Gestures.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using namespace KvGUI;
using Plumwick::CFloatDialog;

namespace {

// Collects the toasts from the application's top-level windows. Hidden ones are left out, so the
// count is what the user would see.
QList<QWidget*> VisibleToasts()
{
    QList<QWidget*> toasts;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<Toast*>(window) && window->isVisible())
            toasts << window;
    }
    return toasts;
}

class GuardedDialog : public KvDialog
{
public:
    int closeRequests = 0;

protected:
    // Does not call the base class, so the dialog stays open and the counter shows that each way
    // of closing arrives here.
    void OnCloseBtmClicked() override { ++closeRequests; }
};

} // namespace

class KitDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallSkin(); }

    void aBoxAnswersWhatWasPressed_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("pressed"); // Empty for Escape.
        QTest::addColumn<int>("answer");
        // The values are combined flags: 0x2400 is 0x400 | 0x2000, and the answer is the single
        // flag of the button pressed. Closing without a choice gives the declining flag, such as
        // 0x10000 out of 0x14000, or the only flag there is.
        QTest::newRow("notice") << 0x4000 << "OK" << 0x4000;
        QTest::newRow("notice closed") << 0x4000 << "" << 0x4000;
        QTest::newRow("ok") << 0x2400 << "OK" << 0x400;
        QTest::newRow("cancel") << 0x2400 << "Cancel" << 0x2000;
        QTest::newRow("confirmation closed") << 0x2400 << "" << 0x2000;
        QTest::newRow("yes") << 0x14000 << "Yes" << 0x4000;
        QTest::newRow("question closed") << 0x14000 << "" << 0x10000;
    }

    void aBoxAnswersWhatWasPressed()
    {
        QFETCH(int, buttons);
        QFETCH(QString, pressed);
        int answer = 0;
        // ShowInformation() returns only when the box has closed, so the second function works on
        // the open box, and the answer is set by the time it is compared below.
        WithDialog<KvMessageBox>(
            [&] { answer = KvMessageBox::ShowInformation(nullptr, "Prompt", "Sure?", KvMessageBox::Buttons(buttons)); },
            [&](KvMessageBox* box) {
                for (QPushButton* button : box->findChildren<QPushButton*>()) {
                    if (button->text() == pressed)
                        return Click(button);
                }
                // Getting here with a button text means that no button carries it, which is a
                // failure. Only the rows with an empty text go on to Escape.
                QVERIFY(pressed.isEmpty());
                QTest::keyClick(box, Qt::Key_Escape);
            });
        QTEST(answer, "answer");
    }

    void aBoxWhoseParentGoesCountsAsDeclined()
    {
        // On the heap, because it is deleted while the box is still open above it. The blocked
        // call must survive that and return Cancel.
        auto* page = new QWidget;
        int answer = 0;
        WithDialog<KvMessageBox>(
            [&] { answer = KvMessageBox::ShowInformation(page, {}, {}, KvMessageBox::Ok | KvMessageBox::Cancel); },
            [&](KvMessageBox*) { delete page; });
        QCOMPARE(answer, KvMessageBox::Cancel);
    }

    void theCloseButtonAndEscapeGoThroughTheOwner()
    {
        GuardedDialog dialog;
        Show(&dialog);
        Click(&dialog, "btnDialogClose");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.closeRequests, 2);
        QVERIFY(dialog.isVisible());
    }

    /// Each time it opens: on the middle of its owner's window, within the screen, scrolling what does not fit.
    void aDialogOpensOverItsWindowAndWithinTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        // Half the screen's size and near its corner, so a small dialog centred on the window fits
        // the screen and need not be shifted.
        window.setGeometry(screen.x() + 40, screen.y() + 30, screen.width() / 2, screen.height() / 2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        KvDialog dialog(&window);
        auto* body = new QWidget(dialog.GetCentralWidget());
        body->setMinimumSize(200, 100);
        dialog.resize(220, 140);
        for (int opening = 0; opening < 2; ++opening) {
            dialog.show();
            QCOMPARE(dialog.geometry().center(), window.frameGeometry().center());
            // Moved away before hiding, so the second round passes only if the position is worked
            // out again at each opening.
            dialog.move(screen.topLeft());
            dialog.hide();
        }

        // Beyond the bottom and the right of the screen, and larger than it.
        window.move(screen.right() - 100, screen.bottom() - 100);
        dialog.show();
        QVERIFY(screen.contains(dialog.frameGeometry()));
        dialog.hide();
        KvDialog tall(&window);
        auto* form = new QWidget;
        // Larger than the screen in both directions, so the dialog cannot simply grow to fit its
        // form.
        form->setFixedSize(screen.width() + 200, screen.height() + 300);
        (new QVBoxLayout(tall.GetCentralWidget()))->addWidget(form);
        tall.resize(form->size() + QSize(2, 40));
        tall.show();
        QVERIFY2(screen.contains(tall.frameGeometry()),
                 qPrintable(QString("%1x%2").arg(tall.width()).arg(tall.height())));
        auto* scroller = tall.findChild<QScrollArea*>("KvDialogBody");
        // The central widget itself must now sit inside the scroll area; callers that hold a
        // pointer to it keep working.
        QVERIFY(scroller && scroller->isVisible() && scroller->widget() == tall.GetCentralWidget());
        QVERIFY(scroller->verticalScrollBar()->isVisible());
    }

    void onlyTheEndOfItsTaskClosesTheWaitDialog()
    {
        KvWaitDialog dialog(nullptr);
        Show(&dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        dialog.reject();
        QVERIFY(dialog.isVisible());

        dialog.OnStopWaitImmediately();
        QVERIFY(!dialog.isVisible());
        // The task may end before exec() is reached. The call must then return at once with
        // Accepted, as nothing would come later to end it.
        QCOMPARE(dialog.exec(), QDialog::Accepted);
    }

    void theSidePanelSlidesWithinItsPageAndLeavesClosingToItsOwner()
    {
        QWidget page;
        Show(&page, {700, 500});
        CFloatDialog panel(&page);
        QSignalSpy finished(&panel, &CFloatDialog::SignalAnimationFinished);
        QSignalSpy closeRequests(&panel, &CFloatDialog::SignalBtnCloseClicked);
        panel.SetFixWidth(300);

        panel.AnimaShow(true);
        QTRY_COMPARE(finished.size(), 1);
        // The page is 700 wide and the panel 300, so its left edge rests at 700 - 300 = 400. The
        // panel's geometry is in screen coordinates, hence the mapping.
        QCOMPARE(panel.geometry(), QRect(page.mapToGlobal({400, 0}), QSize(300, 500)));

        Click(&panel, "btnDialogClose");
        QTest::keyClick(&panel, Qt::Key_Escape);
        panel.close();
        // The button, Escape and close() each ask the owner once, and none of them hides the
        // panel.
        QCOMPARE(closeRequests.size(), 3);
        QVERIFY(panel.isVisible());

        // Turns the panel round at once, without waiting for the first movement. While it slides
        // out, close() asks the owner nothing, so the count stays at 3.
        panel.AnimaShow(true);
        panel.AnimaShow(false);
        panel.close();
        QCOMPARE(closeRequests.size(), 3);
        QTRY_COMPARE(panel.width(), 1);
        QTRY_COMPARE(finished.size(), 2);

        // One as high as its form stands at the foot of the page, below what the page shows at its top.
        auto* form = new QWidget;
        form->setFixedHeight(200);
        (new QVBoxLayout(panel.GetCentralWidget()))->addWidget(form);
        panel.SetFitHeight(true);
        panel.AnimaShow(true);
        QTRY_COMPARE(finished.size(), 3);
        // QRect::bottom() is the last row inside the rectangle, so a page 500 high ends at row
        // 499.
        QCOMPARE(panel.geometry().bottom(), page.mapToGlobal(QPoint(0, page.height() - 1)).y());
        QVERIFY(panel.geometry().top() > page.mapToGlobal(QPoint(0, 200)).y());
    }

    void theOverlayKeepsKeysFromItsParentUntilItEnds()
    {
        QWidget page;
        auto* field = new QLineEdit(&page);
        auto* overlay = new WaitingWidget(&page);
        Show(&page);
        QVERIFY(!overlay->isVisible());

        overlay->SetTimeOut(1);
        // Started before the page is resized, so the next check shows that the overlay follows its
        // parent's size while it waits.
        overlay->StartWaiting();
        page.resize(500, 400);
        QCOMPARE(overlay->geometry(), page.rect());
        // Sent straight to the field, past the overlay lying over it, so the overlay has to hold
        // back its parent's keys as well as cover it.
        QTest::keyClicks(field, "a");
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(overlay->isVisible());

        QTRY_VERIFY(!overlay->isVisible());
        QTest::keyClicks(field, "b");
        // Only "b" arrived: the "a" typed during the wait was dropped and not kept for later.
        QCOMPARE(field->text(), "b");
    }

    void toastsStackOnceEachAndGo()
    {
        auto* notify = KvSingleton<KvMessageNotify>::Instance();
        QSignalSpy shown(notify, &KvMessageNotify::SignalShown);
        notify->AddTextNotification("Limit");
        notify->AddTextNotification("Limit");
        notify->AddTextNotification("Saved");
        // Each call is signalled, even the repeated "Limit", but the repeat adds no second toast:
        // three signals, two toasts.
        QCOMPARE(shown.size(), 3);
        const QList<QWidget*> toasts = VisibleToasts();
        QCOMPARE(toasts.size(), 2);
        QVERIFY(!toasts[0]->geometry().intersects(toasts[1]->geometry()));

        for (int n = 0; n < 20; ++n)
            notify->AddTextNotification(QString::number(n));
        // However many messages come in quick succession, no more than five toasts stand at once.
        QCOMPARE(VisibleToasts().size(), 5);
        QTRY_VERIFY_WITH_TIMEOUT(VisibleToasts().isEmpty(), 30000);

        // Nothing waits for this one, so the application ends with a toast still up and has to
        // cope with that.
        notify->AddFileNotification("Still shown at exit", "/tmp/events.xlsx");
    }
};

QTEST_MAIN(KitDialogsTest)
#include "KitDialogsTest.moc"
