// Building the cabinet window: its pictures, hidden controls, read-outs, pause
// panel, popup menu and timers, in the component order the layout record keeps.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include "platform/Data_Files.h"
#include "shell/Game_Over_Overlay.h"
#include "shell/Orbivar_Splash_Screenp.h"
#include "shell/Orbivarp.h"
#include "shell/Scan_Feedback.h"
#include "shell/Screen_Reader_View.h"

namespace orbivar {

namespace {

struct Read_Out_Design {
  const char* name;
  int left, top, width, height;
};

constexpr Read_Out_Design Read_Out_Designs[16] = {
    {"Angle_StaticText", 12, 8, 150, 17},
    {"Thrust_StaticText", 12, 32, 150, 17},
    {"Horizontal_Speed_StaticText", 188, 8, 150, 17},
    {"Vertical_Speed_StaticText", 188, 32, 150, 17},
    {"Current_Speed_StaticText", 188, 56, 150, 17},
    {"Horizontal_Thrust_StaticText", 364, 8, 150, 17},
    {"Vertical_Thrust_StaticText", 364, 32, 150, 17},
    {"Ship_Position_X_Y_StaticText", 364, 56, 150, 17},
    {"Number_Of_Sprites_On_Screen_StaticText", 540, 8, 150, 17},
    {"Frames_Per_Second_StaticText", 540, 32, 150, 17},
    {"Hit_Points_StaticText", 540, 56, 150, 17},
    {"Frame_Index_StaticText", 8, 108, 200, 17},
    {"Frame_Index_Inc_StaticText", 8, 134, 200, 17},
    {"SR_Animation_Direction_StaticText", 8, 156, 200, 17},
    {"SR_Last_Change_Frame_Delay_Every_Millisec_StaticText", 8, 180, 200, 17},
    {"SR_Last_Change_Frame_Inc_Millisec_StaticText", 8, 206, 200, 17},
};

struct Pause_Button_Design {
  const char* name;
  const char* caption;
  const char* hint;
  int left, top;
  void (TMainForm1::*handler)();
};

}  // namespace

Mode_Radio_Group::Mode_Radio_Group(QWidget* parent) : QWidget(parent) {
  setObjectName("Game_Mode_RadioGroup");
  setEnabled(false);
  hide();
}

Playfield_Surface::Playfield_Surface(QWidget* parent) : QWidget(parent) {
  setObjectName("Playfield_Surface");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void Playfield_Surface::show_buffer(const Bitmap* buffer, const QRect& area, const Picture_Look& look,
                                    const std::vector<Rect>* changed) {
  // Only a buffer shown before, with the same look, can take a partial update.
  if (buffer != buffer_ || !(look == look_)) changed = nullptr;
  buffer_ = buffer;
  look_ = look;
  picture_.set_frame(buffer_, look_, changed);
  if (!buffer_ || buffer_->empty()) {
    hide();
    return;
  }
  const QRect wanted = look_.whole_picture ? area : QRect(area.topLeft(), QSize(buffer_->width(), buffer_->height()));
  if (geometry() != wanted) {
    setGeometry(wanted);
    changed = nullptr;
  }
  if (isHidden()) {
    show();
    changed = nullptr;
  }
  if (changed)
    update(picture_.changed_region(rect(), look_, *changed, devicePixelRatioF()));
  else
    update();
}

void Playfield_Surface::paintEvent(QPaintEvent*) {
  if (!buffer_ || buffer_->empty()) return;
  QPainter painter(this);
  picture_.paint(painter, rect(), look_);
}

Cabinet_Image::Cabinet_Image(const QString& name, QWidget* parent) : QLabel(parent) {
  setObjectName(name);
  setScaledContents(true);
}

void Cabinet_Image::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QLabel::mousePressEvent(event);
}

template <typename T, typename... Args>
T* TMainForm1::add_component(Args&&... args) {
  T* component = new T(std::forward<Args>(args)...);  // owned by its Qt parent
  components_.push_back(component);
  return component;
}

// The switch's settings page (Switch_Settings_Page.cpp) makes its controls through these.
template QGroupBox* TMainForm1::add_component<QGroupBox, QWidget*>(QWidget*&&);
template QPushButton* TMainForm1::add_component<QPushButton, QWidget*>(QWidget*&&);

TMainForm1::TMainForm1(Shell_Services services)
    : services_(std::move(services)), scan_feedback_(std::make_unique<Scan_Feedback>()) {
  setObjectName("MainForm1");
  setWindowTitle(QCoreApplication::translate("Cabinet", "Orbivar Simulator"));
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, Qt::white);
  setPalette(black);
  resize(Design_Client_Width, Design_Client_Height);
  setFocusPolicy(Qt::StrongFocus);
  rules_ = std::make_unique<Cabinet_Rules>(
      Cabinet_Rules::Parts{The_Animation, cab_, types_, game_clock_, services_.clock, switch_keys_}, *this);
  // The cabinet's lights stand where its value says: a restored game puts them back.
  pause_light_.bind(cab_.pause_light);
  confirm_light_.bind(cab_.confirm_light);
  switch_page_light_.bind(cab_.switch_page_light);
  switch_more_light_.bind(cab_.switch_page_light);

