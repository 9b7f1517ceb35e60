/*
 * Finds a packaged text, hands it to a reader, and turns any standard exception on the way into
 * one reported failure.
 */
#include "core/text/packaged_text.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace kitbloom {

void ReadPackagedText(const std::string& path, const std::function<void(const std::string& text)>& read) {
  World& world = World::Current();
  const Resources& resources = world.GetResources();
  try {
    const std::optional<std::string> text = resources.FindText(path);
    // Thrown inside the `try`, so a missing file is reported the same way as a fault in `read`.
    if (!text) throw std::runtime_error("the file is missing");
    read(*text);
  } catch (const std::exception& fault) {
    const std::string line = fmt::format("can't load {}/{}: {}", resources.Folder(), path, fault.what());
    world.Fail(line);
    throw std::runtime_error(line);
  }
}

}  // namespace kitbloom
