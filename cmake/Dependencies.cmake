# What the build takes from the system. packages.txt names the Debian packages that provide it.

find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(pugixml REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS -Xlint:all -Werror)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Json REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(Egl REQUIRED IMPORTED_TARGET egl)

# The system's interpreter, since another one on the PATH would not see the system's modules.
set(PYTHON /usr/bin/python3 CACHE FILEPATH "The interpreter that runs the asset builders")
