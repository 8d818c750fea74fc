#pragma once

#include <string>

#include "platform/ui/scene/Color.h"
#include "platform/ui/scene/Component.h"

namespace tindrel::ui {
class Image;
}

namespace tindrel {

// An outline round an image, drawn by the renderer's outline widget on the
// image's node; the material names the outline shader and holds its two values.
class UiOutline final : public ui::Component {
public:
    static constexpr const char* ShaderName = "Unlit/SpriteOutline HLSL";

    // The shader's values as the material holds them.
    struct Material {
        std::string Shader;
        float Outline = 0.0f;
        ui::Color OutlineColor = ui::Color::White();

        void SetFloat(int id, float value);
        void SetColor(int id, ui::Color value);
    };

    // The property ids of "_Outline" and "_OutlineColor", computed once.
    static int OutlineId();
    static int OutlineColorId();

    explicit UiOutline(ui::Image& image);

    // Makes the material, puts it on the image and applies size and colour.
    void Start();
    // Applies size and colour again.
    void UpdateOutline();

    const Material& GetMaterial() const { return _material; }

    ui::Image& image;
    ui::Color color = ui::Color::White();
    float size = 1.0f;

private:
    // The renderer's form of the material: the image node's outline widget.
    void PutOnImage();

    Material _material;
};

}  // namespace tindrel
