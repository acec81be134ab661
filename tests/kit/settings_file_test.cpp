// What the store does with the file it finds: a file QSettings can read is
// the store's, and only our value in it changes; one it cannot read is moved
// aside whole and the store starts afresh; where nothing can be moved or
// written, the program runs on without a store and changes nothing.
#include "settings_fixture.h"

#include "kit/settings_store.h"
#include "kit/update_reminder.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QMap>

#include <functional>
#include <ostream>
#include <random>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavrin::testing {
namespace {

const QString kKey = QStringLiteral("Duration");
const QDate kStale = kToday.addDays(-40);

QString todayText()
{
    return kToday.toString(QStringLiteral("yyyy-MM-dd"));
}

// In a file of a table row, "KEY" stands for the reminder's key as the store
// spells it, and "VALUE" for its date: 40 days ago before the reminder ran,
// today after it.
QByteArray WithDate(QByteArray text, const QDate& day)
{
    const QByteArray line = ReminderLine(day);
    const qsizetype equals = line.indexOf('=');
    return text.replace("KEY", line.first(equals)).replace("VALUE", line.sliced(equals + 1));
}

struct EditCase {
    const char* name;
    QByteArray before;
    QByteArray after;

    friend void PrintTo(const EditCase& row, std::ostream* out) { *out << row.name; }
};

const EditCase kEditCases[] = {
    {"other keys, their values and notes",
     "; about the program\n[Other]\nlist=a;b;c\ninline=value ; a note\nquoted=\"x, y\"\n# hash note\n\n"
     "[Settings]\nKEY=VALUE\n; at the end\n",
     "; about the program\n[Other]\nlist=a;b;c\ninline=value ; a note\nquoted=\"x, y\"\n# hash note\n\n"
     "[Settings]\nKEY=VALUE\n; at the end\n"},
    {"spaces and non-ASCII in names, sections in their order",
     "[My Section]\nmy key = 1\n[Ünïcode]\nÜnïcode=wert\n[Settings]\nKEY=VALUE\n"
     "[Alpha]\na=1\n",
     "[My Section]\nmy key = 1\n[Ünïcode]\nÜnïcode=wert\n[Settings]\nKEY=VALUE\n"
     "[Alpha]\na=1\n"},
    {"byte order mark and CRLF", "\xef\xbb\xbf; note\r\n[Settings]\r\nKEY=VALUE\r\nother=1\r\n",
     "\xef\xbb\xbf; note\r\n[Settings]\r\nKEY=VALUE\r\nother=1\r\n"},
    {"CR line ends", "; note\r[Other]\rk=v\r[Settings]\rKEY=VALUE\r", "; note\r[Other]\rk=v\r[Settings]\rKEY=VALUE\r"},
    {"no final line end", "[Settings]\nKEY=VALUE", "[Settings]\nKEY=VALUE"},
    {"our line spaced, with a note", "[Settings]\n  KEY =\tVALUE  ; asked then\n",
     "[Settings]\n  KEY =\tVALUE  ; asked then\n"},
    // QSettings reads the quoted "# line on into the next: that [Settings]
    // is no header.
    {"a hash line that runs on", "[Other]\na=1\n# \"open\n[Settings]\"\n[Settings]\nKEY=VALUE\n",
     "[Other]\na=1\n# \"open\n[Settings]\"\n[Settings]\nKEY=VALUE\n"},
    {"a line added to the section", "[Settings]\r\nother=1 ; kept\r\n; about Next\r\n[Next]\r\n",
     "[Settings]\r\nother=1 ; kept\r\nKEY=VALUE\r\n; about Next\r\n[Next]\r\n"},
    {"the section added", "; only a note\r\n[Other]\r\nk=v", "; only a note\r\n[Other]\r\nk=v\r\n\r\n[Settings]\r\nKEY=VALUE\r\n"},
    // A quote never closed runs on to the end and would swallow what came
    // after it: our section goes before that line, whose section opens again.
    {"a note whose quote never closes", "[Other]\na=1\n# \"open\n",
     "[Other]\na=1\n[Settings]\nKEY=VALUE\n[Other]\n# \"open\n"},
    {"a value whose quote never closes", "k=\"open\r\nmore", "[Settings]\r\nKEY=VALUE\r\n[General]\r\nk=\"open\r\nmore"},
    {"an empty file", "", "[Settings]\nKEY=VALUE\n"},
    {"a byte order mark alone", "\xef\xbb\xbf", "\xef\xbb\xbf[Settings]\nKEY=VALUE\n"},
};

// A file with the reminder's line asks (its date is stale); one without it
// gets the line without a question. Either way only our value changes.
class EditedStoreTest : public SettingsFixture, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditedStoreTest, ChangesOnlyOurValueAndKeepsEveryOtherByte)
{
    const EditCase& row = GetParam();
    const QString fileName = SettingsStore().fileName();
    writeFile(fileName, WithDate(row.before, kStale));

