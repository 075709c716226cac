/*
 * Fills a type registry with the built-in scene types, tying the names written in a scene to C++
 * types and to the setters that receive the values. RegisterBuiltinTypes describes each type and
 * adds it, and for components it passes a Reflect function that lists the properties. Property
 * covers the plain setters, while Custom hands a value to a reader function.
 */
#include "platform/scene/BuiltinTypes.h"

#include "platform/Button.h"
#include "platform/FadeGroup.h"
#include "platform/ImageView.h"
#include "platform/TextAnimation.h"
#include "platform/TextLabel.h"
#include "platform/scene/ButtonCalls.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

namespace {

void ReflectImageView(SceneType<ImageView>& t) {
  // The strings are the keys authors write, so changing one breaks the scenes that use it, while a
  // setter can be renamed freely.
  t.Property("picture", &ImageView::SetPicture);
  t.Property("color", &ImageView::SetColor);
  t.Property("enabled", &ImageView::SetEnabled);
  t.Property("catchesTaps", &ImageView::SetCatchesTaps);
}

void ReflectTextLabel(SceneType<TextLabel>& t) {
  t.Property("text", &TextLabel::SetText);
  t.Property("fontSize", &TextLabel::SetFontSize);
  t.Property("color", &TextLabel::SetColor);
  t.Property("alignment", &TextLabel::SetAlignment);
  t.Property("catchesTaps", &TextLabel::SetCatchesTaps);
}

void ReflectButton(SceneType<Button>& t) {
  t.Property("usable", &Button::SetUsable);
  // One onClick value can hold several calls, and binding them needs the finished tree, so
  // ReadButtonCalls takes the whole value instead of a setter.
  t.Custom("onClick", &ReadButtonCalls);
}

void ReflectFadeGroup(SceneType<FadeGroup>& t) {
  t.Property("alpha", &FadeGroup::SetAlpha);
  t.Property("blocksTaps", &FadeGroup::SetBlocksTaps);
  t.Property("interactable", &FadeGroup::SetInteractable);
}

template <class T>
void AddComponent(TypeRegistry& registry, const char* name, void (*reflect)(SceneType<T>&)) {
  // Components are described with void where TextAnimation gives Script, since they name no base
  // type here.
  registry.Add(DescribeType<T, void, true>(name, TypeCategory::Component, reflect));
}

}  // namespace

void RegisterBuiltinTypes(TypeRegistry& registry) {
  registry.Add(DescribeType<Script, void, false>("Script", TypeCategory::Script));
  registry.Add(DescribeType<TextAnimation, Script, true>("TextAnimation", TypeCategory::Script));
  AddComponent<ImageView>(registry, "ImageView", &ReflectImageView);
  AddComponent<TextLabel>(registry, "TextLabel", &ReflectTextLabel);
  AddComponent<Button>(registry, "Button", &ReflectButton);
  AddComponent<FadeGroup>(registry, "FadeGroup", &ReflectFadeGroup);

  // The strings are the spellings a scene may use; a new enumerator cannot be written in a scene
  // until it has an entry here.
  registry.AddEnum(DescribeEnum<TextAlignment>("TextAlignment", {{"Left", TextAlignment::Left},
                                                                 {"Center", TextAlignment::Center},
                                                                 {"Right", TextAlignment::Right}}));
}

}  // namespace quindle
