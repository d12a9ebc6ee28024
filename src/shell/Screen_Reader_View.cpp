// The cabinet as a screen reader finds it: its pictures named, the scores and the clock
// drawn into the playfield told in words, the controls kept only for the layout left out.
#include "shell/Screen_Reader_View.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

#include "engine/Animation_Unit.h"
#include "platform/widgets/Accessible_Tree.h"
#include "shell/Game_Over_Overlay.h"
#include "shell/Orbivarp.h"

namespace orbivar {

void Name_Cabinet_For_Screen_Readers(TMainForm1& main_form) {
  main_form.Start_Button_Image->setAccessibleName(QCoreApplication::translate("Cabinet", "START"));
  main_form.Start_Button_Image->setAccessibleDescription(QCoreApplication::translate("Cabinet", "Starts a new game"));
  main_form.Rocket_Saucer_Time_Image->setAccessibleName(QCoreApplication::translate("Cabinet", "1P and 2P"));
  main_form.Playfield->setAccessibleName(QCoreApplication::translate("Cabinet", "Playfield"));
  // Artwork only, and the controls the layout is measured and recorded with (never shown):
  // a reader would list them as unnamed pictures, buttons and a 71-row list.
  for (QWidget* widget :
       std::initializer_list<QWidget*>{main_form.TV_Screen_Image, main_form.Attraction_Panel_Image, main_form.Button1,
                                       main_form.Button2, main_form.Scaling_ListBox, main_form.Game_Mode_RadioGroup})
    Leave_Out_Of_Accessible_Tree(*widget);
  // Empty while hidden; read as they show.
  for (QWidget* widget : main_form.Read_Outs) Leave_Out_Of_Accessible_Tree_While_Hidden(*widget);
  Leave_Out_Of_Accessible_Tree_While_Hidden(*main_form.Screenshot_Note);
  Leave_Out_Of_Accessible_Tree_While_Hidden(*main_form.Game_Over_Panel);
  // The hidden buttons the window's handlers are reached by from code: never a player's.
  for (QPushButton* button : main_form.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
    if (button->isHidden()) Leave_Out_Of_Accessible_Tree(*button);
}

void Describe_Cabinet_For_Screen_Readers(TMainForm1& main_form) {
  if (!QAccessible::isActive() || !main_form.The_Animation) return;
  const auto& digits = main_form.The_Animation->Drawn_Digits;
  const QString said = QCoreApplication::translate("Cabinet", "Rocket side %1, saucer side %2, %3 seconds")
                           .arg(digits[0])
                           .arg(digits[1])
                           .arg(digits[2]);
  // Qt tells the reader of every change of a description: only a real change is one.
  for (QWidget* widget :
       {static_cast<QWidget*>(main_form.Playfield), static_cast<QWidget*>(main_form.Rocket_Saucer_Time_Image)})
    if (widget->accessibleDescription() != said) widget->setAccessibleDescription(said);
}

}  // namespace orbivar
