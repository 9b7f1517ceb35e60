// kitbloom-atlas ATLAS.png ATLAS.json SPRITE.png...
//
// Packs sprites into one picture and lists where each lies. It links nothing of the game, so that a change to
// the game never bakes the sprites again.

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <png.h>

namespace kitbloom {
namespace {

// The atlas is decoded at every launch; what doesn't fit belongs in a file of its own.
constexpr int kAtlasWidth = 2048;
constexpr int kMaxAtlasHeight = 1024;
// Cells lie on a grid of this many pixels and repeat their sprite's edge this far, so that neighbours don't
// bleed into it down to an eighth of its size.
constexpr int kGutter = 8;

using Pixel = std::array<png_byte, 4>;

struct Cell {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
  /// The top left corner in the atlas, gutter included.
  int x = 0;
  int y = 0;
};

int WithGutters(int length) {
  return (length + kGutter - 1) / kGutter * kGutter + 2 * kGutter;
}

Cell ReadCell(const std::string& path) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&png, path.c_str()))
    throw std::runtime_error(path + ": " + png.message);
  png.format = PNG_FORMAT_RGBA;
  const std::string file = path.substr(path.find_last_of('/') + 1);
  Cell cell{file.substr(0, file.rfind('.')), static_cast<int>(png.width), static_cast<int>(png.height)};
  cell.pixels.resize(static_cast<std::size_t>(cell.width) * cell.height);
  if (!png_image_finish_read(&png, nullptr, cell.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(path + ": " + png.message);
  }
  return cell;
}

// Tallest first, each as high up as the skyline of those before it allows. Returns the height taken.
int Arrange(std::vector<Cell>& cells) {
  std::ranges::stable_sort(cells, std::greater{}, &Cell::height);
  std::vector<int> skyline(kAtlasWidth);
  for (Cell& cell : cells) {
    const int width = WithGutters(cell.width);
    cell.y = kMaxAtlasHeight;
    for (int x = 0; x + width <= kAtlasWidth; x += kGutter) {
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
      if (y >= cell.y) continue;
      cell.x = x;
      cell.y = y;
    }
    const int bottom = cell.y + WithGutters(cell.height);
    if (bottom > kMaxAtlasHeight) throw std::runtime_error("the atlas has no room for " + cell.name);
    std::fill_n(skyline.begin() + cell.x, width, bottom);
  }
  return std::ranges::max(skyline);
}

void WritePicture(const std::string& path, const std::vector<Cell>& cells, png_uint_32 height) {
  std::vector<Pixel> atlas(static_cast<std::size_t>(kAtlasWidth) * height);
  for (const Cell& cell : cells) {
    for (int y = 0; y < WithGutters(cell.height); ++y) {
      const int row = std::clamp(y - kGutter, 0, cell.height - 1);
      for (int x = 0; x < WithGutters(cell.width); ++x) {
        const int column = std::clamp(x - kGutter, 0, cell.width - 1);
        atlas[(cell.y + y) * kAtlasWidth + cell.x + x] = cell.pixels[row * cell.width + column];
      }
    }
  }
  png_image png{
      .version = PNG_IMAGE_VERSION, .width = kAtlasWidth, .height = height, .format = PNG_FORMAT_RGBA};
  if (!png_image_write_to_file(&png, path.c_str(), 0, atlas.data(), 0, nullptr)) {
    throw std::runtime_error(path + ": " + png.message);
  }
}

void WriteIndex(const std::string& path, const std::vector<Cell>& cells) {
  std::ofstream out(path);
  const char* separator = "{\n";
  for (const Cell& cell : cells) {
    out << separator << "  \"" << cell.name << "\": [" << cell.x + kGutter << ", " << cell.y + kGutter << ", "
        << cell.width << ", " << cell.height << "]";
    separator = ",\n";
  }
  if (!(out << "\n}\n" << std::flush)) throw std::runtime_error("can't write " + path);
}

void Pack(const std::vector<std::string>& arguments) {
  if (arguments.size() < 3) throw std::runtime_error("expected ATLAS.png ATLAS.json SPRITE.png...");
  std::vector<Cell> cells;
  for (std::size_t i = 2; i < arguments.size(); ++i) cells.push_back(ReadCell(arguments[i]));
  const int height = Arrange(cells);
  WritePicture(arguments[0], cells, height);
  WriteIndex(arguments[1], cells);
}

}  // namespace
}  // namespace kitbloom

int main(int argc, char** argv) {
  try {
    kitbloom::Pack({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kitbloom-atlas: %s\n", error.what());
    return 1;
  }
}
