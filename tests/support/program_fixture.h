#pragma once

// The program as main() puts it together, for tests that drive it through its
// windows: the entry form with the reading command connected, with the
// message boxes, the browser and the end of the process replaced by
// recorders.
#include "entry/entry_form.h"
#include "shell/entry_commands.h"
#include "tests/support/seams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tavrin {

enum Month { Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec };

struct Day {
    int month;
    int day;
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<EntryForm>();
        ConnectEntryForm(*form);
        form->Form_Load();
        form->show();
        messages.clear();
    }

    void TearDown() override
    {
        delete mainWindow();
        form.reset();
        settle();
    }

    template <typename T = QWidget>
    T* formChild(const char* name) const
    {
        return form->findChild<T*>(QString::fromLatin1(name));
    }

    // The main window of the reading on screen, if there is one.
    static QMainWindow* mainWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmMdi") && !w->testAttribute(Qt::WA_WState_Hidden))
                return static_cast<QMainWindow*>(w);
        }
        return nullptr;
    }

    template <typename T = QWidget>
    static T* mainChild(const char* name)
    {
        QMainWindow* main = mainWindow();
        return main ? main->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    // Types the name and picks the date as a person would.
    void enter(const QString& name, Day date, int year = 1980)
    {
        auto* box = formChild<QLineEdit>("txtName");
        box->clear();
        QTest::keyClicks(box, name);
        formChild<QComboBox>("cboDate")->setCurrentIndex(date.day - 1);
        formChild<QComboBox>("cboMonth")->setCurrentIndex(date.month);
        formChild<QComboBox>("cboYear")->setCurrentText(QString::number(year));
    }

    void askForReading() { formChild<QAbstractButton>("cmdProceed")->click(); }

    static void selectTab(int index) { mainChild<QTabWidget>("SSTab1")->setCurrentIndex(index); }

    // Lets windows closed by the last step be destroyed.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void back()
    {
        mainChild<QAbstractButton>("cmdBack")->click();
        settle();
    }

    testing::Seams seams;
    std::unique_ptr<EntryForm> form;
    QStringList& messages = seams.messages;
    QStringList& pages = seams.pages;
    int& ended = seams.endings;
};

} // namespace tavrin
