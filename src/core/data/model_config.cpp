#include "core/data/model_config.h"

#include <stdexcept>

#include "engine/resources/resources.h"

namespace kitbloom {
namespace {

template <class Enum>
Enum ReadEnum(const ComponentFields& fields, const char* name, Enum last) {
  const int value = fields.Integer(name);
  if (value < 0 || value > static_cast<int>(last))
    throw std::runtime_error(std::string(name) + " is out of range");
  return static_cast<Enum>(value);
}

}  // namespace

void ModelConfig::Read(Node& node, const ComponentFields& fields) {
  ModelConfig& config = node.Add<ModelConfig>();
  config.axisRotateComplete = ReadEnum(fields, "axisRotateComplete", AxisRotateComplete::Z);
  config.unlockType = ReadEnum(fields, "unlockType", UnlockModelType::UnlockGem);

  // The component may come in a downloaded pack, which must reach no file outside the content folder.
  const std::string sprite = fields.Text("spriteUI");
  if (sprite.find("..") != std::string::npos) throw std::runtime_error("spriteUI leaves the content folder");
  if (!sprite.empty()) config.spriteUI = LoadSprite(sprite);
}

}  // namespace kitbloom
