#pragma once

#include "engine/core/enum_names.h"

namespace morvaine {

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

}  // namespace morvaine
