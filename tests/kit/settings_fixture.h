#pragma once

#include "kit/message_box.h"
#include "kit/today.h"
#include "kit/web_page.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tavrin::testing {

// The day the tests treat as today.
inline const QDate kToday{2026, 3, 10};

// A private settings folder, a fixed today, and no real message box or
// browser: messages are answered by `answer` and recorded, pages recorded.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        SetTodayForTesting(kToday);
        MessageBox::setHandler([this](const MessageBox::Message& message) {
            questions.push_back(message);
            return answer;
        });
        SetPageOpener([this](const QString& address) { opened.push_back(address); });
    }

    void TearDown() override
    {
        SetPageOpener({});
        MessageBox::setHandler({});
        SetTodayForTesting(std::nullopt);
    }

    QByteArray fileBytes(const QString& fileName) const
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    MessageBox::Answer answer = MessageBox::Answer::No;
    std::vector<MessageBox::Message> questions;
    std::vector<QString> opened;
};

// A table row's name as a test name: gtest takes letters, digits and '_' only.
inline std::string CaseName(std::string name)
{
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace tavrin::testing
