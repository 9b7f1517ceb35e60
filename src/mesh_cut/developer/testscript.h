// For developers: small experiments that report to the debug log. The key G turns the target.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/scene/component.h"

namespace kitbloom {

class UiRect;

class testscript : public Component {
 public:
  struct TestJson {
    int id = 0;
    std::string name;
  };

  void OnFrame() override;

  /// Logs a TestJson as JSON, and has LoadJson read it back.
  static void SaveJson();
  /// Logs the `id` and the `name`.
  static void LoadJson(std::string_view json_doc);
  /// Logs the corners and the centre of the mesh's bounds, and then loads every resource.
  void GetCenterPosMesh(const Mesh& mesh) const;
  /// Logs the target's position, and its forward and right directions.
  void getinfoTransfrom() const;
  /// After a second, logs in every frame where the pointer is held and what lies under it.
  Routine ieCheckRaycast() const;

  Ref<Node> target;
  /// How often G was pressed.
  int i = 0;

  // At hand for the next experiment; nothing reads them.

  Ref<UiRect> popupTest;
  Ref<UiRect> rectTarget;
  Ref<Node> target1;
  Ref<Node> target2;
  std::vector<int> testlist;
  std::array<Vec3, 2> arrayVector{Vec3(1, 2, 3), kOne};
  std::array<int, 4> arrayInt{1, 5, 6, 8};
  Vec3 defDirection = kZero;
};

}  // namespace kitbloom
