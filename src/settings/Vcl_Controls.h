// The few controls the settings window is made of, with the behaviour its handlers
// count on: values set from code are clamped and announced like the user's own.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <functional>
#include <vector>

namespace orbivar {

// A number changed only with its arrow buttons or arrow keys, never typed. Setting
// the value from code brings it into range and runs the change handler when the
// value changes, exactly as a click on an arrow would.
class TSpinEdit : public QSpinBox {
  Q_OBJECT
 public:
  TSpinEdit(const QString& name, int minimum, int maximum, int step, int value, QWidget* parent = nullptr);

  int Value() const { return value(); }
  void Set_Value(int new_value) { setValue(new_value); }
  // Runs on every change of the value, from the user or from code.
  void On_Change(std::function<void()> handler);
};

// A check box whose click handler runs whenever its state changes, by the user
// or from code.
class TCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  TCheckBox(const QString& name, const QString& caption, bool checked, QWidget* parent = nullptr);

  bool Checked() const { return isChecked(); }
  void Set_Checked(bool checked) { setChecked(checked); }
  // Changes the state without running the click handler.
  void Set_Checked_Quietly(bool checked);
  void On_Click(std::function<void()> handler);
  // Runs the click handler as if the state had just changed.
  void Click();

 private:
  std::function<void()> handler_;
};

// A captioned group of exclusive choices laid out in columns. The index is
// brought into -1 .. items - 1; -1 selects nothing. Selecting an item, by the
// user or from code, runs the click handler.
class TRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  TRadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns, int index,
              QWidget* parent = nullptr);

  int ItemIndex() const { return index_; }
  void Set_Item_Index(int index);
  int Item_Count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* Item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
  void On_Click(std::function<void()> handler) { handler_ = std::move(handler); }

 private:
  void select(int index, bool run_handler);

  std::vector<QRadioButton*> buttons_;
  int index_ = -1;
  std::function<void()> handler_;
};

// A text that can be clicked (key names, captions beside them, links).
class TStaticText : public QLabel {
  Q_OBJECT
 public:
  TStaticText(const QString& name, const QString& caption, QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void Set_Caption(const QString& caption) { setText(caption); }
  void On_Click(std::function<void()> handler) { handler_ = std::move(handler); }
  void Click() {
    if (handler_) handler_();
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> handler_;
};

// A button with its picture above its caption and a hint.
class TBitBtn : public QToolButton {
  Q_OBJECT
 public:
  TBitBtn(const QString& name, const QString& caption, const QString& hint, QWidget* parent = nullptr);
  void On_Click(std::function<void()> handler);
};

}  // namespace orbivar
