#pragma once
// The screens and modes of the game. The numbers are part of saved and logged data: keep them.

namespace game {

// The screen the player is on.
enum class GameStates {
  INTRO = 0,
  CHAPTER_SELECT = 1,
  PRAVEL_SELECT = 2,
  LEVEL_SELECT = 3,
  PRAVEL_PAGE = 4,
  STORE = 5,
  GARAGE = 6,
  GAME_PLAY = 7,
  GAME_PAUSE = 8,
  GAME_WIN = 9,
  GAME_LOSE = 10,
  GAME_STATE_NONE = 11,
};

struct ZelEnums {
  // The mode being played.
  enum class ChapterMode {
    PRAVEL = 0,
    CHALLENGES = 1,
    NIGHT = 2,
    FREE = 3,
    SEASONS = 4,
    OTHER = 5
  };
  // The season of the seasons mode.
  enum class SeasonsMode { FOG = 0, SNOW = 1, RAIN = 2, OTHER = 3 };
  // The light of a free drive.
  enum class FreeDriveMode { DAY = 0, DUSK = 1, NIGHT = 2 };
};

}  // namespace game
