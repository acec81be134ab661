// The store's edit of a settings text, over any bytes. When the edit gives a
// text, our [Settings] line reads the new date, and every other byte is kept:
// the new text is the old one with one piece replaced, that piece being our
// old value, or with our line (or our section, and a header opening the next
// line's section again) added where nothing was cut. From a UTF-8 text (the
// store edits no other), QSettings reads the new date too, and every other
// key keeps its value. When the edit gives nothing, the text left no place
// where our line could be read back.
//
// Input: the bytes of the settings file; its length chooses the date.
#include "fuzz_check.h"
#include "kit/settings_file.h"
#include "kit/settings_store.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>

namespace tavrin::fuzz {
namespace {

const QString kSection = QStringLiteral("Settings");

struct Harness {
    QTemporaryDir folder;
    qint64 runs = 0;
};

Harness& harness()
{
    static Harness instance;
    return instance;
}

QString Shown(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toPercentEncoding(" ;=[]#\"\\,"));
}

// What QSettings reads from `bytes`, each file under a name of its own: it
// keeps what it read of a file name for as long as its size and time agree.
QMap<QString, QVariant> SettingsRead(Harness& h, const QByteArray& bytes)
{
    const QString fileName = h.folder.filePath(QString::number(++h.runs) + QStringLiteral(".ini"));
    {
        QFile file(fileName);
        Check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "a text is written",
              [&] { return fileName; });
    }
    QMap<QString, QVariant> values;
    {
        const QSettings settings(fileName, QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            values.insert(key, settings.value(key));
    }
    QFile::remove(fileName);
    return values;
}

void Run(Harness& h, const QByteArray& text)
{
    const QString key = ScrambleText(QStringLiteral("Duration"));
    const QString value = ScrambleText(QDate(2000, 1, 1).addDays(text.size() % 20000).toString(Qt::ISODate));
    // A scrambled date is written as its UTF-8 bytes, unquoted.
    const QByteArray spelled = value.toUtf8();
    const std::optional<QString> before = IniValue(text, kSection, key);
    const std::optional<QByteArray> edited = WithIniValue(text, kSection, key, value);
    if (!edited)
        return;
    const auto detail = [&] { return Shown(text) + QStringLiteral("\n->\n") + Shown(*edited); };

    Check(IniValue(*edited, kSection, key) == value, "our line reads the new date", detail);

    // The piece of each text outside what the two have in common at either end.
    qsizetype head = 0;
    while (head < text.size() && head < edited->size() && text[head] == (*edited)[head])
        ++head;
    qsizetype tail = 0;
    while (tail < text.size() - head && tail < edited->size() - head &&
           text[text.size() - 1 - tail] == (*edited)[edited->size() - 1 - tail])
        ++tail;
    const QByteArray cut = text.sliced(head, text.size() - head - tail);
    const QByteArray put = edited->sliced(head, edited->size() - head - tail);
    if (!before) {
        // Added whole: a text inserted at one place differs from the old one
        // by a turn of that text, wherever the common ends fall. It holds our
        // line and no other "=": our section's header, line ends, and perhaps
        // the header of a section opened again after ours.
        Check(cut.isEmpty(), "without our line nothing is cut", detail);
        const QByteArray line = key.toLatin1().toPercentEncoding() + '=' + spelled;
        const QByteArray turns = put + put;
        Check(turns.contains(line), "our line is added", detail);
        const qsizetype header = turns.indexOf("[Settings]");
        if (header < 0) {
            Check(put.count('=') == line.count('='), "only our line is added to our section", detail);
        } else {
            // From our header on: our line, line ends, and perhaps a header
            // of the text's own (or [General]), opened again.
            QByteArray rest = turns.sliced(header, put.size()).sliced(10);
            const auto skipLineEnds = [&] {
                while (!rest.isEmpty() && (rest[0] == '\n' || rest[0] == '\r'))
                    rest.remove(0, 1);
            };
            skipLineEnds();
            Check(rest.startsWith(line), "our line follows our header", detail);
            rest.remove(0, line.size());
            skipLineEnds();
            while (!rest.isEmpty() && (rest.back() == '\n' || rest.back() == '\r'))
                rest.chop(1);
            Check(rest.isEmpty() || rest == "[General]" || (rest.startsWith('[') && text.contains(rest)),
                  "only our section and a header of the text's own are added", detail);
        }
    } else {
        Check(spelled.contains(put), "only our value is put in", detail);
        Check(!(cut.contains('\n') || cut.contains('\r')) || cut.contains('"') || cut.contains('\\'),
              "only our value is cut", detail);
    }

    // Every other key, as QSettings reads it, keeps its value. QSettings
    // reads bytes that are not UTF-8 differently from one line split to the
    // next; the store moves such a file aside and never edits it.
    if (!IsUtf8(text))
        return;
    QMap<QString, QVariant> old = SettingsRead(h, text);
    QMap<QString, QVariant> now = SettingsRead(h, *edited);
    const QString ours = kSection + u'/' + key;
    Check(now.take(ours).toString() == value, "QSettings reads the new date", detail);
    old.remove(ours);
    Check(old == now, "every other key keeps its value", detail);
}

} // namespace
} // namespace tavrin::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "fuzz_settings_edit";
    static char* argv[] = {name, nullptr};
    // Kept until the process ends: destroyed among the exit handlers, it
    // would outlive parts of Qt.
    new QCoreApplication(argc, argv);
    tavrin::fuzz::harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tavrin::fuzz::Run(tavrin::fuzz::harness(),
                      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
