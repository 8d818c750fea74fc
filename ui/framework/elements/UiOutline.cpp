/*
 * Keeps an outline's width and colour in a small material record and copies them onto the outline
 * widget of the image's node. Changes to size and color show after the next UpdateOutline.
 */
#include "ui/framework/elements/UiOutline.h"

#include "platform/ui/common/NameHash.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Outline.h"

namespace tindrel {

int UiOutline::OutlineId() {
    static const int id = static_cast<int>(ui::StableNameHash("_Outline"));
    return id;
}

int UiOutline::OutlineColorId() {
    static const int id = static_cast<int>(ui::StableNameHash("_OutlineColor"));
    return id;
}

void UiOutline::Material::SetFloat(int id, float value) {
    // Another id is ignored without an error.
    if (id == OutlineId()) Outline = value;
}

void UiOutline::Material::SetColor(int id, ui::Color value) {
    if (id == OutlineColorId()) OutlineColor = value;
}

UiOutline::UiOutline(ui::Image& image) : image(image) {}

void UiOutline::Start() {
    // A fresh material has width 0, so the first PutOnImage leaves an outline of no width until
    // UpdateOutline brings in size.
    _material = Material{ShaderName};
    PutOnImage();
    UpdateOutline();
}

void UiOutline::UpdateOutline() {
    _material.SetFloat(OutlineId(), size);
    _material.SetColor(OutlineColorId(), color);
    PutOnImage();
}

void UiOutline::PutOnImage() {
    ui::Node& node = image.GetNode();
    auto* outline = node.GetComponent<ui::Outline>();
    // Added once and found again later, so repeated updates don't stack widgets.
    if (outline == nullptr) outline = &node.AddComponent<ui::Outline>();
    outline->Width = _material.Outline;
    outline->EffectColor = _material.OutlineColor;
}

}  // namespace tindrel
