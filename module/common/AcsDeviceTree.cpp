/*
 * Builds the frameless popup from its form and passes texts and notes on to the widgets in it,
 * while the tree itself is handed out for the caller to work on. A press on the combo hides the
 * popup.
 */
#include "AcsDeviceTree.h"
#include "ui_AcsDeviceTree.h"

#include "Styling.h"

#include <QLineEdit>
#include <QPainter>

AcsDeviceTree::AcsDeviceTree(QWidget* parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<Ui::AcsDeviceTree>())
{
    ApplyStyleSheet(this, "AcsDeviceTree.css", SkinFolder::Module);
    m_ui->setupUi(this);
    connect(m_ui->cmbDataSelect, &Plumwick::QoComboBox::SignalMousePress, this, &AcsDeviceTree::OnSelectCmbController);
}

AcsDeviceTree::~AcsDeviceTree() = default;

VornComponent::GroupTreeCtrl* AcsDeviceTree::GetTree() const
{
    return m_ui->tvDataTree;
}

void AcsDeviceTree::SetComboText(const QString& text)
{
    // The combo has to be editable, since lineEdit() is null otherwise.
    m_ui->cmbDataSelect->setEditText(text);
    m_ui->cmbDataSelect->lineEdit()->deselect();
}

void AcsDeviceTree::SetPlaceholderText(const QString& text)
{
    m_ui->cmbDataSelect->lineEdit()->setPlaceholderText(text);
}

void AcsDeviceTree::AddNote(QWidget* note)
{
    // The note takes the index of gbData and pushes that box down, so a second note lands below
    // the first.
    m_ui->verticalLayout->insertWidget(m_ui->verticalLayout->indexOf(m_ui->gbData), note);
}

void AcsDeviceTree::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), IsLightSkin() ? QColor(246, 246, 246) : QColor(42, 46, 51));
}
