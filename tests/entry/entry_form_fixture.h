#pragma once

#include "entry/entry_form.h"
#include "reading/sun_sign.h"
#include "tests/support/seams.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tavrin {

// A shown entry form with every way out of the process caught: messages are
// recorded and answered No (so the update reminder opens nothing), pages are
// recorded instead of opened, the settings live in a fresh folder and ending
// the program is only counted.
class EntryFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(seams.settingsFolderIsValid());
        ResetCurrentSunSign();

        form = std::make_unique<EntryForm>();
        form->Form_Load();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override
    {
        form.reset();
        ResetCurrentSunSign();
    }

    template <typename Widget>
    Widget* child(const char* objectName) const
    {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(objectName));
        EXPECT_NE(widget, nullptr) << objectName;
        return widget;
    }

    QLineEdit* name() const { return child<QLineEdit>("txtName"); }
    QComboBox* list(const char* objectName) const { return child<QComboBox>(objectName); }

    // Picks a date by its texts, the way a user picks from the lists.
    void pickDate(int day, const QString& month, int year) const
    {
        list("cboDate")->setCurrentIndex(list("cboDate")->findText(QString::number(day)));
        list("cboMonth")->setCurrentIndex(list("cboMonth")->findText(month));
        list("cboYear")->setCurrentIndex(list("cboYear")->findText(QString::number(year)));
    }

    // Everything on the form the user can see change.
    struct Entries {
        QString name;
        int day;
        int month;
        int year;
        bool visible;
        std::string sunSign;
        bool operator==(const Entries&) const = default;
    };

    Entries entries() const
    {
        return {name()->text(),
                list("cboDate")->currentIndex(),
                list("cboMonth")->currentIndex(),
                list("cboYear")->currentIndex(),
                form->isVisible(),
                CurrentSunSign()};
    }

    testing::Seams seams{QDate(2026, 3, 14)};
    std::unique_ptr<EntryForm> form;
    QStringList& messages = seams.messages;
    QStringList& pages = seams.pages;
    int& endings = seams.endings;
};

} // namespace tavrin
