// A player who does everything: random touches with one finger and two, back keys, visits to the background,
// every outcome of an advert or a download, new days and restarts, mixed with enough correct moves to reach
// victories. The game's invariants are checked after every frame, and the same seed gives the same run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/device/log.h"
#include "monkey/audited_store.h"
#include "monkey/invariants.h"
#include "monkey/served_content.h"
#include "player/game.h"
#include "player/screens.h"

namespace kitbloom {

class GameMgr;

class Monkey {
 public:
  struct Report {
    long frames = 0;
    int victories = 0;
    std::set<PopupName> screens;
    /// The run ends with the frame of the first logged error or broken invariant.
    int errors = 0;
    std::string firstError;
  };

  /// `store` must outlive the monkey. `journal` hears of every start, victory and warning, a line each.
  Monkey(std::uint64_t seed, SettingsStore& store, std::function<void(const std::string&)> journal = {});

  /// Plays exactly that many frames, unless something goes wrong. Only once.
  const Report& Run(long frames);
  int Purchases() const { return store_.Purchases(); }

 private:
  struct Action {
    void (Monkey::*act)();
    /// How often it is chosen at home, in play, and under a popup.
    int weights[3];
  };
  /// Thrown from the end of a frame, through whatever action is under way.
  struct Interruption {};

  void AfterFrame();
  void NoteScreens();
  void OnLog(LogLevel level, std::string_view line);
  void Note(std::string_view line) const;
  bool IsOver() const { return report_.frames >= lastFrame_ || report_.errors > 0; }
  void Act();
  const Action& ChooseAction();

  bool Chance(int percent) { return random_.Range(0, 100) < percent; }

  // Random input.
  void TapControl();
  void TapAnywhere();
  void Swipe();
  void Pinch();
  void Scribble();
  void Wait();
  void PressBack();
  void LiftFingers();
  /// Null when a finger can reach none.
  Node* AnyControl();
  Vec2 AnyPlace();

  // The world around the game.
  void VisitBackground();
  void ChangeDay();
  void ChangeReception();
  void EndAdvert();
  void AnswerDownload();
  void Relaunch();
  void Start();

  // Play with a purpose.
  void ClosePopups();
  void ChooseModel();
  void MakeMoves();
  void BotchMove();
  /// False when the game takes no move just now. Throws when it refuses one.
  bool MakeMove();

  std::function<void(const std::string&)> journal_;
  Random random_;
  Report report_;
  long lastFrame_ = 0;
  /// The frame at whose end the action under way is cut short.
  std::optional<long> interruptAt_;

  LogSink sink_;
  ServedContent content_;
  AuditedStore store_;
  Game game_;

  // Of the present World.
  Ref<GameMgr> gameMgr_;
  Invariants invariants_;
  int victoriesCounted_ = 0;
};

}  // namespace kitbloom
