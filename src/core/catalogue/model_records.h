// What is packaged and what is stored about a model in both play modes.
#pragma once

#include <string>

namespace kitbloom {

class JsonFields;

struct ModelInfo {
  std::string id;
  std::string name;
  bool isSpecial = false;
  /// Equal steps in a full turn about the vertical axis.
  int maxMarkRotate = 4;
  /// In rewarded videos. A price of 0 isn't asked.
  int priceWatchvideo = 0;
  int priceGold = 0;
  int priceGem = 0;
  /// The gold that stands in for the videos when there is none to show.
  int priceGoldUnlockVideo = 1500;
  bool isShowIconRotate = false;
  std::string urlModel;
  std::string urlImageUI;

  void ReadJson(const JsonFields& json);
};

/// The numbers of pieces that a slice model's information gives.
struct PieceCounts {
  /// The range of a random cut, both ends included.
  int minPartSclice = 0;
  int maxPartSclice = 0;
  /// With this many placed, the see-through preview is hidden.
  int maxPartHidePreview = 2;
};

struct ModelStatus {
  static constexpr const char* kXmlRoot = "ModelStatus";

  /// Bought or otherwise opened. A free model is open without it.
  bool isUnlock = false;
  /// Videos watched towards the unlock. Once loaded it is not negative, and below a video price.
  int cntWatchVideo = 0;
  /// Parts placed.
  int countProcess = 0;
};

}  // namespace kitbloom