    UpdateReminder();

    EXPECT_EQ(questions.size(), row.before.contains("KEY") ? 1u : 0u);
    EXPECT_EQ(fileBytes(fileName), WithDate(row.after, kToday));
    EXPECT_EQ(ReadSetting(kKey), todayText());
    EXPECT_TRUE(movedAside(fileName).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, EditedStoreTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& test) { return CaseName(test.param.name); });

using EditedFileTest = SettingsFixture;

// Of two lines of the key, QSettings reads the last: that one is changed.
TEST_F(EditedFileTest, TheLastLineOfTheKeyIsTheOneChanged)
{
    const QString fileName = SettingsStore().fileName();
    const QByteArray before = "[Settings]\n" + ReminderLine(kToday.addDays(-100)) + "\n[Other]\n[Settings]\n" +
                              ReminderLine(kStale) + '\n';
    writeFile(fileName, before);

    UpdateReminder();

    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(fileBytes(fileName), QByteArray(before).replace(ReminderLine(kStale), ReminderLine(kToday)));
}

// A settings file kept in a dotfiles folder and linked into place: the
// target is edited in its own form, and the link stays a link.
TEST_F(EditedFileTest, ALinkedFileIsEditedThroughTheLink)
{
    const QString fileName = SettingsStore().fileName();
    const QString target = seams.settingsFolder() + QStringLiteral("/dotfiles/tavrin.ini");
    const QByteArray before = "; mine\r\n[Other]\r\nlist=a;b;c\r\n[Settings]\r\n" + ReminderLine(kStale) + "\r\n";
    writeFile(target, before);
    ASSERT_TRUE(QFile::link(QStringLiteral("dotfiles/tavrin.ini"), fileName));

    UpdateReminder();

    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(QFileInfo(fileName).isSymLink());
    EXPECT_EQ(fileBytes(target), QByteArray(before).replace(ReminderLine(kStale), ReminderLine(kToday)));
    EXPECT_EQ(ReadSetting(kKey), todayText());
}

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
        else if (!it.fileInfo().isFile())
            entries[name] = "neither file nor folder"; // a FIFO would block the open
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

// Opened to read, a FIFO would wait for a writer for ever; a socket cannot be
// opened at all.
QString SpecialFileAsTheStore(const QString& root, const std::function<bool(const QByteArray&)>& make)
{
    EXPECT_TRUE(make(QFile::encodeName(root + u'/' + StoreFileName())));
    return root;
}

const NoStoreCase kNoStoreCases[] = {
    {"a FIFO in the file's place",
     [](const QString& root) {
         return SpecialFileAsTheStore(root, [](const QByteArray& path) { return mkfifo(path.constData(), 0600) == 0; });
     }},
    {"a socket in the file's place",
     [](const QString& root) {
         return SpecialFileAsTheStore(root, [](const QByteArray& path) {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
             const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             close(fd);
             return bound;
         });
     }},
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
    SetSettingsFolderForTesting(GetParam().damage(root));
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
