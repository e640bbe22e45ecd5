# The screen services (SDL2 window, in-memory screen, PNG, font) and the
# reading of text files. Programs that draw link it; nothing else needs SDL.
find_package(SDL2 REQUIRED)
find_package(PNG REQUIRED)

add_library(xmath_screen STATIC
  screen.cpp
  screen_window.cpp
  screen_font.cpp
  screen_png.cpp
  text_file.cpp)
add_library(xmath::screen ALIAS xmath_screen)
target_link_libraries(xmath_screen PUBLIC xmath_runtime PRIVATE SDL2::SDL2 PNG::PNG)
