# The libraries the game stands on. packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo pangoft2 cairo fontconfig)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
# SDL holds the X display; the platform only answers its loss.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

# The mixer passes on feature macros of its codecs, which would make the precompiled headers unusable.
set_target_properties(PkgConfig::Mixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")
