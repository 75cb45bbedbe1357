#pragma once

#include <QAbstractItemView>
#include <QDialog>
#include <QFuture>
#include <QSemaphore>
#include <QTest>
#include <QTranslator>

#include <functional>

class QComboBox;
class QGraphicsItem;
class QLineEdit;

// What an operator does and sees. A gesture that an operator could not make fails the test.

/// Fails the running test, and goes on.
void Fail(const QString& message);
/// Runs the event loop until the condition holds, and fails if it does not within a minute. It wakes for each event
/// rather than at intervals, so that a measurement of what it waits for holds no sleep.
bool WaitUntil(const std::function<bool()>& condition, const QString& what);

/// The descendant with this object name, or the first of the class. It must exist.
template<class T = QWidget>
T* Child(const QObject* parent, const QString& name = {})
{
    T* child = parent->findChild<T*>(name);
    if (!child)
        qFatal("%s has no %s \"%s\"", parent->metaObject()->className(), T::staticMetaObject.className(),
               qPrintable(name));
    return child;
}

void Show(QWidget* window, QSize size = {1300, 740});

void Click(QWidget* widget);
void Click(const QObject* parent, const QString& childName);
void Click(QGraphicsItem* item);
void Click(QAbstractItemView* view, const QModelIndex& index, Qt::MouseButton button = Qt::LeftButton);
void ClickCheckBox(QAbstractItemView* view, const QModelIndex& index);
void ClickHeaderCheckBox(QAbstractItemView* view);
/// Clicks the control of an ACSTableOperateItemWidget::Type in the row's operation cell.
void ClickRowControl(QAbstractItemView* view, int row, int type);

/// Replaces the field's text, key by key.
void Type(QLineEdit* field, const QString& text);
/// Types into the search box below the parent, and presses Enter.
void Search(const QObject* parent, const QString& text, const QString& boxName = {});
void Choose(QComboBox* combo, const QString& text);
/// Opens the door or device picker below the parent and clicks the node with this name.
void PickNode(const QObject* parent, const QString& name);

/// The first index of the column, at any depth, that shows this text; invalid when there is none.
QModelIndex IndexOf(const QAbstractItemView* view, const QString& text, int column = 0);
QStringList ColumnTexts(const QAbstractItemView* view, int column);

/// While it lives, the global thread pool starts no task: what the window hands to a worker waits, where the operator
/// can see it.
class HeldWorkers
{
public:
    HeldWorkers();
    ~HeldWorkers();

private:
    int m_workers;
    QSemaphore m_release;
    QFuture<void> m_holder;
};

/// Counts the wait dialogs made while it lives, by the title that each one has translated as it is made.
class WaitDialogCount : public QTranslator
{
public:
    WaitDialogCount();
    ~WaitDialogCount() override;

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;
    int Made() const { return m_made; }

private:
    mutable int m_made = 0;
};

namespace Detail {
void WithDialog(const QMetaObject& type, const std::function<void()>& open, const std::function<void(QDialog*)>& work);
}

/// Calls `open`, which must run a modal dialog of this class, and works that dialog. If it is still open afterwards,
/// it is closed.
template<class Dialog>
void WithDialog(const std::function<void()>& open, const std::function<void(Dialog*)>& work)
{
    Detail::WithDialog(Dialog::staticMetaObject, open, [&](QDialog* dialog) { work(static_cast<Dialog*>(dialog)); });
}
