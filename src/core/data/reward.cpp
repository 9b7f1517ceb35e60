/*
 * Names the XML elements of a reward, for daily rewards and shop packs alike.
 */
#include "core/data/reward.h"

#include "core/text/xml_serializer.h"

namespace kitbloom {

void Reward::Describe(XmlFields& xml) {
  xml.Element("RewardGold", rewardGold);
  xml.Element("RewardGem", rewardGem);
  xml.Element("RewardHint", rewardHint);
}

}  // namespace kitbloom
