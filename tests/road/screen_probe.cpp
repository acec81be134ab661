// Looks at the whole X screen and reports where a colour is shown:
//   screen_probe RRGGBB  ->  "<pixel count> <left> <top> <right> <bottom>"
// The end-to-end test uses it to see the reading's marks as a person would.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QRgb wanted = 0xff000000u | QString::fromLatin1(argv[1]).toUInt(nullptr, 16);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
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
