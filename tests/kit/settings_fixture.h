#pragma once

#include "tests/support/seams.h"

#include <QFile>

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
    void SetUp() override { ASSERT_TRUE(seams.settingsFolderIsValid()); }

    QByteArray fileBytes(const QString& fileName) const
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Seams seams{kToday};
    MessageBox::Answer& answer = seams.answer;
    std::vector<MessageBox::Message>& questions = seams.questions;
    QStringList& opened = seams.pages;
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
