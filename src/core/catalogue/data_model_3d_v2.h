// The records of a layered model.
#pragma once

#include <vector>

#include "core/catalogue/catalogue_model.h"

namespace kitbloom {

class XmlFields;

struct DataModel3DV2 {
  struct ModelDataInfo : ModelInfo {
    bool isNewDataServer = false;
    /// The play mode sets it from the template; the file's value isn't relied on.
    int maxLayer = 0;
  };

  struct ModelDataStatus : ModelStatus {
    /// Finished at least once.
    bool isFirstComplete = false;
    /// The game last saved was finished.
    bool isDone = false;
    // A list as text for each layer; none until a game is saved.
    /// The order of the layer's parts in its list.
    std::vector<std::string> shuffleIndexsParts;
    /// Each part's turn at the start, in degrees, by part index.
    std::vector<std::string> rotationParts;
    /// The slot positions of the placed parts, the latest first.
    std::vector<std::string> processStatus;
    /// Over all layers. Like `countProcess` it is stored, but counted again from the lists when read.
    int countAllPart = 0;

    void Describe(XmlFields& xml);
  };

  class ModelContainData final : public CatalogueModel {
   public:
    explicit ModelContainData(GameMgr& gameMgr) : CatalogueModel(gameMgr) {}

    ModelInfo& Info() override { return baseInfo; }
    ModelStatus& Status() override { return statusModel; }
    bool IsFinished() const override { return statusModel.isFirstComplete; }
    bool IsUnderWay() const override { return statusModel.countProcess > 0 && !statusModel.isDone; }
    int PartCount() const override { return statusModel.countAllPart; }

    ModelDataInfo baseInfo;
    ModelDataStatus statusModel;

   private:
    void ReadInfo(std::string_view text) override;
    void ReadStatus(std::string_view text) override;
    std::string WriteStatus() const override;
    bool WasLeftComplete() const override { return statusModel.isDone; }
    void MarkFinished() override { statusModel.isFirstComplete = true; }
  };
};

}  // namespace kitbloom
