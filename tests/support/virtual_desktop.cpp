#include "support/virtual_desktop.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/resources/files.h"

namespace kitbloom {

// The server picks a free display and prints its number once it is ready; its warnings are dropped.
VirtualDesktop::VirtualDesktop(Size size)
    : size_(size),
      server_({"sh", "-c", "exec Xvfb \"$@\" 2>/dev/null", "sh", "-displayfd", "1", "-noreset", "-nocursor",
               "-wr", "-fbdir", folder_.Path(), "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)}) {
  server_.AwaitOutput("\n");
  name_ = fmt::format(":{}", std::stoi(server_.Output()));
}

std::string VirtualDesktop::Xdotool(const std::string& command) const {
  std::vector<std::string> words{"DISPLAY=" + name_, "xdotool"};
  std::istringstream text(command);
  for (std::string word; text >> word;) words.push_back(word);
  ChildProcess xdotool(words);
  if (xdotool.AwaitExit() != 0) throw std::runtime_error("xdotool " + command + ": " + xdotool.Output());
  return xdotool.Output();
}

Picture VirtualDesktop::Screenshot() const {
  // The file is the server's live frame buffer: a header, then blue, green, red and a spare byte a pixel.
  const std::string dump = ReadWholeFile(folder_ / "Xvfb_screen0");
  Picture picture(size_);
  const auto* bytes =
      reinterpret_cast<const std::uint8_t*>(dump.data() + dump.size() - picture.pixels.size() * 4);
  for (Color32& pixel : picture.pixels) {
    pixel = {bytes[2], bytes[1], bytes[0], 255};
    bytes += 4;
  }
  return picture;
}

}  // namespace kitbloom
