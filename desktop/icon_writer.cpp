// Writes the program's icon for installing: tavrin.svg and the PNG sizes of
// the hicolor theme, all drawn from the same table as the windows' icon.
//   icon_writer <output folder>
#include "kit/app_icon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("scalable/apps")))
        return 1;

    QFile svg(out.filePath(QStringLiteral("scalable/apps/tavrin.svg")));
    if (!svg.open(QIODevice::WriteOnly))
        return 1;
    svg.write(tavrin::AppIconSvg().toUtf8());

    for (int size : tavrin::kAppIconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!out.mkpath(folder) || !tavrin::DrawAppIcon(size).save(out.filePath(folder + QStringLiteral("/tavrin.png"))))
            return 1;
    }
    return 0;
}