  create_cabinet_pictures();
  Playfield = new Playfield_Surface(this);  // follows the engine's corner, not the layout record
  Button1 = add_component<QPushButton>("Button1", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(76, 44, 75, 25);
  Button1->hide();
  Button2 = add_component<QPushButton>("Button2", this);
  Button2->setObjectName("Button2");
  Button2->setGeometry(560, 360, 75, 25);
  Button2->hide();
  Scaling_ListBox = add_component<QListWidget>(this);
  Scaling_ListBox->setObjectName("Scaling_ListBox");
  Scaling_ListBox->setGeometry(560, 132, 121, 97);
  Scaling_ListBox->hide();
  Game_Mode_RadioGroup = add_component<Mode_Radio_Group>(this);
  Game_Mode_RadioGroup->setGeometry(560, 240, 121, 97);

  add_hidden_button("Game_Loop_Button", &TMainForm1::Game_Loop_ButtonClick);
  add_hidden_button("Demo_Button", &TMainForm1::Demo_ButtonClick);
  add_hidden_button("Start_Game_BitBtn", &TMainForm1::Start_Game_BitBtnClick);
  add_hidden_button("Update_Frames_Per_Second_Button", &TMainForm1::Update_Frames_Per_Second_ButtonClick);
  add_hidden_button("Pause_Game_Button", &TMainForm1::Pause_Game_ButtonClick);
  add_hidden_button("Draw_Enemy_Ships_On_Screen_Button", &TMainForm1::Draw_Enemy_Ships_On_Screen_ButtonClick);
  add_hidden_button("Generate_Explosion_Bitmaps_Button", &TMainForm1::Generate_Explosion_Bitmaps_ButtonClick)
      ->setText("Generate Explosion Bitmaps");

  create_read_outs();
  Game_Over_Panel = new Game_Over_Overlay(this);  // follows the playfield, not the layout record
  create_pause_panel();
  create_timers();
  create_popup_menu();
  Screenshot_Note = new QLabel(this);  // owned by the window
  Screenshot_Note->setObjectName("Screenshot_Note");
  Screenshot_Note->setStyleSheet("QLabel { color: #ffd200; background: #04060f; padding: 4px; }");
  Screenshot_Note->hide();
  create_confirm_panel();
  create_switch_settings_page();
  Name_Cabinet_For_Screen_Readers(*this);

  QApplication::instance()->installEventFilter(this);
  FormCreate();
}

TMainForm1::~TMainForm1() {
  QApplication::instance()->removeEventFilter(this);
  FormDestroy();
}

void TMainForm1::Attach(Cabinet_Settings* settings, TOrbivar_Splash_Screen_Form* splash) {
  settings_ = settings;
  splash_ = splash;
  rules_->attach_settings(settings);
}

void TMainForm1::FormCreate() { Game_Mode_RadioGroup->ItemIndex = Mode_None; }

void TMainForm1::create_cabinet_pictures() {
  TV_Screen_Image = add_component<Cabinet_Image>("TV_Screen_Image", this);
  TV_Screen_Image->setGeometry(0, 0, 617, 421);
  Attraction_Panel_Image = add_component<Cabinet_Image>("Attraction_Panel_Image", this);
  Attraction_Panel_Image->setGeometry(0, 412, 617, 117);
  Rocket_Saucer_Time_Image = add_component<Cabinet_Image>("Rocket_Saucer_Time_Image", this);
  Rocket_Saucer_Time_Image->setGeometry(616, 0, 89, 441);
  Start_Button_Image = add_component<Cabinet_Image>("Start_Button_Image", this);
  Start_Button_Image->setGeometry(616, 440, 89, 89);
  Start_Button_Image->setCursor(Qt::PointingHandCursor);
  connect(Start_Button_Image, &Cabinet_Image::clicked, this,
          [this] { take_click(Start_Button_Image, [this] { Start_Button_ImageClick(); }); });
}

QPushButton* TMainForm1::add_hidden_button(const char* name, void (TMainForm1::*handler)()) {
  auto* button = add_component<QPushButton>(this);
  button->setObjectName(name);
  button->setGeometry(0, 0, 75, 25);
  button->hide();
  connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  return button;
}

void TMainForm1::create_read_outs() {
  QFont courier("Courier New");
  courier.setStyleHint(QFont::Monospace);
  courier.setPointSize(8);
  QPalette white_on_black = palette();
  white_on_black.setColor(QPalette::WindowText, Qt::white);
  white_on_black.setColor(QPalette::Window, Qt::black);
  for (std::size_t i = 0; i < Read_Outs.size(); ++i) {
    const Read_Out_Design& d = Read_Out_Designs[i];
    auto* box = add_component<QLabel>(this);
    box->setObjectName(d.name);
    box->setGeometry(d.left, d.top, d.width, d.height);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setFont(courier);
    box->setPalette(white_on_black);
    box->setAutoFillBackground(true);
    box->hide();
    Read_Outs[i] = box;
  }
  Frames_Per_Second_StaticText = Read_Outs[9];
}

QLabel* TMainForm1::read_out(const char* name) {
  for (QLabel* box : Read_Outs)
    if (box->objectName() == name) return box;
  return nullptr;
}

void TMainForm1::create_pause_panel() {
  Pause_Game_GroupBox = add_component<QGroupBox>(QCoreApplication::translate("Cabinet", " Paused : "), this);
  Pause_Game_GroupBox->setObjectName("Pause_Game_GroupBox");
  Pause_Game_GroupBox->setGeometry(106, 102, 424, 172);
  Pause_Game_GroupBox->setAutoFillBackground(true);
  QPalette panel = palette();
  panel.setColor(QPalette::Window, QColor(24, 24, 40));
  panel.setColor(QPalette::WindowText, Qt::white);
  Pause_Game_GroupBox->setPalette(panel);

  static const Pause_Button_Design buttons[9] = {
      {"Continue_BitBtn", QT_TRANSLATE_NOOP("Cabinet", "Continue"),
       QT_TRANSLATE_NOOP("Cabinet", "Continue the current game or demo"), 75, 26, &TMainForm1::Continue_BitBtnClick},
      {"Demo_BitBtn", QT_TRANSLATE_NOOP("Cabinet", "Demo"),
       QT_TRANSLATE_NOOP("Cabinet", "Display the demo (if it isn't being displayed already)"), 219, 26,
       &TMainForm1::Demo_BitBtnClick},
      {"Start_1P_Vs_Saucers_Game_BitBtn", QT_TRANSLATE_NOOP("Cabinet", "Start 1P Vs Saucers"),
       QT_TRANSLATE_NOOP("Cabinet", "Start a new \"1 Player Vs the Saucers\" game"), 6, 62, nullptr},
      {"Start_2P_Vs_Saucers_Game_BitBtn", QT_TRANSLATE_NOOP("Cabinet", "Start 2P Co-Op"),
       QT_TRANSLATE_NOOP("Cabinet", "Start a new \"Co-op 2 Players Vs the Saucers\" game"), 147, 62, nullptr},
      {"Start_P_Vs_P_Deathmatch_Game_BitBtn", QT_TRANSLATE_NOOP("Cabinet", "Start 2P Deathmatch"),
       QT_TRANSLATE_NOOP("Cabinet", "Start a new \"Player Vs Player Deathmatch\" game"), 288, 62, nullptr},
      {"Help_BitBtn", QT_TRANSLATE_NOOP("Cabinet", "Help"), QT_TRANSLATE_NOOP("Cabinet", "Show the on-line help."), 6,
       98, &TMainForm1::Help_Popup_OptionClick},
      {"Settings_Screen_BitBtn", QT_TRANSLATE_NOOP("Cabinet", "Settings"),
       QT_TRANSLATE_NOOP("Cabinet", "Open the Settings screen"), 147, 98, &TMainForm1::Settings__Popup_OptionClick},
      {"Exit_Program_BitBtn", QT_TRANSLATE_NOOP("Cabinet", "Exit Program"),
       QT_TRANSLATE_NOOP("Cabinet", "Exit the simulator"), 288, 98, &TMainForm1::Exit_Popup_OptionClick},
      {"Switch_Settings_BitBtn", QT_TRANSLATE_NOOP("Cabinet", "Switch Settings"),
       QT_TRANSLATE_NOOP("Cabinet",
                         "Settings for the Switch: game speed, scanning, hold and result times, sound, "
                         "the next game, full screen"),
       147, 134, &TMainForm1::Open_Switch_Settings},
  };
  int start_index = 0;
  std::size_t slot = 0;
  for (const Pause_Button_Design& d : buttons) {
    auto* button = add_component<QPushButton>(QCoreApplication::translate("Cabinet", d.caption), Pause_Game_GroupBox);
    Pause_Buttons[slot++] = button;
    button->setObjectName(d.name);
    button->setToolTip(QCoreApplication::translate("Cabinet", d.hint));
    button->setGeometry(d.left, d.top, 130, 28);
    button->setFocusPolicy(Qt::NoFocus);  // the players' keys must not press panel buttons
    if (d.handler) {
      connect(button, &QPushButton::clicked, this,
              [this, button, h = d.handler] { take_click(button, [this, h] { (this->*h)(); }); });
    } else {
      connect(button, &QPushButton::clicked, this,
              [this, button, i = start_index] { take_click(button, [this, i] { Start_Game_Of_Type(i); }); });
      ++start_index;
    }
  }
  // Said within one scan step: the voice takes longer over "Vs Saucers" than the light waits.
  Pause_Buttons[Panel_Start_1P]->setProperty("Spoken_Caption", QCoreApplication::translate("Cabinet", "One player"));
  Pause_Buttons[Panel_Start_Deathmatch]->setProperty("Spoken_Caption",
                                                     QCoreApplication::translate("Cabinet", "Deathmatch"));
  Pause_Buttons[Panel_Exit]->setProperty("Spoken_Caption", QCoreApplication::translate("Cabinet", "Exit"));
  style_pause_panel();
  pause_light_.set_buttons({Pause_Buttons.begin(), Pause_Buttons.end()});
  Pause_Game_GroupBox->hide();
}

// Where the pause panel stands, a smaller panel asks before a game is left.
void TMainForm1::create_confirm_panel() {
  Confirm_Leave_GroupBox = add_component<QGroupBox>(QCoreApplication::translate("Cabinet", " Leave this game? "), this);
  Confirm_Leave_GroupBox->setObjectName("Confirm_Leave_GroupBox");
  Confirm_Leave_GroupBox->setGeometry(178, 126, 280, 96);
  Confirm_Leave_GroupBox->setAutoFillBackground(true);
  Confirm_Leave_GroupBox->setPalette(Pause_Game_GroupBox->palette());
  const std::pair<const char*, const char*> captions[2] = {{"Confirm_No_BitBtn", QT_TRANSLATE_NOOP("Cabinet", "No")},
                                                           {"Confirm_Yes_BitBtn", QT_TRANSLATE_NOOP("Cabinet", "Yes")}};
  for (std::size_t i = 0; i < Confirm_Buttons.size(); ++i) {
    auto* button =
        add_component<QPushButton>(QCoreApplication::translate("Cabinet", captions[i].second), Confirm_Leave_GroupBox);
    button->setObjectName(captions[i].first);
    button->setGeometry(i == 0 ? 16 : 146, 34, 118, 44);
    button->setFocusPolicy(Qt::NoFocus);
    Confirm_Buttons[i] = button;
    connect(button, &QPushButton::clicked, this, [this, button, yes = i == 1] {
      take_click(button, [this, yes] { act([this, yes] { rules_->answer_leaving(yes); }); });
    });
  }
  Confirm_Leave_GroupBox->setStyleSheet(
      Pause_Game_GroupBox->styleSheet().replace("Pause_Game_GroupBox", "Confirm_Leave_GroupBox"));
  confirm_light_.set_buttons({Confirm_Buttons.begin(), Confirm_Buttons.end()});
  Confirm_Leave_GroupBox->hide();
}

void TMainForm1::create_timers() {
  Game_Animation_Timer = add_component<QTimer>(this);
  Game_Animation_Timer->setObjectName("Game_Animation_Timer");
  Game_Animation_Timer->setTimerType(Qt::PreciseTimer);
  Game_Animation_Timer->setInterval(tick_design_interval_);
  connect(Game_Animation_Timer, &QTimer::timeout, this, [this] { Run_Live_Tick(); });
  Paused_Wake_Timer = add_component<QTimer>(this);
  Paused_Wake_Timer->setObjectName("Paused_Wake_Timer");
  Paused_Wake_Timer->setSingleShot(true);
  connect(Paused_Wake_Timer, &QTimer::timeout, this, [this] { wake_from_rest(); });
  Frames_Per_Second_Timer = add_component<QTimer>(this);
  Frames_Per_Second_Timer->setObjectName("Frames_Per_Second_Timer");
  Frames_Per_Second_Timer->setTimerType(Qt::PreciseTimer);
  Frames_Per_Second_Timer->setInterval(1000);
  // Never connected: the tick counts its seconds on the game clock (Game_State), so a
  // replay, a rollback and the real-time game see each second at the same tick. The
  // timer keeps what the rules set: started, stopped, its interval.
  Picture_Timer = new QTimer(this);  // not a component: no part of the layout record
  Picture_Timer->setObjectName("Picture_Timer");
  Picture_Timer->setTimerType(Qt::PreciseTimer);
  Picture_Timer->setSingleShot(true);
  connect(Picture_Timer, &QTimer::timeout, this, [this] { Present_Between_Ticks(); });
}

void TMainForm1::create_popup_menu() {
  PopupMenu1 = add_component<QMenu>(this);
  PopupMenu1->setObjectName("PopupMenu1");
  const auto item = [this](const char* name, const char* caption, void (TMainForm1::*handler)(),
                           bool checkable = false) {
    QAction* action = PopupMenu1->addAction(QCoreApplication::translate("Cabinet", caption));
    action->setObjectName(name);
    if (checkable) {
      action->setCheckable(true);
      // Undo Qt's automatic toggle first: the mark follows the option's own handler.
      connect(action, &QAction::triggered, action, [action](bool checked) { action->setChecked(!checked); });
    }
    // The marks change the window alone; the other choices change the game, so they are its input.
    if (checkable)
      connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    else
      connect(action, &QAction::triggered, this,
              [this, action, handler] { take_click(action, [this, handler] { (this->*handler)(); }); });
    components_.push_back(action);
    return action;
  };
  item("Pause_Game_Popup_Option", QT_TRANSLATE_NOOP("Cabinet", "Pause Game"), &TMainForm1::Pause_Game_ButtonClick);
  item("Settings__Popup_Option", QT_TRANSLATE_NOOP("Cabinet", "Settings"), &TMainForm1::Settings__Popup_OptionClick);
  item("Help_Popup_Option", QT_TRANSLATE_NOOP("Cabinet", "Help"), &TMainForm1::Help_Popup_OptionClick);
  PopupMenu1->addSeparator();
  Hide_AttractionPanel_StartButton_etc_Option =
      item("Hide_AttractionPanel_StartButton_etc_Option",
           QT_TRANSLATE_NOOP("Cabinet", "Hide Attraction Panel, Start Button, etc"),
           &TMainForm1::Hide_AttractionPanel_StartButton_etc_OptionClick, true);
  Hide_Window_Titlebar_Popup_Option =
      item("Hide_Window_Titlebar_Popup_Option", QT_TRANSLATE_NOOP("Cabinet", "Hide Window Titlebar"),
           &TMainForm1::Hide_Window_Titlebar_Popup_OptionClick, true);
  Full_Screen_Popup_Option = item("Full_Screen_Popup_Option", QT_TRANSLATE_NOOP("Cabinet", "Full Screen"),
                                  &TMainForm1::Full_Screen_Popup_OptionClick, true);
  // Shown beside the item; the key itself comes through FormKeyDown like ESC.
  Full_Screen_Popup_Option->setShortcut(QKeySequence(Qt::Key_F11));
  Full_Screen_Popup_Option->setShortcutContext(Qt::WidgetShortcut);
  PopupMenu1->addSeparator();
  item("Exit_Popup_Option", QT_TRANSLATE_NOOP("Cabinet", "Exit"), &TMainForm1::Exit_Popup_OptionClick);
}

void TMainForm1::contextMenuEvent(QContextMenuEvent* event) {
  // In a two-player game player 2's switch may be the right button: no menu over the game then.
  if (switch_keys_.mouse_alias_active(2)) return;
  PopupMenu1->popup(event->globalPos());
}

void TMainForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Start-up runs once the window is on screen; later showings find the mode set and return.
  if (Game_Mode_RadioGroup->ItemIndex == Mode_None)
    QMetaObject::invokeMethod(this, &TMainForm1::FormShow, Qt::QueuedConnection);
}

