#pragma once

#include "entry/entry_form.h"
#include "reading/sun_sign.h"
#include "kit/end_application.h"
#include "kit/message_box.h"
#include "kit/today.h"
#include "kit/web_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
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
        ASSERT_TRUE(settingsFolder_.isValid());
        for (const auto format : {QSettings::IniFormat, QSettings::NativeFormat})
            QSettings::setPath(format, QSettings::UserScope, settingsFolder_.path());
        MessageBox::setHandler([this](const MessageBox::Message& message) {
            messages.append(message.text);
            return MessageBox::Answer::No;
        });
        SetPageOpener([this](const QString& address) { pages.append(address); });
        SetTodayForTesting(QDate(2026, 3, 14));
        SetProcessEnder([this] { ++endings; });
        ResetCurrentSunSign();

        form = std::make_unique<EntryForm>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override
    {
        form.reset();
        MessageBox::setHandler({});
        SetPageOpener({});
        SetTodayForTesting(std::nullopt);
        SetProcessEnder({});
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

    std::unique_ptr<EntryForm> form;
    QStringList messages;
    QStringList pages;
    int endings = 0;

private:
    QTemporaryDir settingsFolder_;
};

} // namespace tavrin
