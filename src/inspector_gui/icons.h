#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/enum_names.h"

namespace morvaine {

class Sprite;
enum class ColorChanel : int32_t;
enum class ColorMask : int32_t;

// The inspector's icons. Each is the sprite "icons/<Name>". Their numbers are stored in Cfg text.
// clang-format off
#define MORVAINE_ICONS                                                                          \
  Alpha, Active, Add, Animation, Audio, Back, Book, Close, Condition, Config, Copy, Cut,        \
  Create, Clear, CPU, GPU, Discord, Delete, Done, Docs, Download, Down, DownLast, Debug,        \
  DeSelectAll, Edit, Enter, Exit, Email, Empty, False, FoldedOut, Folder, NewMaterial,          \
  NewTexture, Next, On, Off, Lock, Unlock, List, Link, UnLinked, Round, Record, Replace,        \
  Refresh, Search, Script, Square, Save, SaveAsNew, StateMachine, State, Show, SelectAll,       \
  Share, Size, Question, Painter, PreviewShader, OriginalShader, Undo, Redo, UndoDisabled,      \
  RedoDisabled, Play, True, Load, Pause, Ping, Mesh, Move, Red, Green, Blue, InActive, Insert,  \
  Hint, Home, Hide, Paste, Up, UpLast, User, Warning, Wait
// clang-format on

enum class icon { MORVAINE_ICONS };
MORVAINE_ENUM_NAMES(icon, MORVAINE_ICONS);
#undef MORVAINE_ICONS

namespace Icons_MGMT {

/// Null if the icon has no file, which is no error. Each is looked up once.
const std::shared_ptr<Sprite>& GetIcon(icon id);

/// The icon of channel 0 to 3 (red, green, blue, alpha); null for any other number.
std::shared_ptr<Sprite> ColorIcon(int channel);
std::shared_ptr<Sprite> GetIcon(ColorChanel channel);

/// Alpha's icon, unless the mask is exactly red, green or blue.
std::shared_ptr<Sprite> GetIcon(ColorMask mask);

}  // namespace Icons_MGMT
}  // namespace morvaine
