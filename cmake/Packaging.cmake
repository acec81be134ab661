# A Debian package of what `cmake --install` puts in place: `cd build && cpack`.
# Its version is the project's; the copyright file, changelog and manual
# page it needs are installed by desktop/.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tavrin developers <tavrin@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kabbalah and I Ching reading of your sun sign")
# One line of the package's description per line here; an empty line stands
# between paragraphs. Lines stay under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Tavrin gives a personal reading from your name and date of birth. It finds"
    "your sun sign and shows the two spheres of the Kabbalah Tree of Life that"
    "your sign's path joins, the path itself, their attributes and descriptions,"
    "the I Ching hexagram cards that belong to them and a paragraph about your"
    "sign."
    ""
    "The Tree of Life can be explored with the mouse or the keyboard. All texts"
    "and pictures are part of the program; the only thing it keeps between runs"
    "is the date that times its reminder to look for a newer version.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)

# The libraries the program links come from dpkg-shlibdeps, with the versions
# their symbols need. What it cannot see stays listed by hand: Qt loads its
# platform plugins at run time, and DejaVu Sans is the font the windows ask
# for in place of Verdana.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
# The platform plugin that lets Tavrin run natively under Wayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# The build keeps debug information (RelWithDebInfo); the package does not
# need it, and without it the program is a twentieth of the size.
set(CPACK_STRIP_FILES ON)

include(CPack)
