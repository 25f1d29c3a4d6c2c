/*
 * Defines two sets of message identifiers together with their names. Each list is a macro that is
 * expanded twice, first as the enumerators and then as the names, so the two can't drift apart. A
 * message is therefore added or renamed in its list alone.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace morvaine {

// The inspector library's own messages. `LazyLocalization` has their texts.
// clang-format off
#define MORVAINE_MESSAGES                                                                       \
  Texture2D, RenderTexture, EditDelayed_HitEnter, InspectElement, HighlightElement,             \
  RemoveFromCollection, AddNewCollectionElement, AddEmptyCollectionElement,                     \
  ReturnToCollection, MakeElementNull, NameNewBeforeInstancing_1p, New, ToolTip,                \
  ClickYesToConfirm, Yes, No, Exit, AreYouSure, ClickToInspect,                                 \
  FinishMovingCollectionElements, MoveCollectionElements, TryDuplicateSelected,                 \
  TryCopyReferences, Init, List, Collection, Array, Dictionary
// clang-format on

enum class Msg { MORVAINE_MESSAGES };
// Has to stand before the `#undef`, because the list is expanded here once more. Values follow the
// position in the list: `Texture2D` is 0, `RenderTexture` 1 and `EditDelayed_HitEnter` 2.
// Inserting a name shifts the values of those after it.
MORVAINE_ENUM_NAMES(Msg, MORVAINE_MESSAGES);
#undef MORVAINE_MESSAGES

// The painter's labels, most of which come with a help paragraph.
// clang-format off
#define MORVAINE_PAINTER_MESSAGES                                                               \
  PreserveTransparency, RoundedGraphic, BrushType, BrushTypeNormal, BrushTypeDecal,             \
  BrushTypeLazy, BrushTypeSphere, BrushTypePixel, BlitMode, BlitModeAlpha, BlitModeAdd,         \
  BlitModeSubtract, BlitModeCopy, BlitModeMin, BlitModeMax, BlitModeBlur, BlitModeOff,          \
  BlitModeBloom, BlitModeProjector, BlitModeFiller, BlitModeCustom, LockToolToUseTransform,     \
  HideTransformTool, AboutTintwrightPainter, MeshProfileUsage, Flow, Scale, Hardness,           \
  CopyFrom, TextureSettings, previewRGBA, AutoSelectMaterial, aboutDisableDocumentation,        \
  SampleColor, PreviewRecommended, AlphaBufferBlit, Opacity, SpreadSpeed, BlurAmount, Unnamed,  \
  TransparentLayer, PleaseSelect, MeshPoint, Vertex, MeshPointPositionTool
// clang-format on

enum class MsgPainter { MORVAINE_PAINTER_MESSAGES };
// The same scheme with its own numbering from 0, so `PreserveTransparency` is 0 here. Both enums
// are scoped, so a number alone does not tell which set a message belongs to.
MORVAINE_ENUM_NAMES(MsgPainter, MORVAINE_PAINTER_MESSAGES);
#undef MORVAINE_PAINTER_MESSAGES

}  // namespace morvaine
