#include "host/graphics/mesh_cache.h"

namespace kitbloom {
namespace {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec3 color;
};

std::vector<Vertex> Interleaved(const Mesh& mesh) {
  std::vector<Vertex> vertices(mesh.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {mesh.positions[i], mesh.normals.empty() ? -kForward : mesh.normals[i],
                   mesh.colors.empty() ? kOne : mesh.colors[i]};
  }
  return vertices;
}

}  // namespace

MeshCache::Copy::Copy(const SharedMesh& mesh) : source(mesh) {
  glBindVertexArray(layout);

  const std::vector<Vertex> data = Interleaved(*mesh);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(Vertex), data.data(), GL_STATIC_DRAW);
  for (GLuint attribute = 0; attribute < 3; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          BufferOffset(attribute * sizeof(Vec3)));
  }

  Indices joined;
  for (const Indices& submesh : mesh->submeshes) {
    submeshStarts.push_back(joined.size() * sizeof(GLuint));
    joined.insert(joined.end(), submesh.begin(), submesh.end());
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, joined.size() * sizeof(GLuint), joined.data(), GL_STATIC_DRAW);
}

void MeshCache::BeginFrame() {
  std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });
}

void MeshCache::Draw(const SharedMesh& mesh, std::size_t submesh) {
  const Copy& copy = copies_.try_emplace(mesh.get(), mesh).first->second;
  glBindVertexArray(copy.layout);
  glDrawElements(GL_TRIANGLES, mesh->submeshes.at(submesh).size(), GL_UNSIGNED_INT,
                 BufferOffset(copy.submeshStarts[submesh]));
}

}  // namespace kitbloom
