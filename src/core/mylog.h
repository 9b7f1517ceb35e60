// The game's own lines in the debug log.
#pragma once

#include <string_view>

namespace kitbloom {

class Node;

struct Mylog {
  static void Log(std::string_view message);
  /// Names the node that the message is about.
  static void Log(std::string_view message, const Node& context);
};

}  // namespace kitbloom
