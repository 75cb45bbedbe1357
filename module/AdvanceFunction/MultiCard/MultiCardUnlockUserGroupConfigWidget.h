#pragma once

#include "records/Rules.h"

#include <QWidget>

#include <memory>

namespace Ui {
class MultiCardUnlockUserGroupConfigWidget;
}

/// Takes the name and the members of one user group, and stores it.
class MultiCardUnlockUserGroupConfigWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MultiCardUnlockUserGroupConfigWidget(QWidget* parent = nullptr);
    ~MultiCardUnlockUserGroupConfigWidget() override;

    /// The operation is an OperatorRight_e. The members are read from the store; null stands for an empty group.
    void SetUserGroup(const AcsMultiCardOpenDoorUserGroup_t* group, int operation);

signals:
    /// The operator leaves without saving.
    void SignalPageReturn();
    /// The group has been stored.
    void SignalBtnOKClicked();

public slots:
    virtual void OnCloseBtmClicked();

private slots:
    void OnOKBtnClicked();
    void OnBtnCancelClicked();
    void OnMultiCardUserGroupNameTextChanged();

private:
    // Each of these answers false when the operator has been told what is wrong.
    bool TakeName();
    bool TakeMembers();
    bool Store();

    std::unique_ptr<Ui::MultiCardUnlockUserGroupConfigWidget> m_ui;
    int m_operation = Tolvane::OperatorView;
    AcsMultiCardOpenDoorUserGroup_t m_group;
    int m_chosenCount = 0;
};
