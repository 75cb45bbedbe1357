#pragma once

#include "records/UserDataManager.h"

#include <QWidget>

namespace OstrelUI {

class CPersonChooseUI : public QWidget
{
    Q_OBJECT

public:
    explicit CPersonChooseUI(QWidget* parent = nullptr);

    void Init(VornModel::ACSUserDataManager* manager, bool showCheckColumn, bool showOperationColumn);
    void SetQueryFilter(uint64_t filterId, uint filterMode);
    void Reset();
    void SetSelectedPersons(const QVector<std::string>& personIds);
    void GetSelectedPersonIDs(QVector<std::string>& personIds);
    void SetEditable(bool editable);
};

} // namespace OstrelUI
