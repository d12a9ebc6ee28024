// The settings window's controls: clamping, handlers that run for changes made
// from code as well as by hand, and spin edits that cannot be typed into.
#include "settings/Vcl_Controls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <algorithm>

namespace orbivar {

TSpinEdit::TSpinEdit(const QString& name, int minimum, int maximum, int step, int value, QWidget* parent)
    : QSpinBox(parent) {
  setObjectName(name);
  // The range goes in before the value because a spin box starts out at 0 to 99: a value of 150
  // set first would be cut to 99 and stay there.
  setRange(minimum, maximum);
  setSingleStep(step);
  setValue(value);
  // Only the arrows change the number: a half-typed value would reach the engine.
  lineEdit()->setReadOnly(true);
  setFocusPolicy(Qt::ClickFocus);
  setAlignment(Qt::AlignRight);
}

void TSpinEdit::On_Change(std::function<void()> handler) {
  // Each call adds a further handler instead of replacing the last. The new number is dropped, so
  // a handler reads it through Value().
  connect(this, &QSpinBox::valueChanged, this, [handler = std::move(handler)](int) { handler(); });
}

TCheckBox::TCheckBox(const QString& name, const QString& caption, bool checked, QWidget* parent)
    : QCheckBox(caption, parent) {
  setObjectName(name);
  setChecked(checked);
  // toggled also fires for changes made from code, which clicked would not.
  connect(this, &QCheckBox::toggled, this, [this](bool) { Click(); });
}

void TCheckBox::Set_Checked_Quietly(bool checked) {
  // The earlier blocking state is put back rather than plain false, so a block set by the caller
  // survives this call.
  const bool was_blocked = blockSignals(true);
  setChecked(checked);
  blockSignals(was_blocked);
}

void TCheckBox::On_Click(std::function<void()> handler) { handler_ = std::move(handler); }

void TCheckBox::Click() {
  if (handler_) handler_();
}

TRadioGroup::TRadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns, int index,
                         QWidget* parent)
    : QGroupBox(caption, parent) {
  setObjectName(name);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setVerticalSpacing(0);
  columns = std::max(columns, 1);
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (int i = 0; i < items.size(); ++i) {
    // Exclusive, so a screen reader knows the items for radio buttons; select() lifts it
    // for a moment to clear them all.
    auto* button = new QRadioButton(items[i], this);
    // Items run down the first column, then the next, as in a VCL radio group.
    grid->addWidget(button, i % rows, i / rows);
    connect(button, &QRadioButton::clicked, this, [this, i](bool) { select(i, true); });
    buttons_.push_back(button);
  }
  select(std::clamp(index, -1, Item_Count() - 1), false);
}

void TRadioGroup::Set_Item_Index(int index) { select(std::clamp(index, -1, Item_Count() - 1), true); }

void TRadioGroup::select(int index, bool run_handler) {
  const bool changed = index != index_;
  index_ = index;
  for (int i = 0; i < Item_Count(); ++i) {
    QRadioButton* button = buttons_[static_cast<std::size_t>(i)];
    if (i == index || !button->isChecked()) continue;
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
  if (index >= 0) buttons_[static_cast<std::size_t>(index)]->setChecked(true);
  if (run_handler && changed && index >= 0 && handler_) handler_();
}

TStaticText::TStaticText(const QString& name, const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  setObjectName(name);
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  // Dragging off the text before letting go cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
  QLabel::mouseReleaseEvent(event);
}

TBitBtn::TBitBtn(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
    : QToolButton(parent) {
  setObjectName(name);
  setText(caption);
  setToolTip(hint);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void TBitBtn::On_Click(std::function<void()> handler) {
  connect(this, &QToolButton::clicked, this, [handler = std::move(handler)](bool) { handler(); });
}

}  // namespace orbivar
