#pragma once

#include "AdvanceFunction/DoorGroupItem.h"
#include "changes/AntiPassBackWriter.h"
#include "kit/KvDialog.h"

#include <QMap>
#include <QSet>

#include <memory>

class AntiPassBackSaving;
class EmptyListNote;
class QTreeWidgetItem;

namespace Ui {
class AntiPassBackEditWidget;
}

/// Adds or edits one anti-passback rule, and saves it through its page. It is reused: SetAntiPassBack() starts afresh.
class AntiPassBackEditWidget final : public KvGUI::KvDialog
{
    Q_OBJECT

public:
    /// Saves through its parent, the anti-passback page; with another parent it saves nothing.
    explicit AntiPassBackEditWidget(QWidget* parent);
    ~AntiPassBackEditWidget() override;

    /// Null stands for a new rule. The operation is a Tolvane::OperatorRight_e.
    void SetAntiPassBack(const AcsAntiPassBack_t* rule, int operation);
    void MoveToCenter();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnSelCboItem(int64_t iIndex);
    void OnOKBtnClicked();
    void OnBtnCancelClicked() { hide(); }
    void OnClickControllerTreeItem(QTreeWidgetItem* pCurrentItem);
    void OnRemoveReaderItem(const QString& strReaderCode);

private:
    bool IsAdding() const { return m_operation == Tolvane::OperatorAdd; }
    void ShowPicture();
    void LoadController();
    /// Says why the tree shows no reader, if it shows none.
    void ExplainEmptyTree();
    void LoadGroups();
    void LoadGroup(const QString& cardName, const AcsDoorGroup_t& group);
    void FollowReaderItem(QTreeWidgetItem* item);

    // Each of these tells the operator what is wrong when it answers false.
    bool ReadTemplate();
    bool ReadController();
    bool ReadName();
    bool ReadGroups();
    bool CheckRoomOnController();

    void SaveTask();

    std::unique_ptr<Ui::AntiPassBackEditWidget> m_ui;
    AntiPassBackSaving* m_page; ///< The parent, as the page that saves; null when the parent is no such page.
    int m_operation = Tolvane::OperatorNone;
    AcsAntiPassBack_t m_rule;
    QString m_storedName; ///< The rule's own name is no repeat, whatever a failed OK has left in m_rule.
    int64_t m_controller = 0;
    QMap<int, DoorGroupItem_t> m_readers; ///< Those of the tree, by reader number.
    QSet<int> m_checkedReaders;
    EmptyListNote* m_treeNote;
    AntiPassBackWriter::Outcome m_outcome = AntiPassBackWriter::Failed;
};