void TMainForm1::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  event->accept();
  if (splash_) splash_->close();
  if (settings_ && settings_->Window()) settings_->Window()->close();
  if (settings_ && settings_->Keyboard_Controls_Window()) settings_->Keyboard_Controls_Window()->close();
  QCoreApplication::quit();
}

// While the panel shows, Tab moves its highlight, never the focus.
bool TMainForm1::focusNextPrevChild(bool next) {
  if (cab_.panel_shown != 0) return true;
  return QWidget::focusNextPrevChild(next);
}

void TMainForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

bool TMainForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ApplicationStateChange &&
      static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
    focus_left_the_game();
  if (resting_) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::MouseButtonPress ||
        type == QEvent::MouseButtonRelease)
      wake_from_rest();
  }
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) note_window_key(watched, event);
  // A key not taken by a control climbs to the window; taking it there sees each
  // press once, however many controls it passed on the way. None of the cabinet's
  // controls takes keys (the panel buttons never hold the focus).
  if (watched == this && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return QWidget::eventFilter(watched, event);
    const std::int32_t code = services_.to_virtual_key ? services_.to_virtual_key(*key) : 0;
    // Not stopped here: the polled key state, filtering the same events, must see
    // every press (a one-button player's switch works the panel through it).
    if (Window_Key_Handler)
      Window_Key_Handler(code);
    else
      FormKeyDown(code);
  }
  if (event->type() == QEvent::MouseButtonPress && mouse_switch_press(watched, event)) return true;
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
    mouse_first_widget_ = nullptr;
    set_gate(Mouse_Gate_Code, false);
  }
  return QWidget::eventFilter(watched, event);
}

