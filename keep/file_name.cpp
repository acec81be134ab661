/*
 * Builds the proposed PDF file name. It trims the user's name and turns reserved or control
 * characters into '_', then elides the name so the whole translated pattern stays within
 * kMaxFileNameBytes of UTF-8.
 */
#include "keep/file_name.h"

#include "keep/elided_text.h"

#include <QCoreApplication>

namespace tavrin {
namespace {

// Reserved on Windows and in FAT and exFAT; '/' everywhere.
constexpr QLatin1String kReserved(R"(/\:*?"<>|)");

QString withoutReserved(QString text)
{
    for (QChar& c : text) {
        if (kReserved.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return text;
}

qsizetype utf8Size(QStringView text)
{
    return text.toUtf8().size();
}

} // namespace

QString ReadingFileName(const QString& name, const QString& signName)
{
    const QString cleanName = withoutReserved(name.trimmed());
    if (cleanName.isEmpty())
        return QCoreApplication::translate("ReadingFileName", "Tavrin reading - %1.pdf").arg(signName);
    const QString pattern = QCoreApplication::translate("ReadingFileName", "Tavrin reading - %1 - %2.pdf");
    // The room is the budget minus the pattern filled with an empty name, so only the name is
    // shortened: with the untranslated pattern and "Aries", 143 − 29 = 114 bytes.
    const qsizetype room = kMaxFileNameBytes - utf8Size(pattern.arg(QString(), signName));
    return pattern.arg(ElidedText(cleanName, room, &utf8Size), signName);
}

} // namespace tavrin
