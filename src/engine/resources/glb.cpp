/*
 * Splits a binary glTF file into its JSON and binary chunks, and joins such chunks into a file.
 * The splitter consumes a shrinking view through Take, whose length check covers each read, and
 * the chunks it returns point into the caller's bytes. The joiner builds a new string.
 */
#include "engine/resources/glb.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace kitbloom {
namespace {

static_assert(std::endian::native == std::endian::little, "glTF's numbers are copied as they stand");

constexpr std::string_view kMagic = "glTF";
constexpr std::string_view kJsonChunk = "JSON";
constexpr std::string_view kBinaryChunk{"BIN\0", 4};
constexpr std::uint32_t kVersion = 2;
constexpr std::size_t kLengthAt = 8;

std::string_view Take(std::string_view& rest, std::size_t count) {
  if (count > rest.size()) throw std::runtime_error("the file is cut short");
  const std::string_view taken = rest.substr(0, count);
  rest.remove_prefix(count);
  return taken;
}

std::uint32_t TakeWord(std::string_view& rest) {
  std::uint32_t word = 0;
  std::memcpy(&word, Take(rest, sizeof word).data(), sizeof word);
  return word;
}

std::string Word(std::size_t value) {
  const auto word = static_cast<std::uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

void AppendChunk(std::string& file, std::string_view type, std::string_view data, char padding) {
  // Rounds up to a multiple of four: 5 bytes become 8, with 3 of padding. The stored length counts
  // the padding, so SplitGlb needn't skip any between chunks.
  const std::size_t padded = (data.size() + 3) / 4 * 4;
  file.append(Word(padded)).append(type).append(data).append(padded - data.size(), padding);
}

}  // namespace

GlbChunks SplitGlb(std::string_view bytes) {
  std::string_view rest = bytes;
  if (Take(rest, kMagic.size()) != kMagic) throw std::runtime_error("the file is not binary glTF");
  if (TakeWord(rest) != kVersion) throw std::runtime_error("the file is not glTF 2.0");
  const std::size_t length = TakeWord(rest);
  const std::size_t headerSize = bytes.size() - rest.size();
  // Starts again from the top with the declared length, which drops trailing bytes and throws if
  // that length exceeds the input. The next line throws if it is less than the header.
  rest = Take(bytes, length);
  Take(rest, headerSize);

  GlbChunks chunks;
  while (!rest.empty()) {
    const std::size_t size = TakeWord(rest);
    const std::string_view type = Take(rest, kJsonChunk.size());
    const std::string_view data = Take(rest, size);
    // The first non-empty chunk of each kind counts; other kinds are stepped over.
    if (type == kJsonChunk && chunks.json.empty()) chunks.json = data;
    if (type == kBinaryChunk && chunks.binary.empty()) chunks.binary = data;
  }
  return chunks;
}

std::string JoinGlb(GlbChunks chunks) {
  // The total length isn't known yet, so a zero holds its place until the chunks are in.
  std::string file = std::string(kMagic) + Word(kVersion) + Word(0);
  AppendChunk(file, kJsonChunk, chunks.json, ' ');
  if (!chunks.binary.empty()) AppendChunk(file, kBinaryChunk, chunks.binary, '\0');
  file.replace(kLengthAt, sizeof kVersion, Word(file.size()));
  return file;
}

}  // namespace kitbloom
