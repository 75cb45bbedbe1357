#pragma once

#include "AdvanceFunction/DoorGroupItem.h"
#include "kit/KvDialog.h"
#include "records/Rules.h"

#include <memory>

class InterDoorLockListWidget;
class InterDoorLockSaving;

namespace Ui {
class InterDoorLockEditWidget;
}

namespace VornLogic {
class IDevice;
}

/// Adds or edits one inter-door lock rule, and saves it through its page. It serves a single SetData() and exec().
class InterDoorLockEditWidget final : public KvGUI::KvDialog
{
    Q_OBJECT

public:
    /// Saves through the page, which is its parent; without a page it saves nothing.
    explicit InterDoorLockEditWidget(InterDoorLockListWidget* page);
    ~InterDoorLockEditWidget() override;

    /// The mode is a Tolvane::OperatorRight_e.
    void SetData(const AcsMultiDoorLock_t& rule, int mode);

signals:
    /// Part of the editor's interface, but never emitted: it has no search box.
    void SignalSearch(const QString& strFilter);

private slots:
    void OnOKBtnClicked();
    void OnBtnCancelClicked() { close(); }
    void OnLoadCurDevice(int64_t iCurSelUniqueID);
    void OnCheckReaderItem(const DoorGroupItem_t& stuReaderItem, bool bCheck);
    void OnRemoveReaderItem(const QString& strReaderCode);
    void OnRemoveGroupCard(const QVector<QString>& vecCode);
    void InitTimeZone();
    /// Also lets OK follow the device's online state.
    bool IsCentralizeDevice(const VornLogic::IDevice* pDevice);

    // Part of the editor's interface, but it has no such buttons.
    void OnRadioLockClicked() {}
    void OnCheckBoxLockClicked() {}

private:
    void PrepareEdit();
    void LoadGroups();
    void LoadTree(const QSet<int>& checkedDoors);

    // Each of these tells the operator what is wrong when it answers false.
    bool ReadController();
    bool ReadName();
    bool ReadGroups();

    void Save();
    void SaveTask();

    std::unique_ptr<Ui::InterDoorLockEditWidget> m_ui;
    InterDoorLockSaving* m_page;
    int m_mode = Tolvane::OperatorView;
    AcsMultiDoorLock_t m_rule;
    QString m_storedName; ///< The rule's own name is no repeat, whatever a failed OK has left in m_rule.
    int64_t m_controller = 0;
    bool m_success = false;
    bool m_storeRefused = false;
};
