/*
 * Routes one WindowSetting to a control of a window. ApplySetting chooses, by property, which
 * control type and value type apply. applyTo checks that the setting's variant holds that value
 * type, findControl finds the child by object name and index, and a small lambda writes the value.
 * Each path either writes once and returns true, or changes nothing and returns false.
 */
#include "display/apply_setting.h"

#include "display/diagram_shapes.h"
#include "display/image_list.h"
#include "display/panes.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace tavrin {
namespace {

QString text(const std::string& value)
{
    return DisplayText(QString::fromStdString(value));
}

QColor colour(const Rgb& value)
{
    return {value.red, value.green, value.blue};
}

// The control named by `setting` with the element index it asks for; a plain
// control has no index, an element of a control array has its own.
template <class Control>
Control* findControl(QWidget* window, const WindowSetting& setting)
{
    // findChildren searches the whole widget tree below the window by object name, so several
    // controls of an array can share the name and differ only by index.
    const auto controls = window->findChildren<Control*>(QString::fromStdString(setting.control));
    for (Control* control : controls) {
        const QVariant index = control->property("index");
        // kNoIndex matches only controls without an "index" property. Any other index needs an
        // equal property: setting index 3 matches a control whose index is 3, but not a plain
        // control.
        const bool matches = setting.index == WindowSetting::kNoIndex
                                 ? !index.isValid()
                                 : index.isValid() && index.toInt() == setting.index;
        if (matches)
            return control;
    }
    return nullptr;
}

// Calls `apply` with the control and the value when both are of the kinds
// it takes; `apply` says whether the value could be written.
template <class Control, class Value, class Apply>
bool applyTo(QWidget* window, const WindowSetting& setting, Apply apply)
{
    // get_if returns null when the variant holds another type. No control is then searched for,
    // and the result is false.
    const Value* value = std::get_if<Value>(&setting.value);
    Control* control = value ? findControl<Control>(window, setting) : nullptr;
    // Short-circuiting means apply runs only when both the value and the control were found.
    return control && apply(*control, *value);
}

bool applyPicture(QWidget* window, const WindowSetting& setting)
{
    return applyTo<QLabel, PictureRef>(window, setting, [window](QLabel& frame, const PictureRef& ref) {
        // The image list is found by object name anywhere under the window, not by the frame's
        // position.
        const auto* list = window->findChild<ImageList*>(QString::fromStdString(ref.imageList));
        const QPixmap picture = list ? list->picture(ref.index) : QPixmap();
        // A missing list or an empty picture leaves the frame's current pixmap in place.
        if (picture.isNull())
            return false;
        frame.setPixmap(picture);
        return true;
    });
}

} // namespace

bool ApplySetting(QWidget* window, const WindowSetting& setting)
{
    switch (setting.property) {
    case Property::Caption:
        return applyTo<QLabel, std::string>(window, setting, [](QLabel& label, const std::string& value) {
            label.setText(ReadingValue(value));
            return true;
        });
    case Property::Text:
        return applyTo<QPlainTextEdit, std::string>(window, setting,
                                                    [](QPlainTextEdit& box, const std::string& value) {
                                                        box.setPlainText(text(value));
                                                        return true;
                                                    });
    case Property::Picture:
        return applyPicture(window, setting);
    case Property::Visible:
        // Taking QWidget here lets visibility apply to a control of any kind.
        return applyTo<QWidget, bool>(window, setting, [](QWidget& widget, bool shown) {
            widget.setVisible(shown);
            return true;
        });
    case Property::FillColour:
        return applyTo<SphereCircle, Rgb>(window, setting, [](SphereCircle& circle, const Rgb& value) {
            circle.setFillColor(colour(value));
            return true;
        });
    case Property::LineColour:
        return applyTo<PathLine, Rgb>(window, setting, [](PathLine& line, const Rgb& value) {
            line.setLineColor(colour(value));
            return true;
        });
    }
    // Reached only for a property value outside the listed enumerators.
    return false;
}

} // namespace tavrin
