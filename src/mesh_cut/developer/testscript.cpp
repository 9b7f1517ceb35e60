/*
 * Tries out input, rotation, JSON, mesh bounds, resource loading and ray casts, and writes what it
 * finds to the log. OnFrame passes over an unset target, while getinfoTransfrom needs one.
 * SaveJson hands its text straight to LoadJson, so one call shows the whole round trip.
 */
#include "mesh_cut/developer/testscript.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/game_mgr.h"
#include "core/text/ultils_funtion.h"
#include "engine/device/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"

namespace kitbloom {

// Stands in the namespace of testscript, where the JSON library's lookup finds the conversions. A
// key that the text lacks keeps its default, so {} reads as id 0 and an empty name.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(testscript::TestJson, id, name)

namespace {

constexpr float kQuarterTurn = 90;
constexpr float kRayLength = 10;
constexpr LayerMask kAllLayers = ~LayerMask{0};

std::string AsText(Vec3 vector) {
  return UltilsFuntion::ConvertListToString(std::vector{vector});
}

/// Clips have nothing to load: the audio output opens one when it is played.
void LoadEverything(Resources& resources) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(resources.Folder())) {
    // The name is relative to the resource folder and has no extension: a/b.png becomes a/b.
    const std::string path = entry.path().lexically_relative(resources.Folder()).replace_extension();
    if (entry.path().extension() == ".glb") resources.FindTemplate(path);
    if (entry.path().extension() == ".png") resources.LoadSprite(path);
    resources.FindText(path);
  }
}

}  // namespace

void testscript::OnFrame() {
  if (!GetWorld().GetInput().KeyPressed(Key::G)) return;
  // Counts the press even when no target is set.
  ++i;
  if (!target) return;
  target->Rotate(target->Up(), kQuarterTurn);
  const Quat turn = AngleAxis(kQuarterTurn, target->Up());
  LogDebug("{}", AsText(ToEuler(turn)));
  target->SetLocalRotation(turn);
}

void testscript::SaveJson() {
  const std::string text = nlohmann::json(TestJson{2, "aaaaa"}).dump();
  LogDebug("{}", text);
  LoadJson(text);
}

void testscript::LoadJson(std::string_view json_doc) {
  // Malformed text or a field of the wrong type throws here, before anything is logged.
  const auto record = nlohmann::json::parse(json_doc).get<TestJson>();
  LogDebug("{}", record.id);
  LogDebug("{}", record.name);
}

void testscript::GetCenterPosMesh(const Mesh& mesh) const {
  const Bounds bounds = Bounds::Around(mesh.positions);
  for (const Vec3 point : {bounds.min, bounds.max, bounds.Center()})
    LogDebug("center mesh:{}", AsText(point));
  LoadEverything(GetWorld().GetResources());
}

void testscript::getinfoTransfrom() const {
  for (const Vec3 vector : {target->Position(), Normalized(target->Forward()), target->Rotation() * kRight}) {
    LogDebug("{}", AsText(vector));
  }
}

Routine testscript::ieCheckRaycast() const {
  co_await Seconds{1};
  for (;;) {
    if (const Input& input = GetWorld().GetInput(); input.PointerHeld()) {
      const Vec3 point = GameMgr::Instance().MainCamera().ScreenToScene(input.PointerPosition());
      LogDebug("mouse pos {}", AsText(point));
      if (const Node* hit = Raycast({point}, kAllLayers, kRayLength))
        LogDebug("hitresult name{}", hit->Name());
    }
    // Hands control back until the next frame; without it the loop would never let the frame end.
    co_await NextFrame{};
  }
}

}  // namespace kitbloom
