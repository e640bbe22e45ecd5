# The screen services (SDL2 window, in-memory screen, PNG, font).
