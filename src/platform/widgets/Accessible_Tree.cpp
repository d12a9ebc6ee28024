// What a screen reader finds in the game's windows: controls kept only for the layout's
// sake are left out, and the light's moves reach it as moves of the focus.
#include "platform/widgets/Accessible_Tree.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QWidget>
#include <vector>

namespace orbivar {

namespace {

constexpr const char* Left_Out = "orbivar_left_out_of_accessible_tree";
constexpr const char* Left_Out_While_Hidden = "orbivar_left_out_of_accessible_tree_while_hidden";
constexpr const char* Lists_Fewer = "orbivar_lists_fewer_accessible_children";

// A parent that lists only the children a reader should find. Qt's own interfaces stay
// for everything else; a group box keeps its title as its name.
class Parent_Without_Left_Out final : public QAccessibleWidget {
 public:
  explicit Parent_Without_Left_Out(QWidget* widget)
      : QAccessibleWidget(widget, widget->isWindow()                            ? QAccessible::Window
                                  : qobject_cast<QGroupBox*>(widget) != nullptr ? QAccessible::Grouping
                                                                                : QAccessible::Client) {}

  QString text(QAccessible::Text t) const override {
    auto* group = qobject_cast<QGroupBox*>(widget());
    if (t == QAccessible::Name && group != nullptr && widget()->accessibleName().isEmpty())
      return group->title().remove(QLatin1Char('&'));
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return static_cast<int>(listed().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto all = listed();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto all = listed();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == child) return static_cast<int>(i);
    return -1;
  }

 private:
  std::vector<QAccessibleInterface*> listed() const {
    std::vector<QAccessibleInterface*> kept;
    const int count = QAccessibleWidget::childCount();
    for (int i = 0; i < count; ++i) {
      QAccessibleInterface* iface = QAccessibleWidget::child(i);
      if (iface == nullptr) continue;
      auto* widget = qobject_cast<QWidget*>(iface->object());
      if (widget == nullptr || !Left_Out_Of_Accessible_Tree(*widget)) kept.push_back(iface);
    }
    return kept;
  }
};

QAccessibleInterface* parent_factory(const QString& class_name, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  // A plain widget (a window, a page) or a group box is ours whenever it is first asked
  // about, marks or no marks yet (a title set while it is built already asks); any other
  // parent only when marked before then, at its own class. None of the game's group boxes
  // can be checked, the one thing Qt's own view of a group box adds.
  const bool plain = class_name == QLatin1String("QWidget") || class_name == QLatin1String("QGroupBox");
  const bool marked =
      widget->property(Lists_Fewer).toBool() && class_name == QLatin1String(object->metaObject()->className());
  return plain || marked ? new Parent_Without_Left_Out(widget) : nullptr;  // owned by Qt's accessibility cache
}

void mark(QWidget& widget, const char* how) {
  Install_Accessible_Tree();
  widget.setProperty(how, true);
  if (QWidget* parent = widget.parentWidget()) parent->setProperty(Lists_Fewer, true);
}

}  // namespace

void Install_Accessible_Tree() {
  // Installed after Qt's own widget factory, so asked before it.
  static const bool installed = [] {
    QAccessible::installFactory(parent_factory);
    return true;
  }();
  (void)installed;
}

void Leave_Out_Of_Accessible_Tree(QWidget& widget) { mark(widget, Left_Out); }
void Leave_Out_Of_Accessible_Tree_While_Hidden(QWidget& widget) { mark(widget, Left_Out_While_Hidden); }

bool Left_Out_Of_Accessible_Tree(const QWidget& widget) {
  return widget.property(Left_Out).toBool() || (widget.isHidden() && widget.property(Left_Out_While_Hidden).toBool());
}

bool Tell_Screen_Reader_Lit(QWidget& widget) {
  if (!QAccessible::isActive() || !widget.isVisible()) return false;
  QAccessibleEvent focus(&widget, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
  return true;
}

}  // namespace orbivar
