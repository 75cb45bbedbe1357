#pragma once

#include "GroupCard.h"

class EmptyListNote;

namespace Ui {
class GroupArea;
}

/// The group cards of a rule, flowed in rows. What the operator checks in the editor's tree goes to the selected card.
class GroupArea : public QWidget
{
    Q_OBJECT

public:
    using Groups = QVector<QVector<DoorGroupItem_t>>;

    ~GroupArea() override;

    /// False when no card is selected or that card is full.
    virtual bool AddReader(const DoorGroupItem_t& item);
    /// From the first card that holds it. Emits nothing.
    void RemoveReader(const QString& code);
    /// The cards stay.
    void ClearAllReaders();

    const QVector<GroupCard*>& GetCards() const { return m_cards; }
    /// Null when there is none.
    GroupCard* GetSelectedGroupCard() const;
    /// Until then Add is greyed, and the empty area says what to do first.
    void SetControllerChosen(bool chosen);

signals:
    // Only for what the operator removes.

    void SignalRemoveReaderItem(const QString& strReaderCode);
    void SignalRemoveGroupCard(const QVector<QString>& vecCode);

protected:
    GroupArea(const QMetaObject& kind, const char* skinFolder, int maxCards, QWidget* parent);

    virtual GroupCard* CreateCard(QWidget* parent) const = 0;
    /// The new card is the selected one. An empty name gives it the default title.
    void AddGroupCard(const QString& name = {});
    /// Null deselects all.
    void SelectGroupCard(const GroupCard* selected);
    void AddReaders(const QVector<DoorGroupItem_t>& items);
    void HideTitleBar();

    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

protected slots:
    void OnRemoveSmallGroup(int iGroupID);
    /// Has nothing to do: the same click selects the card.
    void OnClickSmallGroupItem(const QString& /*strReaderCode*/) {}
    void OnDeleteSmallGroupItem(const QString& strReaderCode) { emit SignalRemoveReaderItem(strReaderCode); }
    void OnSelectSmallGroup(QWidget* pWidget);
    void OnBtnAddClicked();
    /// What Add does now, or why it adds nothing.
    void ShowAddTip();

private:
    GroupCard* FindGroupCard(int groupId) const { return m_cards.value(groupId - 1); }
    void RemoveGroupCard(GroupCard* card);
    void UpdateCardLayout();
    void ShowHint();

    std::unique_ptr<Ui::GroupArea> m_ui;
    QVector<GroupCard*> m_cards;
    int m_maxCards;
    bool m_controllerChosen = true;
    EmptyListNote* m_hint;
};
