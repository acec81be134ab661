#pragma once

#include "display/reading_window.h"
#include "tests/support/print_qstring.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tavrin::testing {

// A fresh result window, with helpers to find its controls by name the way
// the reading fills them.
class WindowTest : public ::testing::Test {
protected:
    // The one control named `name` (element `index` of a control array).
    template <class Control = QWidget>
    Control* control(const QString& name, int index = -1)
    {
        for (Control* found : window.findChildren<Control*>(name)) {
            const QVariant element = found->property("index");
            if (index < 0 ? !element.isValid() : element.isValid() && element.toInt() == index)
                return found;
        }
        ADD_FAILURE() << "no control " << name.toStdString() << " (" << index << ")";
        return nullptr;
    }

    QLabel* label(const QString& name, int index = -1) { return control<QLabel>(name, index); }
    QTabWidget* tabs() { return control<QTabWidget>(QStringLiteral("SSTab1")); }

    ReadingWindow window;
};

// The same window shown, so that pointer movements are dispatched the way a
// real pointer's are: to whatever control lies under it.
class ShownWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The toolkit drops a move to where the pointer already is, and the
        // last test may have left it on the very spot this one aims at.
        // The window's corner is no control's.
        QTest::mouseMove(window.windowHandle(), QPoint(0, 0));
    }

    // A point of `target` (its own coordinates) that the pointer reaches on
    // `target` itself or on one of its unnamed inner parts (a box's
    // viewport), not on a control lying over it. The centre if possible.
    QPoint pointOn(QWidget* target)
    {
        const auto reaches = [this, target](QPoint local) {
            const QWidget* hit = window.childAt(target->mapTo(&window, local));
            return hit == target ||
                   (hit && target->isAncestorOf(hit) && hit->objectName().startsWith(QLatin1String("qt_")));
        };
        if (reaches(target->rect().center()))
            return target->rect().center();
        for (int y = 1; y < target->height(); y += 3) {
            for (int x = 1; x < target->width(); x += 3) {
                if (reaches({x, y}))
                    return {x, y};
            }
        }
        ADD_FAILURE() << "the pointer cannot reach " << target->objectName().toStdString();
        return {};
    }

    // Moves the pointer to `local` on `target` through the window system.
    void movePointer(QWidget* target, QPoint local)
    {
        QTest::mouseMove(window.windowHandle(), target->mapTo(&window, local));
    }

    void movePointerOver(QWidget* target) { movePointer(target, pointOn(target)); }

    QString shownSphereName() { return label(QStringLiteral("lblSphereName"))->text(); }
    QString shownSphereDescription() { return label(QStringLiteral("lblSphereDesc"))->text(); }
};

} // namespace tavrin::testing
