/*
 * Frees every other block of a heap and checks, by the process's resident size, that
 * GiveBackFreeMemory returns the holes.
 */
#include "engine/device/memory.h"

#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace kitbloom {
namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  // The second number, the resident pages, overwrites the first.
  statm >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST(FreeMemory, TheHolesBetweenBlocksInUseGoBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory back, to catch its use";
#endif
  constexpr std::size_t kBlock = 64 << 10;
  constexpr int kBlocks = 512;
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < kBlocks; ++i) blocks.push_back(std::make_unique<char[]>(kBlock));
  // Every other one goes, so that the heap can't shrink from its end.
  for (int i = 0; i < kBlocks; i += 2) blocks[i].reset();

  const double before = ResidentMegabytes();
  GiveBackFreeMemory();
  // 256 freed blocks of 64 KiB make 16 MB, so the bound leaves 4 for other changes.
  EXPECT_LT(ResidentMegabytes(), before - 12);
}

}  // namespace
}  // namespace kitbloom
