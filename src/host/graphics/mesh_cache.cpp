/*
 * Uploads a mesh when it is first drawn, and draws its submeshes one by one from that copy. Copies
 * are found by the mesh's address, while a weak pointer tells whether the mesh still lives.
 * BeginFrame should come before a frame's draws, or a new mesh at a dead one's address would be
 * drawn from the old copy.
 */
#include "host/graphics/mesh_cache.h"

#include <cstring>

namespace kitbloom {
namespace {

// The attribute pointers count on this order and on there being no padding: attribute 2 starts at
// 2 * sizeof(Vec3).
struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec3 color;
};

void WriteInterleaved(const Mesh& mesh, std::byte* out) {
  for (std::size_t i = 0; i < mesh.positions.size(); ++i, out += sizeof(Vertex)) {
    // Normals and colours may be missing altogether, but an array that isn't empty must be as long
    // as the positions.
    const Vertex vertex{mesh.positions[i], mesh.normals.empty() ? -kForward : mesh.normals[i],
                        mesh.colors.empty() ? kOne : mesh.colors[i]};
    std::memcpy(out, &vertex, sizeof vertex);
  }
}

void WriteJoined(const Mesh& mesh, std::byte* out) {
  for (const Indices& submesh : mesh.submeshes) {
    // An empty vector may have null data, which memcpy doesn't allow even for zero bytes.
    if (submesh.empty()) continue;
    std::memcpy(out, submesh.data(), submesh.size() * sizeof(GLuint));
    out += submesh.size() * sizeof(GLuint);
  }
}

/// Gives the bound buffer `size` bytes that `write` fills in place, so that a mesh is not held a second time
/// while it is uploaded, and the allocator is left no hole of its size afterwards.
template <class Write>
void FillBuffer(GLenum target, std::size_t size, Write write) {
  glBufferData(target, static_cast<GLsizeiptr>(size), nullptr, GL_STATIC_DRAW);
  if (size == 0) return;
  if (void* storage = glMapBufferRange(target, 0, static_cast<GLsizeiptr>(size),
                                       GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)) {
    write(static_cast<std::byte*>(storage));
    // False when the storage was lost meanwhile, and what was written with it.
    if (glUnmapBuffer(target)) return;
  }
  // Reached when mapping fails or the storage is lost, so `write` may run twice and must give the
  // same bytes each time.
  std::vector<std::byte> bytes(size);
  write(bytes.data());
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(size), bytes.data());
}

}  // namespace

MeshCache::Copy::Copy(const SharedMesh& mesh) : source(mesh) {
  // Bound first, because it records the attribute pointers and the index buffer bound below.
  glBindVertexArray(layout);

  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  FillBuffer(GL_ARRAY_BUFFER, mesh->positions.size() * sizeof(Vertex),
             [&](std::byte* out) { WriteInterleaved(*mesh, out); });
  for (GLuint attribute = 0; attribute < 3; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          BufferOffset(attribute * sizeof(Vec3)));
  }

  std::size_t indexCount = 0;
  for (const Indices& submesh : mesh->submeshes) {
    // Submeshes of 6 and 3 indices start at bytes 0 and 24.
    submeshStarts.push_back(indexCount * sizeof(GLuint));
    indexCount += submesh.size();
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexCount * sizeof(GLuint),
             [&](std::byte* out) { WriteJoined(*mesh, out); });
}

void MeshCache::BeginFrame() {
  std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });
}

void MeshCache::Draw(const SharedMesh& mesh, std::size_t submesh) {
  // Uploads only if the address is new; otherwise the copy is left as it was.
  const Copy& copy = copies_.try_emplace(mesh.get(), mesh).first->second;
  glBindVertexArray(copy.layout);
  glDrawElements(GL_TRIANGLES, mesh->submeshes.at(submesh).size(), GL_UNSIGNED_INT,
                 BufferOffset(copy.submeshStarts[submesh]));
}

}  // namespace kitbloom
