# Every library the client links, gathered behind one interface target so the
# library, the program, the tests and the tools see the same set.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenGL REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS filesystem date_time)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)

add_library(tarvenor_deps INTERFACE)
target_link_libraries(tarvenor_deps INTERFACE
  PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::SDL2_TTF
  PkgConfig::FREETYPE PkgConfig::VORBIS
  PNG::PNG JPEG::JPEG ZLIB::ZLIB CURL::libcurl OpenGL::GL
  Boost::boost Boost::filesystem Boost::date_time
  Threads::Threads ${CMAKE_DL_LIBS})
target_compile_definitions(tarvenor_deps INTERFACE
  BOOST_ASIO_NO_DEPRECATED GL_GLEXT_PROTOTYPES)
