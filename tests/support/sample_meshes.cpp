/*
 * Builds solids out of separate quads and measures them. Blocks and turned profiles go through
 * AddQuad, which gives each quad four vertices of its own, and the ball and ring are profiles for
 * TurnedMesh. As neighbouring quads share places but no vertices, IsClosed first welds by
 * position.
 */
#include "support/sample_meshes.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/weld.h"

namespace kitbloom {
namespace {

/// Leaves out a triangle that has shrunk to a line, as at a pole.
void AddQuad(Mesh& mesh, const std::array<Vec3, 4>& corners) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (const Vec3 corner : corners) {
    mesh.positions.push_back(corner);
    // The diagonals still span the face when two neighbouring corners coincide, where two sides
    // might not.
    mesh.normals.push_back(Normalized(glm::cross(corners[2] - corners[0], corners[3] - corners[1])));
    mesh.colors.push_back(corner * 0.1f + 0.5f);
    mesh.uvs.emplace_back(corner.x, corner.y);
    mesh.tangents.emplace_back(kRight, -1);
  }
  mesh.submeshes.resize(1);
  for (const std::uint32_t i : {1, 2}) {
    // The comparison is exact. Where a profile starts on the axis, corners 0 and 3 are one point,
    // so triangle 0, 2, 3 is dropped and 0, 1, 2 stays.
    if (corners[0] == corners[i] || corners[i] == corners[i + 1] || corners[i + 1] == corners[0]) continue;
    mesh.submeshes[0].insert(mesh.submeshes[0].end(), {first, first + i, first + i + 1});
  }
}

/// Exactly on an axis at each quarter turn.
Vec2 OnCircle(int step, int steps) {
  // Wrapping the step ends the last sector on the very floats that the first began with: step 16
  // of 16 gives angle 0.
  const float angle = 2 * kPi * static_cast<float>(step % steps) / static_cast<float>(steps);
  const Vec2 point(std::cos(angle), std::sin(angle));
  return 4 * step % steps == 0 ? glm::round(point) : point;
}

}  // namespace

Mesh BlocksMesh(const std::vector<std::string_view>& rows) {
  const glm::ivec3 size(rows[0].size(), rows.size(), 1);
  const auto isFilled = [&](glm::ivec3 at) {
    return at == glm::clamp(at, glm::ivec3(0), size - 1) && rows[size.y - 1 - at.y][at.x] == '#';
  };
  Mesh mesh;
  for (int cell = 0; cell < size.x * size.y; ++cell) {
    const glm::ivec3 at(cell % size.x, cell / size.x, 0);
    for (int face = 0; face < 6 && isFilled(at); ++face) {
      Vec3 out(0), u(0), v(0);
      u[(face + 1) % 3] = 0.5f;
      // A negative face negates v too, which reverses the winding so that the quad looks outward:
      // face 0 has out.x = 1 and v.z = 0.5, face 3 has -1 and -0.5.
      v[(face + 2) % 3] = (out[face % 3] = face < 3 ? 1 : -1) / 2;
      const Vec3 center = Vec3(at) + (kOne + out - Vec3(size)) / 2.f;
      if (isFilled(at + glm::ivec3(out))) continue;
      AddQuad(mesh, {center - u - v, center + u - v, center + u + v, center - u + v});
    }
  }
  return mesh;
}

Mesh TurnedMesh(const std::vector<Vec2>& profile, int sectors) {
  const auto at = [&](std::size_t row, int sector) {
    const Vec2 round = OnCircle(sector, sectors) * profile[row].x;
    return Vec3(round.x, profile[row].y, round.y);
  };
  Mesh mesh;
  for (std::size_t row = 0; row + 1 < profile.size(); ++row) {
    for (int i = 0; i < sectors; ++i)
      AddQuad(mesh, {at(row, i), at(row + 1, i), at(row + 1, i + 1), at(row, i + 1)});
  }
  return mesh;
}

// For 16 sectors the steps run from 12 to 20, from (0, -1) up to (0, 1). The sectors must be a
// multiple of 4, or the profile's ends miss the axis and leave holes.
Mesh BallMesh(int sectors) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= sectors / 2; ++i) profile.push_back(OnCircle(i + sectors * 3 / 4, sectors));
  return TurnedMesh(profile, sectors);
}

Mesh RingMesh(int sectors) {
  std::vector<Vec2> profile;
  // The last point repeats the first, which closes the tube.
  for (int i = 0; i <= sectors; ++i) profile.push_back(Vec2(1, 0) + OnCircle(i, sectors) * 0.4f);
  return TurnedMesh(profile, sectors);
}

Mesh Moved(Mesh mesh, Vec3 offset, Quat rotation, Vec3 scale) {
  for (Vec3& position : mesh.positions) position = offset + rotation * (position * scale);
  // Dividing by the scale keeps normals square to stretched faces, so no component of it may be
  // zero.
  for (Vec3& normal : mesh.normals) normal = Normalized(rotation * (normal / scale));
  return mesh;
}

Mesh Merged(const std::vector<Mesh>& meshes) {
  Mesh all{.submeshes = {{}}};
  const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
  for (const Mesh& mesh : meshes) {
    // Has to come before the positions are appended, as their count so far is this mesh's offset.
    for (const std::uint32_t index : mesh.submeshes[0])
      all.submeshes[0].push_back(index + all.positions.size());
    append(all.positions, mesh.positions);
    append(all.normals, mesh.normals);
    append(all.colors, mesh.colors);
    append(all.uvs, mesh.uvs);
    append(all.tangents, mesh.tangents);
  }
  return all;
}

bool IsClosed(const Mesh& mesh) {
  const Indices points = Weld(mesh.positions);
  std::vector<std::uint64_t> forward, backward;
  for (const Indices& indices : mesh.submeshes) {
    for (std::size_t i = 0; i < indices.size(); ++i) {
      const std::uint64_t from = points[indices[i]], to = points[indices[i % 3 == 2 ? i - 2 : i + 1]];
      forward.push_back(from << 32 | to);
      backward.push_back(to << 32 | from);
    }
  }
  std::sort(forward.begin(), forward.end());
  std::sort(backward.begin(), backward.end());
  return forward == backward;
}

bool IsFlatShaded(const Mesh& mesh, float tolerance) {
  for (const Indices& indices : mesh.submeshes) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 a = mesh.positions[indices[i]], b = mesh.positions[indices[i + 1]],
                 c = mesh.positions[indices[i + 2]];
      const Vec3 face = Normalized(glm::cross(b - a, c - a));
      for (std::size_t corner = i; corner < i + 3; ++corner) {
        if (glm::distance(mesh.normals[indices[corner]], face) >= tolerance) return false;
      }
    }
  }
  return true;
}

// Adds up signed tetrahedra between the origin and each triangle, so the sum is a volume only for
// a closed mesh, and negative for one wound inwards.
double VolumeOf(const Mesh& mesh) {
  double volume = 0;
  for (const Indices& indices : mesh.submeshes) {
    const auto corner = [&](std::size_t i) { return glm::dvec3(mesh.positions[indices[i]]); };
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
  }
  return volume;
}

}  // namespace kitbloom
