/*
 * Looks up the skinned renderer when the component is first shown, then draws its bones anew in
 * each late frame.
 */
#include "mesh_cut/developer/draw_bones.h"

#include "engine/device/log.h"
#include "engine/draw/debug_lines.h"
#include "engine/scene/node.h"

namespace kitbloom {

void DrawBones::OnFirstShown() {
  m_Renderer = GetNode().FindBelow<SkinnedMeshRenderer>();
  if (m_Renderer) return;
  LogWarning("{}: no skinned mesh renderer was found, so DrawBones removes itself", GetNode().Name());
  Remove();
}

void DrawBones::OnLateFrame() {
  if (!m_Renderer) return;
  for (const Ref<Node>& bone : m_Renderer->bones) {
    // Empty entries and bones without a parent are passed over.
    if (bone && bone->Parent()) DrawDebugLine(bone->Position(), bone->Parent()->Position(), kWhite);
  }
}

}  // namespace kitbloom
