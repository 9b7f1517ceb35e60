/*
 * Passes the message as an argument, never as the format, so braces in it print unchanged.
 */
#include "core/mylog.h"

#include "engine/device/log.h"
#include "engine/scene/node.h"

namespace kitbloom {

void Mylog::Log(std::string_view message) {
  LogDebug("{}", message);
}

void Mylog::Log(std::string_view message, const Node& context) {
  LogDebug("{}: {}", context.Name(), message);
}

}  // namespace kitbloom
