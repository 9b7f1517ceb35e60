// What a cut costs, in passes that only classify a mesh's vertices and copy each triangle and vertex to its
// side.
#include <cmath>

#include <malloc.h>

#include "engine/geometry/slicer.h"
#include "figure.h"
#include "mesh_cut/steps/multi_part_cut.h"

namespace kitbloom {
namespace {

/// How much more a triangle may cost in a mesh five times the size, for the growth to count as linear.
constexpr double kLinearEnough = 1.5;

/// Nearly level, so that it meets the whole length of the ring, and leaves a section with a hole.
const Plane kPlane{Normalized({0.05f, 1, 0.08f}), 0.03f};

/// A knobbly ring with every attribute that the kit needs.
Mesh Ring(std::int64_t triangles) {
  const auto rows = static_cast<std::uint32_t>(std::sqrt(static_cast<double>(triangles) / 4));
  const auto columns = static_cast<std::uint32_t>(triangles / 2 / rows);
  Mesh mesh{.submeshes = {{}}};
  for (std::uint32_t i = 0; i < rows * columns; ++i) {
    const std::uint32_t row = i % rows, column = i / rows;
    const Vec2 uv = Vec2(row, column) / Vec2(rows, columns), angle = uv * 2.f * kPi;
    const Vec3 out(std::cos(angle.y), 0, std::sin(angle.y));
    const Vec3 normal = out * std::cos(angle.x) + kUp * std::sin(angle.x);
    mesh.positions.push_back(out + normal * (0.35f + 0.05f * std::sin(angle.y * 9) * std::cos(angle.x * 3)));
    mesh.normals.push_back(normal);
    mesh.colors.push_back(kOne);
    mesh.uvs.push_back(uv);
    mesh.tangents.emplace_back(glm::cross(out, kUp), 1);
    const std::uint32_t above = column * rows + (row + 1) % rows, count = rows * columns;
    const std::uint32_t beside = (i + rows) % count, across = (above + rows) % count;
    mesh.submeshes[0].insert(mesh.submeshes[0].end(), {i, above, across, i, across, beside});
  }
  return mesh;
}

/// The yardstick. It copies positions and normals only, into room that it has reserved.
void ClassifyAndCopy(const Mesh& mesh) {
  struct Side {
    std::vector<Vec3> positions, normals;
    Indices indices;
  } sides[2];
  for (Side& side : sides) {
    side.positions.reserve(mesh.positions.size());
    side.normals.reserve(mesh.positions.size());
    side.indices.reserve(mesh.submeshes[0].size());
  }
  std::vector<std::uint8_t> sideOf(mesh.positions.size());
  Indices numbers(mesh.positions.size());
  for (std::size_t i = 0; i < sideOf.size(); ++i) {
    Side& side = sides[sideOf[i] = kPlane.Distance(mesh.positions[i]) > 0];
    numbers[i] = static_cast<std::uint32_t>(side.positions.size());
    side.positions.push_back(mesh.positions[i]);
    side.normals.push_back(mesh.normals[i]);
  }
  const Indices& indices = mesh.submeshes[0];
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    for (std::size_t k = i; k < i + 3; ++k) sides[sideOf[indices[i]]].indices.push_back(numbers[indices[k]]);
  }
  benchmark::DoNotOptimize(sides);
}

void Slice(const Mesh& mesh) {
  benchmark::DoNotOptimize(SliceMesh(mesh, kPlane, 1).value());
}

void CutWithKit(const Mesh& mesh) {
  ListPooler pooler;
  benchmark::DoNotOptimize(CutIntoParts(mesh, {kPlane.normal, kPlane.normal * kPlane.offset}, pooler).at(1));
}

using Cutter = void (*)(const Mesh&);

void OneCut(benchmark::State& state, Cutter cut, double limit) {
  const Mesh mesh = Ring(20'000);
  const auto pass = [&] {
    ClassifyAndCopy(mesh);
    return SecondsTaken([&] { ClassifyAndCopy(mesh); });
  };
  TimeAgainst(state, "passes", pass, limit, [&] { cut(mesh); });
}
BENCHMARK_CAPTURE(OneCut, slicer, Slice, 25)->Apply(Rounds<60>);
BENCHMARK_CAPTURE(OneCut, multi_part, CutWithKit, 200)->Apply(Rounds<30>);

/// Both sizes start without spare memory. Left alone, the allocator keeps enough for the small cut but not
/// for the large one, whose page faults then pass for growth.
void FiveTimesTheTriangles(benchmark::State& state, Cutter cut) {
  const Mesh small = Ring(20'000), large = Ring(100'000);
  const Work giveBackMemory = [] { malloc_trim(0); };
  const auto fiveSmallCuts = [&] {
    giveBackMemory();
    return 5 * SecondsTaken([&] { cut(small); });
  };
  TimeAgainst(
      state, "cost_per_triangle", fiveSmallCuts, kLinearEnough, [&] { cut(large); }, giveBackMemory);
}
BENCHMARK_CAPTURE(FiveTimesTheTriangles, slicer, Slice)->Apply(Rounds<30>);
BENCHMARK_CAPTURE(FiveTimesTheTriangles, multi_part, CutWithKit)->Apply(Rounds<15>);

}  // namespace
}  // namespace kitbloom
