// The records of a slice model.
#pragma once

#include <optional>
#include <vector>

#include "core/catalogue/catalogue_model.h"
#include "engine/math/math.h"

namespace kitbloom {

class XmlFields;

struct DataModel3DV1 {
  struct ModelDataInfo : ModelInfo, PieceCounts {
    static constexpr const char* kXmlRoot = "ModelInfo";

    /// Whether there is a hand-authored cut. LoadFixedSliceLocal replaces what the file says.
    bool fixedSliceAvailable = false;
    /// Marked as new until it is first played.
    bool isNew = false;

    void Describe(XmlFields& xml);
  };

  struct ModelDataStatus : ModelStatus {
    /// Finished at least once.
    bool isComplete = false;
    bool hasPlayed = false;
    // Lists as text, unset until a game is saved.
    /// The random cut's directions, in cut order.
    std::optional<std::string> randomCutDirection;
    /// The order of the pieces in the part list.
    std::optional<std::string> shuffleIndexsParts;
    /// The slot positions of the placed pieces, the latest first.
    std::optional<std::string> processStatus;
    bool isRandomSlice = true;
    /// Like `countProcess` it isn't stored, but counted from its list.
    int countParts = 0;

    void Describe(XmlFields& xml);
  };

  /// A hand-authored cut, as three lists of one length.
  struct FixedSliceData {
    static constexpr const char* kXmlRoot = "FixedSliceData";

    /// A plane in the local space of the piece that it cuts, and that piece's index among those there are by
    /// then.
    struct Cut {
      Vec3 direction;
      Vec3 localPos;
      int piece;
    };

    std::string fixedCutLocalDirection;
    std::string fixedCutLocalPos;
    std::string sequencePartCutIndex;

    /// In cut order. Throws when the lists are damaged, which those that a model holds never are.
    std::vector<Cut> Cuts() const;
    void Describe(XmlFields& xml);
  };

  class ModelContainData final : public CatalogueModel {
   public:
    explicit ModelContainData(GameMgr& gameMgr) : CatalogueModel(gameMgr) {}

    ModelInfo& Info() override { return baseInfo; }
    ModelStatus& Status() override { return statusModel; }
    std::string DisplayName() const override;
    bool IsFinished() const override { return statusModel.isComplete; }
    bool IsUnderWay() const override;
    int PartCount() const override { return statusModel.countParts; }
    /// A request made while a download is under way is dropped, and so is one whose download fails.
    void GetSpriteUI(const SpriteCallback& callbackgetdone) override;
    Sprite Thumbnail() override;

    bool IsNew() const { return baseInfo.isNew && !statusModel.hasPlayed; }

    /// Reads the hand-authored cut from the package or the downloaded pack, and sets `fixedSliceAvailable`.
    void LoadFixedSliceLocal();
    /// Reads the stored copy of the cut. A damaged one reads as absent.
    void LoadFixedSlicePref();
    /// Stores `fixedSlicePref`, if there is one.
    void SaveFixedSliceModel() const;

    ModelDataInfo baseInfo;
    ModelDataStatus statusModel;
    std::optional<FixedSliceData> fixedSliceLocal;
    /// The cut that the saved game was made with.
    std::optional<FixedSliceData> fixedSlicePref;
    /// The thumbnail, once GetSpriteUI has delivered it.
    Sprite spriteUI;

   private:
    void Overlay(const ServerModel& server) override;
    void ReadInfo(std::string_view text) override;
    void ReadStatus(std::string_view text) override;
    std::string WriteStatus() const override;
    void MarkFinished() override { statusModel.isComplete = true; }
    void SaveGame() const override;
    void DownloadSpriteUI(SpriteCallback callbackgetdone);

    bool downloadingSprite_ = false;
  };
};

}  // namespace kitbloom