// Only the cabinet takes the switch's presses: a key typed into any other window of the
// game (settings, the guide, the key-capture dialog, a file dialog) is that window's,
// and the switch works the scanned windows from the cabinet, through the rules. The one
// exception is the join window, which takes the keyboard for its address: its lit button
// is the switch's there too.
bool TMainForm1::switch_window(const QWidget* window) const {
  if (window == this) return true;
  if (!settings_ || window == settings_->Window() || window == settings_->Help_Window()) return false;
  Scanning_Light* light = settings_->Scanned_Window_Light();
  const QAbstractButton* lit = light ? light->lit_button() : nullptr;
  return lit && lit->window() == window && window->isVisible();
}

void TMainForm1::note_window_key(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!widget || key->isAutoRepeat()) return;
  const std::int32_t code = services_.to_virtual_key ? services_.to_virtual_key(*key) : 0;
  if (code <= 0) return;
  if (event->type() == QEvent::KeyPress) set_gate(Keys_Elsewhere_Code, !switch_window(widget->window()));
  // A run whose keys come between ticks notes them as it hands them over.
  if (!Ticks_Driven) switch_keys_.note_key(code, event->type() == QEvent::KeyPress);
}

// A press of a mouse button that is a player's switch, over the cabinet: the gate
// opens, and where the pointer rests on a button the press is the switch's, not that
// button's click (true: the press is taken). A pointer that moved since the last press
// is a person's: an ordinary click. In every other window a click is a click.
bool TMainForm1::mouse_switch_press(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  const auto* press = static_cast<QMouseEvent*>(event);
  if (!widget) return false;
  // A press no control took climbs to the window (as a copy): it was decided where it began.
  if (mouse_first_widget_ && press->timestamp() == mouse_stamp_ && widget->isAncestorOf(mouse_first_widget_))
    return mouse_taken_;
  mouse_stamp_ = press->timestamp();
  mouse_first_widget_ = widget;
  mouse_taken_ = false;
  if (!switch_window(widget->window())) {
    set_gate(Mouse_Gate_Code, false);
    return false;
  }
  const QPointF at = press->globalPosition();
  const bool moved = !last_mouse_press_ || (at - *last_mouse_press_).manhattanLength() > 4.0;
  last_mouse_press_ = at;
  const int player = press->button() == Qt::LeftButton ? 1 : press->button() == Qt::RightButton ? 2 : 0;
  const bool a_switch = player > 0 && switch_keys_.mouse_alias_active(player);
  const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr || widget == Start_Button_Image;
  mouse_taken_ = a_switch && control && !moved;
  // Whether the button is a player's switch at all is the aliases' to say.
  set_gate(Mouse_Gate_Code, !control || !moved);
  return mouse_taken_;
}

void TMainForm1::present(const Bitmap& back_buffer, int left, int top, const std::vector<Rect>& changed) {
  ++Pictures_Presented;
  // Above the cabinet pictures, below the read-outs and the pause panel.
  if (Playfield->isHidden()) Playfield->stackUnder(Read_Outs[0]);
  Playfield->show_buffer(&back_buffer, Look.whole_picture ? Picture_Area : QRect(left, top, 0, 0), Look, &changed);
  // A result still on show follows the playfield through a change of window size.
  if (!Game_Over_Panel->isHidden() && Game_Over_Panel->geometry() != Playfield->geometry())
    Game_Over_Panel->setGeometry(Playfield->geometry());
}

std::string TMainForm1::data_file(const std::string& relative_name) const {
  return Data_Files(services_.program_folder).resolve(relative_name);
}

}  // namespace orbivar
