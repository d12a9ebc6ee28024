// The splash window: the title picture, who made the game, and the progress of
// rendering the rotated sprites; it closes itself two seconds after start-up.
#pragma once

#include <QDialog>
#include <QTimer>
#include <string>

#include "engine/Animation_Unit.h"

class QGroupBox;
class QLabel;
class QProgressBar;

namespace orbivar {

class TOrbivar_Splash_Screen_Form final : public QDialog, public Rotation_Progress {
  Q_OBJECT
 public:
  // `program_folder` holds the title picture and the help document the link opens.
  explicit TOrbivar_Splash_Screen_Form(std::string program_folder, QWidget* parent = nullptr);

  // Start-up shows the window with an empty progress, and hides the progress when done.
  void Begin_Progress();
  void End_Progress();
  Rotation_Progress* Progress() { return this; }

  void FormActivate();
  void Timer1Timer();
  void Timer2Timer();
  void WEB_Link_LabelClick();

  void set_range(int minimum, int maximum) override;
  void set_position(int position) override;
  void set_text(const std::string& text) override;

  QLabel* Image1 = nullptr;
  QLabel* Author_Label = nullptr;
  QLabel* Maker_Label = nullptr;
  QLabel* WEB_Link_Label = nullptr;
  QGroupBox* Progress_GroupBox = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Progress_Label = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string program_folder_;
};

}  // namespace orbivar
