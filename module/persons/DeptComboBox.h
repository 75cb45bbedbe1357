#pragma once

#include "records/UserDataManager.h"

#include <QWidget>

class DeptComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit DeptComboBox(QWidget* parent = nullptr);

    void SetUserManager(VornModel::ACSUserDataManager* manager, bool showSearchBar);
    void Reset();
    void SetDepartmentID(uint departmentId, bool notify);
    void ShowPopup(bool show);

signals:
    void SignalDepartChange(QString strName);
    void SignalDepartChange(ulong uDepID);
};
