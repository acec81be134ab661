// Looks at the whole X screen, or at a screenshot, and reports where a colour
// is shown:
//   screen_probe RRGGBB [picture.png]  ->  "<pixel count> <left> <top> <right> <bottom>"
// The end-to-end tests use it to see the reading's marks as a person would;
// under Wayland, where a program cannot grab the screen, in the compositor's
// screenshot.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    const QRgb wanted = 0xff000000u | QString::fromLatin1(argv[1]).toUInt(nullptr, 16);
    const QImage shown = argc == 3 ? QImage(QString::fromLocal8Bit(argv[2]))
                                   : QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (shown.isNull())
        return 1;
    const QImage screen = shown.convertToFormat(QImage::Format_RGB32);
    long count = 0;
    int left = screen.width(), top = screen.height(), right = -1, bottom = -1;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if (line[x] == wanted) {
                ++count;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    std::printf("%ld %d %d %d %d\n", count, left, top, right, bottom);
    return 0;
}
