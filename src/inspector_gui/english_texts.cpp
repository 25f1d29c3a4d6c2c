#include "inspector_gui/english_texts.h"

#include "utilities/format.h"

namespace morvaine::LazyLocalization {

std::optional<LazyTranslation> EnglishText(Msg key) {
  using enum Msg;
  using T = LazyTranslation;
  switch (key) {
    case Texture2D:
      return T{"Texture"};
    case RenderTexture:
      return T{"Render Texture"};
    case EditDelayed_HitEnter:
      return T{"Press Enter to Complete Edit"};
    case InspectElement:
      return T{"Inspect element"};
    case HighlightElement:
      return T{"Highlight this element in the project"};
    case RemoveFromCollection:
      return T{"Remove element from this collection"};
    case AddNewCollectionElement:
      return T{"Add New element to a list"};
    case AddEmptyCollectionElement:
      return T{"Add NULL/default collection element"};
    case ReturnToCollection:
      return T{"Return to collection"};
    case MakeElementNull:
      return T{"Null this element."};
    case NameNewBeforeInstancing_1p:
      return T{"Name for the new {0} you'll instantiate"};
    case New:
      return T{"New"};
    case ToolTip:
      return T{"ToolTip", "What is this?"};
    case ClickYesToConfirm:
      return T{"Click yes to confirm operation"};
    case Yes:
      return T{"YES"};
    case No:
      return T{"NO"};
    case AreYouSure:
      return T{"Are you sure?"};
    case ClickToInspect:
      return T{"Click to Inspect"};
    case FinishMovingCollectionElements:
      return T{"Finish moving"};
    case MoveCollectionElements:
      return T{"Organize collection elements"};
    case TryDuplicateSelected:
      return T{"Try duplicate selected items"};
    case TryCopyReferences:
      return T{"Try Copy References"};
    case Init:
      return T{"Init"};
    case List:
      return T{"List"};
    case Collection:
      return T{"Collection"};
    case Array:
      return T{"Array"};
    case Dictionary:
      return T{"Dictionary"};
    default:
      return std::nullopt;
  }
}

std::optional<LazyTranslation> EnglishText(icon key) {
  using enum icon;
  using T = LazyTranslation;
  switch (key) {
    case Add:
      return T{"Add"};
    case DeSelectAll:
      return T{"Deselect All"};
    case Enter:
      return T{"Enter", "Click to enter"};
    case Exit:
      return T{"Exit", "Click to exit"};
    case Empty:
      return T{"Empty"};
    case Search:
      return T{"Serch"};
    case Show:
      return T{"Show"};
    case SelectAll:
      return T{"Select All"};
    case Question:
      return T{"Question", "What is this?"};
    case Hide:
      return T{"Hide"};
    default:
      return std::nullopt;
  }
}

std::optional<LazyTranslation> EnglishText(MsgPainter key) {
  using enum MsgPainter;
  using T = LazyTranslation;
  switch (key) {
    case PreserveTransparency:
      return T{"Preserve Transparency",
               "An image whose every pixel has alpha 1 would be saved without transparency. To "
               "keep the alpha channel, the first pixel's alpha is set to 0.9."};
    case RoundedGraphic:
      return T{"Rounded Graphic",
               "A UI graphic with rounded corners. It passes its corners and its place on the "
               "screen to the shader, which draws the shape, so it stays sharp at any size."};
    case BrushType:
      return T{"Brush Type"};
    case BrushTypeNormal:
      return T{"Normal", "Regular round texture space brush"};
    case BrushTypeDecal:
      return T{"Decal ",
               "Paints volumetric decals. It uses alpha channel of the painted texture as height. "
               "Denting decals (think bullet holes)will subtract alpha if their depth is higher "
               "(deeper) and paint their color. Additive decals will add alpha if theirs is "
               "higher. "};
    case BrushTypeLazy:
      return T{
          "Lazy ",
          "Lazy brush will follow your mouse with a bit of a delay. It tries to paint a smooth "
          "line. Also useful if you want to paint a semi-transparent line."};
    case BrushTypeSphere:
      return T{"Sphere ",
               "Sphere brush is very different from all other brushes. It uses world position to "
               "paint. It is perfect for working with complex meshes. It can even paint on "
               "animated skinned meshes."};
    case BrushTypePixel:
      return T{"Pixel ",
               "Paints square pixel perfect shape. Recommended to use with Preview shader."};
    case BlitMode:
      return T{"Blit Mode"};
    case BlitModeAlpha:
      return T{"Alpha Blit",
               "The most standard brush. It will gradually replace existing color with the color "
               "you are painting with. Keep in mind, if you are painting on texture with "
               "transparency (has areas you can see trough), also toggle Transparent Blit mode. "
               "Otherwise you'll see some weird outlines."};
    case BlitModeAdd:
      return T{"Add", "Adds brush color to texture color."};
    case BlitModeSubtract:
      return T{"Subtract", "Subtracts brush color from texture color."};
    case BlitModeCopy:
      return T{"Copy ", "Copies pixels from selected source texture to painted texture."};
    case BlitModeMin:
      return T{"Min ",
               "Paints smallest value between brush color and current texture color for each "
               "channel."};
    case BlitModeMax:
      return T{"Max ",
               "Paints highest value between brush color and current texture color for each "
               "channel."};
    case BlitModeBlur:
      return T{"Blur ",
               "Applies blur effect. Mixes each pixel's color with the color of pixels next to "
               "it."};
    case BlitModeOff:
      return T{"Pixel Reshape ",
               "This one is more in the experimental category. It writes distance from central "
               "pixel. Could be used to create texture with pixels shaped as hexagons, or bricks "
               "in the wall. "};
    case BlitModeBloom:
      return T{"Bloom ",
               "Similar to Blur, but instead of blurring the colors, spreads brightness from "
               "bright pixels to darker ones"};
    case BlitModeProjector:
      return T{"Projection ",
               "Will create a camera that will serve as a projector. This mode is similar to "
               "Copy, but instead of matching UV coordinates of source and target it will sample "
               "source using projector. Only World Space brushes can use this Blit Mode. "
               "Currently only sphere brush is a world space brush. First step is usually to "
               "position projector camera. "};
    case BlitModeFiller:
      return T{"Ink Filler ",
               " Inspired by comic books. After you paint BLACK lines, this brush will try to "
               "gradually fill the painted area with color without crossing those lines. "};
    case BlitModeCustom:
      return T{"Custom", "Plug your own shader"};
    case LockToolToUseTransform:
      return T{"Lock texture to use transform tools. Or click 'Hide transform tool'"};
    case HideTransformTool:
      return T{"Hide transform tool"};
    case AboutTintwrightPainter:
      return T{
          "About Tintwright Painter Component",
          BwUtils::F(
              "This component lets you paint on the textures of its object with the pointer. "
              "Choose a material and one of its textures, set up the brush, and drag across the "
              "surface.{0}Strokes change the texture in memory only: save it to keep them.",
              krin::EnvironmentNl)};
    case MeshProfileUsage:
      return T{
          "Mesh Profile usage",
          BwUtils::F(
              "If using projected UV, place sharpNormal in TANGENT. {0}Vectors should be placed in "
              "normal and tangent slots to batch correctly.{0}Keep uv1 as is for baked light and "
              "damage shaders.{0}I place Shadows in UV2{0}I place Edge in UV3.{0}",
              krin::EnvironmentNl)};
    case Flow:
      return T{"Flow"};
    case Scale:
      return T{"Scale"};
    case Hardness:
      return T{"Sharpness", "Makes edges more clear."};
    case CopyFrom:
      return T{"Copy From"};
    case TextureSettings:
      return T{"Fancy options"};
    case previewRGBA:
      return T{"Preview Edited RGBA",
               "While the preview shader is on, shows only the channels that the brush changes."};
    case AutoSelectMaterial:
      return T{
          "Auto Select Materials",
          "On a mesh with several materials, picks the material of the part that you point at."};
    case aboutDisableDocumentation:
      return T{"Hide what?",
               "Hides the small question-mark and warning buttons of the painter once you know "
               "your way around. Switch it off to get them back."};
    case SampleColor:
      return T{"Sampling Texture colors",
               "Hold Control and click the surface to take its color as the brush color."};
    case PreviewRecommended:
      return T{"Preview is recommended",
               "With these settings it is hard to guess what a stroke will do. The preview shader "
               "shows the result under the pointer before you paint."};
    case AlphaBufferBlit:
      return T{"AlphaBufferBlit",
               "Collects a stroke in a buffer of its own and applies it as a whole, so the stroke "
               "does not build up where it crosses itself and never exceeds the chosen opacity."};
    case Opacity:
      return T{"Opacity"};
    case SpreadSpeed:
      return T{"Spread"};
    case BlurAmount:
      return T{"Radius"};
    case Unnamed:
      return T{"Unnamed ", "The selected class doesn't have a Readable name."};
    case TransparentLayer:
      return T{"Transparent",
               "Toggle this ON if texture has transparent areas which will not be visible. This "
               "will affect how they are painted: color of the transparent areas will be neglected "
               "to avoid outline artifacts."};
    case PleaseSelect:
      return T{"Painter tool is not selected (Select it in the top left area)"};
    case MeshPoint:
      return T{"Mesh Point",
               "A position in the mesh. Several vertices can share one, each with its own texture "
               "coordinates and color, and they move together."};
    case Vertex:
      return T{"Vertex",
               "A corner of one or more triangles. It holds texture coordinates and a color, and "
               "takes its position from its mesh point."};
    case MeshPointPositionTool:
      return T{"VERTICES",
               BwUtils::F("LMB - Drag {1} {0} Alt - Move {1} To Grid {0}U - make Triangle unique. "
                          "{0}M - merge with nearest {1} while dragging {0}This tool also contains "
                          "functionality related to smoothing and sharpening of the edges.",
                          krin::EnvironmentNl, GetText(MeshPoint))};
  }
  return std::nullopt;
}

}  // namespace morvaine::LazyLocalization
