#pragma once

#include "kit/settings_store.h"
#include "tests/support/seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tavrin::testing {

// The day the tests treat as today.
inline const QDate kToday{2026, 3, 10};

// The line of the settings file that holds the reminder date `day`, as
// QSettings writes it: the key in %XX escapes, the value in UTF-8.
inline QByteArray ReminderLine(const QDate& day)
{
    return "%99%CA%C7%B6%C9%BE%C4%C3=" + ScrambleText(day.toString(QStringLiteral("yyyy-MM-dd"))).toUtf8();
}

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

    // Writes `bytes` as the file's whole content, making its folder first.
    void writeFile(const QString& fileName, const QByteArray& bytes) const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()));
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The files a damaged store `fileName` was moved aside to, by name.
    QStringList movedAside(const QString& fileName) const
    {
        const QFileInfo info(fileName);
        QStringList names = info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")},
                                                 QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
        for (QString& name : names)
            name = info.dir().filePath(name);
        return names;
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
