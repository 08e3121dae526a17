# Cross-compiling the Windows executable with Debian's mingw-w64 (posix thread model, so the C++
# standard threads work). Use: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Libraries and packages come from the mingw sysroot only; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Boost (Asio/Beast) and nlohmann/json are header-only and platform-neutral, so the Debian copies
# serve. Adding /usr/include itself would let Linux system headers shadow the mingw ones, so the
# build gets a folder that holds links to those two trees and nothing else.
if(NOT QORV_HEADER_ONLY_INCLUDE AND CMAKE_BINARY_DIR)
  set(dir ${CMAKE_BINARY_DIR}/header-only)
  foreach(tree boost nlohmann)
    if(NOT EXISTS ${dir}/${tree})
      if(NOT EXISTS /usr/include/${tree})
        message(FATAL_ERROR "/usr/include/${tree} is missing: run scripts/setup.sh")
      endif()
      file(MAKE_DIRECTORY ${dir})
      file(CREATE_LINK /usr/include/${tree} ${dir}/${tree} SYMBOLIC)
    endif()
  endforeach()
  set(QORV_HEADER_ONLY_INCLUDE ${dir} CACHE PATH "Folder with only the header-only dependencies")
endif()
