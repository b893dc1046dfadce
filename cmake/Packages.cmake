# Third-party libraries. scripts/setup.sh installs every one of them from Debian.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(CURL REQUIRED)
# libcurl is opened on the first web request (framework/http/CurlLibrary.cpp), not linked: its
# headers only (dlopen is in the C library).
add_library(curl_headers INTERFACE)
target_include_directories(curl_headers INTERFACE ${CURL_INCLUDE_DIRS})
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)

# Debian's libimgui-dev ships a shared library, a pkg-config file and the backends' sources.
pkg_check_modules(IMGUI IMPORTED_TARGET imgui)

# Stand-in web servers on loopback: the tests' and the account_server tool's.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # Test-only: a QR decoder that checks our encoder.
  find_package(ZXing REQUIRED)
endif()
if(BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
