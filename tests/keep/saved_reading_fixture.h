#pragma once

// Each sign's reading saved as a PDF file once, for the tests that read it
// back, with the entry it was asked for.
#include "keep/pdf_file.h"
#include "keep/reading_document.h"
#include "reading/sign_reading.h"
#include "tests/keep/poppler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace tavrin {

struct SignCase {
    SunSign sign;
    BirthEntry entry;
    const char* dateText; // as the document writes the date

    friend void PrintTo(const SignCase& row, std::ostream* out) { *out << SignName(row.sign); }
};

inline const SignCase kCases[] = {
    {SunSign::Aries, {"ANNA MAE", 1980, "March", 21}, "21 March 1980"},
    {SunSign::Taurus, {"BO", 1955, "April", 25}, "25 April 1955"},
    {SunSign::Gemini, {"CLEMENTINE", 2001, "June", 1}, "1 June 2001"},
    {SunSign::Cancer, {"DEV", 1999, "July", 4}, "4 July 1999"},
    {SunSign::Leo, {"EZRA", 1900, "August", 10}, "10 August 1900"},
    {SunSign::Virgo, {"FATIMA ZAHRA", 1972, "September", 5}, "5 September 1972"},
    {SunSign::Libra, {"GUS", 2050, "October", 12}, "12 October 2050"},
    {SunSign::Scorpio, {"HANNELORE", 1964, "November", 2}, "2 November 1964"},
    {SunSign::Sagittarius, {"IB", 1988, "December", 10}, "10 December 1988"},
    {SunSign::Capricorn, {"JO", 1900, "January", 1}, "1 January 1900"},
    {SunSign::Aquarius, {"KAI", 2010, "February", 2}, "2 February 2010"},
    {SunSign::Pisces, {"LUDMILA", 1947, "March", 15}, "15 March 1947"},
};

inline QString QText(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

inline std::string caseName(const ::testing::TestParamInfo<SignCase>& info)
{
    return std::string(SignName(info.param.sign));
}

class SavedReading : public ::testing::TestWithParam<SignCase> {
protected:
    // The sign's PDF file, saved once for every test that reads it.
    static QString pdf(const SignCase& c)
    {
        static QTemporaryDir folder;
        static std::map<SunSign, QString> saved;
        if (const auto it = saved.find(c.sign); it != saved.end())
            return it->second;
        const QString path = folder.filePath(QText(SignName(c.sign)) + QStringLiteral(".pdf"));
        const QString failure = SaveReadingPdf(path, ComposeReadingDocument(c.sign, c.entry));
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        return saved.emplace(c.sign, path).first->second;
    }

    QString pdf() const { return pdf(GetParam()); }

    static QString title(const SignCase& c)
    {
        return QStringLiteral("Tavrin reading for %1 - %2").arg(QString::fromStdString(c.entry.name), QText(SignName(c.sign)));
    }

    // The pages' text without the line at the foot of each page, which this
    // checks: the document's title and "Page i of n".
    QStringList bodies() const
    {
        QStringList pages = testing::PdfPageTexts(pdf());
        const QString titleText = title(GetParam());
        for (qsizetype i = 0; i < pages.size(); ++i) {
            QStringList lines = pages[i].split(QLatin1Char('\n'));
            while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
                lines.removeLast();
            const QString foot = lines.isEmpty() ? QString() : testing::Normalised(lines.takeLast());
            EXPECT_EQ(foot, testing::Normalised(QStringLiteral("%1 Page %2 of %3").arg(titleText).arg(i + 1).arg(pages.size())))
                << "page " << i + 1;
            pages[i] = lines.join(QLatin1Char('\n'));
        }
        return pages;
    }
};

} // namespace tavrin
