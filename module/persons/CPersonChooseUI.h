#pragma once

#include "ChosenPersons.h"
#include "kit/ItemViews.h"
#include "records/UserDataManager.h"

#include <QTimer>

#include <memory>

namespace Ui {
class CPersonChooseUI;
}

class EmptyListNote;

namespace OstrelUI {

class CLoadWait;
class CPersonManagerModel;

/// Two panes: the persons of a department on the left, loaded as the table is scrolled, and the chosen ones on the
/// right.
///
/// The choice is kept apart from both tables, and follows each click at once. The left table's check marks are drawn
/// from it whenever rows arrive; the right table catches up with a burst of check marks a moment later.
class CPersonChooseUI : public QWidget
{
    Q_OBJECT

public:
    explicit CPersonChooseUI(QWidget* parent = nullptr);
    ~CPersonChooseUI() override;

    /// Lists the top department. Until it has been given a manager the chooser does nothing.
    void Init(VornModel::ACSUserDataManager* manager, bool showCheckColumn, bool showOperationColumn);
    /// For the next new query. The mode is a VornModel::PersonFilter, the id that of a door or 0.
    void SetQueryFilter(uint64_t filterId, uint filterMode);
    /// Forgets the keyword and the choice, and lists the top department.
    void Reset();
    /// Replaces the choice. An ID that the client does not know is skipped.
    void SetSelectedPersons(const QVector<std::string>& personIds);
    /// Appends them, by ascending person number.
    void GetSelectedPersonIDs(QVector<std::string>& personIds) const;
    void SetEditable(bool editable);

signals:
    void SignalPersonModelFinish();
    void SignalselectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    // The chooser emits neither of these itself.
    void SignalQueryDetail(QString personId, QString personName, QString departmentName);
    void SignalLoadData();
    /// The right table has been brought up to the choice, of this many persons.
    void SignalChoiceChanged(int count);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnBtnSerach(QString& text);
    void OnDepSelectChange(ulong departmentId);
    void OnScrollValueChanged(int value);
    void OnTableSelectClicked(const QModelIndex& index, KvGUI::struTreeViewData::KvItemDataRole role);
    void OnSelectPersonClearClick();
    void OnHeaderCheckBoxClicked(bool checked);
    void OnLoadAllData();
    void OnTimer();
    void OnModelLoadFinished();
    void OnModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    void ApplySkin();
    void CreatePersonModel();
    void CreateChosenModel();
    void QueryPersons(bool reset);
    /// Shows a choice that was changed elsewhere than in the left table.
    void ShowChoice();
    void RefreshCheckMarks();
    void RefreshSelectedTable();

    std::unique_ptr<Ui::CPersonChooseUI> m_ui;
    VornModel::ACSUserDataManager* m_pUserManager = nullptr;
    CPersonManagerModel* m_pPersonModel = nullptr;
    ChosenPersonsModel* m_pChosenModel = nullptr;
    CLoadWait* m_pLoadWait = nullptr;
    EmptyListNote* m_emptyNote = nullptr; ///< Says why the left table shows no one.
    QTimer m_timer{this};

    ChosenPersons m_chosen;
    /// What the operator's click on the header's box made of the whole result; partly checked once that is outdated.
    Qt::CheckState m_headerState = Qt::PartiallyChecked;

    QString m_keyword;
    uint m_departmentId = 0;
    uint64_t m_filterId = 0;
    uint m_filterMode = 0;
    int m_nextPage = 1;
};

} // namespace OstrelUI
