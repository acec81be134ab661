// What the store does with the file it finds: a file QSettings can read is
// the store's, comments and all; one it cannot read is moved aside whole and
// the store starts afresh; where nothing can be moved or written, the
// program runs on without a store and changes nothing.
#include "settings_fixture.h"

#include "kit/settings_store.h"
#include "kit/update_reminder.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QMap>

#include <functional>
#include <ostream>
#include <random>

namespace tavrin::testing {
namespace {

const QString kKey = QStringLiteral("Duration");
const QDate kStale = kToday.addDays(-40);

QString todayText()
{
    return kToday.toString(QStringLiteral("yyyy-MM-dd"));
}

// "DATE" in `text` stands for the reminder's line holding `day`.
QByteArray WithDate(QByteArray text, const QDate& day)
{
    return text.replace("DATE", ReminderLine(day));
}

struct CommentCase {
    const char* name;
    QByteArray before; // the file, with the reminder date 40 days ago
    QByteArray after;  // the file once the reminder has asked and stored today

    friend void PrintTo(const CommentCase& row, std::ostream* out) { *out << row.name; }
};

const CommentCase kCommentCases[] = {
    {"a note before the section", "; my note\n[Settings]\nDATE\n", "; my note\n[Settings]\nDATE\n"},
    {"a hash note before the section", "# my note\n[Settings]\nDATE\n", "# my note\n[Settings]\nDATE\n"},
    {"notes among other keys",
     "; about the program\n[Other]\n; first\na = 1\nb=2\n; last of Other\n\n# before Settings\n[Settings]\nDATE\n; at the end\n",
     "; about the program\n[Other]\n; first\na=1\nb=2\n\n; last of Other\n# before Settings\n[Settings]\nDATE\n; at the end\n"},
    {"a note before a key of no section", "; top\nk=v\n[Settings]\nDATE\n",
     "[General]\n; top\nk=v\n\n[Settings]\nDATE\n"},
    {"CRLF line ends", "; my note\r\n[Settings]\r\nDATE\r\n", "; my note\n[Settings]\nDATE\n"},
    // QSettings reads the quoted "# line on into the next; put back, it would
    // swallow [Settings] again. It is left to QSettings, which drops it.
    {"a hash line that runs on", "[Other]\na=1\n# \"open\n[Settings]\"\n[Settings]\nDATE\n",
     "[Other]\na=1\n\n[Settings]\nDATE\n"},
    // QSettings writes the key "my key" as "my%20key": its note goes to the end.
    {"a note before a key QSettings spells anew", "[Other]\n; about it\nmy key=1\n[Settings]\nDATE\n",
     "[Other]\nmy%20key=1\n\n[Settings]\nDATE\n; about it\n"},
};

class CommentedStoreTest : public SettingsFixture, public ::testing::WithParamInterface<CommentCase> {};

TEST_P(CommentedStoreTest, AsksAndKeepsEveryNoteAndKey)
{
    const CommentCase& row = GetParam();
    const QString fileName = SettingsStore().fileName();
    writeFile(fileName, WithDate(row.before, kStale));

    UpdateReminder();

    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(ReadSetting(kKey), todayText());
    EXPECT_EQ(fileBytes(fileName), WithDate(row.after, kToday));
    EXPECT_TRUE(movedAside(fileName).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, CommentedStoreTest, ::testing::ValuesIn(kCommentCases),
                         [](const auto& test) { return CaseName(test.param.name); });

using DamagedFileTest = SettingsFixture;

TEST_F(DamagedFileTest, RandomBytesAreMovedAsideWholeAndTheStoreStartsWithToday)
{
    std::mt19937 generator(20260310);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.append(char(byte(generator)));
    const QString fileName = SettingsStore().fileName();
    writeFile(fileName, bytes);

    const QDateTime start = QDateTime::currentDateTime();
    UpdateReminder();
    const QDateTime end = QDateTime::currentDateTime();

    EXPECT_TRUE(questions.empty());
    const QStringList moved = movedAside(fileName);
    ASSERT_EQ(moved.size(), 1) << moved.join(u' ').toStdString();
    EXPECT_EQ(fileBytes(moved[0]), bytes);
    // The name says when: the moment of the start, to the second.
    const QDateTime when = QDateTime::fromString(moved[0].mid(fileName.size() + 9), QStringLiteral("yyyyMMdd-HHmmss"));
    ASSERT_TRUE(when.isValid()) << moved[0].toStdString();
    EXPECT_LE(start.addMSecs(-start.time().msec()), when);
    EXPECT_LE(when, end);
    EXPECT_EQ(ReadSetting(kKey), todayText());
    EXPECT_EQ(fileBytes(fileName), "[Settings]\n" + ReminderLine(kToday) + '\n');
}

struct NameCase {
    const char* name;
    QStringList takenFiles;   // suffixes after ".damaged-20261212-231500"
    QStringList takenFolders; // the same, for folders
    QString expected;         // the suffix of the name the file moves to

    friend void PrintTo(const NameCase& row, std::ostream* out) { *out << row.name; }
};

const NameCase kNameCases[] = {
    {"a free name", {}, {}, QString()},
    {"the name taken", {QString()}, {}, QStringLiteral("-2")},
    {"the name and the second taken", {QString(), QStringLiteral("-2")}, {}, QStringLiteral("-3")},
    {"the name taken by a folder", {}, {QString()}, QStringLiteral("-2")},
    {"only the second taken", {QStringLiteral("-2")}, {}, QString()},
};

class MoveAsideTest : public SettingsFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(MoveAsideTest, TakesTheFirstFreeNameAndReplacesNothing)
{
    const NameCase& row = GetParam();
    const QString fileName = seams.settingsFolder() + QStringLiteral("/tavrin.ini");
    const QString stamped = fileName + QStringLiteral(".damaged-20261212-231500");
    writeFile(fileName, "damaged");
    for (const QString& suffix : row.takenFiles)
        writeFile(stamped + suffix, "earlier " + suffix.toUtf8());
    for (const QString& suffix : row.takenFolders)
        ASSERT_TRUE(QDir().mkpath(stamped + suffix));

    EXPECT_EQ(MoveAsideDamaged(fileName, QDateTime(QDate(2026, 12, 12), QTime(23, 15, 0))), stamped + row.expected);

    EXPECT_FALSE(QFileInfo::exists(fileName));
    EXPECT_EQ(fileBytes(stamped + row.expected), "damaged");
    for (const QString& suffix : row.takenFiles)
        EXPECT_EQ(fileBytes(stamped + suffix), "earlier " + suffix.toUtf8());
    for (const QString& suffix : row.takenFolders)
        EXPECT_TRUE(QDir(stamped + suffix).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Names, MoveAsideTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& test) { return CaseName(test.param.name); });

// Every name below `root`, with the bytes of each file.
QMap<QString, QByteArray> Fingerprint(const QString& root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        QFile file(name);
        if (it.fileInfo().isDir())
            entries[name] = "folder";
        else
            entries[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    return entries;
}

// A folder below `root` whose settings file's path is 4080 characters long:
// adding ".damaged-..." passes the system's limit of 4095, so not even root
// can move the file aside.
QString StoreFileName()
{
    return QCoreApplication::applicationName() + QStringLiteral(".ini");
}

QString FolderAtThePathLimit(const QString& root)
{
    const qsizetype folderLength = 4080 - 1 - StoreFileName().size();
    QString folder = root;
    while (folder.size() < folderLength)
        folder += u'/' + QString(std::min<qsizetype>(200, folderLength - folder.size() - 1), u'd');
    return folder;
}

struct NoStoreCase {
    const char* name;
    // Makes the damage below the sandbox `root`; returns the settings folder.
    std::function<QString(const QString& root)> damage;

    friend void PrintTo(const NoStoreCase& row, std::ostream* out) { *out << row.name; }
};

const NoStoreCase kNoStoreCases[] = {
    {"a file in the folder's place",
     [](const QString& root) {
         QFile file(root + QStringLiteral("/config"));
         EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a folder") == 12);
         return file.fileName();
     }},
    {"below /dev/null", [](const QString&) { return QStringLiteral("/dev/null/config"); }},
    {"a damaged file that cannot be moved",
     [](const QString& root) {
         const QString folder = FolderAtThePathLimit(root);
         EXPECT_TRUE(QDir().mkpath(folder));
         QFile file(folder + u'/' + StoreFileName());
         EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("\xff\xfe not text\n") == 12);
         return folder;
     }},
};

// Qt warns of each look at a name longer than the system allows; here that
// is expected, and thousands of characters of it would bury the results.
QtMessageHandler previousHandler = nullptr;

void DropTooLongNames(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("File name too long")))
        previousHandler(type, context, message);
}

class NoStoreTest : public SettingsFixture, public ::testing::WithParamInterface<NoStoreCase> {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        previousHandler = qInstallMessageHandler(DropTooLongNames);
    }
    void TearDown() override { qInstallMessageHandler(previousHandler); }
};

TEST_P(NoStoreTest, RunsWithoutAStoreAndChangesNothing)
{
    const QString root = seams.settingsFolder();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, GetParam().damage(root));
    const QMap<QString, QByteArray> before = Fingerprint(root);

    UpdateReminder();
    WriteSetting(kKey, todayText());

    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(ReadSetting(kKey).isEmpty());
    EXPECT_EQ(Fingerprint(root), before);
}

INSTANTIATE_TEST_SUITE_P(Places, NoStoreTest, ::testing::ValuesIn(kNoStoreCases),
                         [](const auto& test) { return CaseName(test.param.name); });

} // namespace
} // namespace tavrin::testing
