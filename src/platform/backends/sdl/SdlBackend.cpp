// The SDL window, drawing, text and sound arrive here.
namespace platform::sdl {}
