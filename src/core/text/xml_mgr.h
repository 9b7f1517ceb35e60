// XMLSerializer's two operations, as one of the game manager's managers.
#pragma once

#include "core/text/xml_serializer.h"

namespace kitbloom {

class GameMgr;

class XMLMgr : public XMLSerializer {
 public:
  explicit XMLMgr(GameMgr& gameMgr) : gameMgr(gameMgr) {}

  GameMgr& gameMgr;
};

}  // namespace kitbloom
