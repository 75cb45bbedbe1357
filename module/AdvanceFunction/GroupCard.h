#pragma once

#include "DoorGroupItem.h"
#include "kit/ItemViews.h"

#include <memory>

class QLabel;

namespace Ui {
class GroupCard;
}

/// One group of a rule in its editor: a title above a table with a row, and a remove icon, for each reader or door.
class GroupCard : public QWidget
{
    Q_OBJECT

public:
    ~GroupCard() override;

    void AddReaderRow(const DoorGroupItem_t& item);
    void ClearReaderRows();
    /// Emits nothing. False when no row has the code.
    bool RemoveReaderRow(const QString& code);
    int GetReaderCount() const;
    QVector<DoorGroupItem_t> GetReaderRows() const;
    /// Without the empty ones.
    QVector<QString> GetReaderCodes() const;

    /// Groups count from 1. The card gets the default title of its number.
    void SetGroupID(int id);
    /// An empty name changes nothing.
    void SetGroupName(const QString& name);
    QString GetGroupName() const { return m_name; }

    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SignalCloseSmallGroupWidget(int iGroupID);
    /// Carries the owner key of the row.
    void SignalClickSmallGroupItem(const QString& strReaderCode);
    void SignalDeleteSmallGroupItem(const QString& strReaderCode);
    void SignalSmallGroupSelected(QWidget* pWidget);

protected:
    /// The first `permanentGroups` groups have no close button.
    GroupCard(const QMetaObject& kind, const char* skinFolder, int permanentGroups, QWidget* parent);

    QLabel* TitleLabel() const;
    virtual QString DefaultTitle() const = 0;
    virtual void ShowTitle(const QString& name) = 0;

    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnOperateBtnClicked(const QModelIndex& miItem, KvGUI::struTreeViewData::KvItemDataRole enumItemRole);
    void OnTabGroupClose();
    void OnTableClicked(const QModelIndex& miItem);

private:
    void SetUpTable();
    void ResetColumnWidths();
    DoorGroupItem_t RowAt(int row) const;

    std::unique_ptr<Ui::GroupCard> m_ui;
    KvGUI::KvStandardItemModel* m_model;
    int m_permanentGroups;
    int m_groupId = 0;
    QString m_name;
    bool m_selected = false;
};
