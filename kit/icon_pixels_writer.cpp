// Draws the windows' icon once, at build time, and writes its pixels as C++
// tables for the program, which then need not draw it at every start.
//   icon_pixels_writer <output.cpp>
#include "kit/app_icon.h"

#include <QGuiApplication>

#include <cstdio>
#include <fstream>

int main(int argc, char* argv[])
{
    // Exactly one argument, the output path, is required; any other count returns 2 without
    // writing anything.
    if (argc != 2)
        return 2;
    // The offscreen platform lets the tool run where no display is present; it must be set before
    // the application object is created, since that is when the platform is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::ofstream out(argv[1]);
    out << "// Written by icon_pixels_writer from DrawAppIcon; not to be edited.\n"
           "#include \"kit/window_icon.h\"\n\n"
           "#include <array>\n\n"
           "namespace tavrin {\n"
           "namespace {\n\n";
    for (const int size : tavrin::kAppIconSizes) {
        // Converted again so the words read below are premultiplied ARGB whatever format the image
        // arrives in.
        const QImage image =
            tavrin::DrawAppIcon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out << "const std::uint32_t kPixels" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                char number[32];
                // Each pixel becomes an eight-digit hex word, and every eighth pixel starts a new
                // indented line.
                std::snprintf(number, sizeof number, "%s0x%08x,", x % 8 == 0 ? "\n    " : " ", line[x]);
                out << number;
            }
        }
        out << "\n};\n\n";
    }
    out << "} // namespace\n\n"
           "std::span<const IconPicture> BuiltAppIconPictures()\n"
           "{\n"
           "    static constexpr std::array<IconPicture, " << tavrin::kAppIconSizes.size() << "> kPictures = {{\n";
    for (const int size : tavrin::kAppIconSizes)
        out << "        {" << size << ", kPixels" << size << "},\n";
    out << "    }};\n"
           "    return kPictures;\n"
           "}\n\n"
           "} // namespace tavrin\n";
    out.close();
    // Returns 1 if any write or the close failed, 0 otherwise.
    return out ? 0 : 1;
}
